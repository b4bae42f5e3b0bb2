// The three targets on the file of 32,000 people, measured side by side in
// one run: load against reading and splitting the same file, save against
// writing the same number of bytes, and the database's memory against the
// file's size. Each time is the median of several runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench_support.h"
#include "file_baselines.h"
#include "files/gedcom_reader.h"
#include "files/gedcom_writer.h"
#include "files/open_command.h"
#include "files/options_file.h"
#include "files/save_command.h"
#include "files/write_selection.h"
#include "support/fake_fonts.h"

namespace gorvane::bench {
namespace {

constexpr int kRuns = 9;

template <typename Work>
double medianSeconds(Work work) {
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + kRuns / 2, times.end());
    return times[kRuns / 2];
}

void BM_Targets(benchmark::State& state) {
    const int people = static_cast<int>(state.range(0));
    const std::string& path = familyFile(people);
    const std::string& fileBytes = familyBytes(people);
    for (auto _ : state) {
        std::size_t memory = 0;
        const double load = medianSeconds([&] {
            std::string bytes;
            readWholeFile(path, bytes);
            Database db;
            db.createEmpty(1, 0);
            readGedcom(bytes, db, ReadOptions{});
            memory = databaseMemory(db);
        });
        const double splitLines = medianSeconds([&] { benchmark::DoNotOptimize(readLines(path).size()); });
        std::string scratch;
        std::vector<std::string_view> views;
        const double splitViews = medianSeconds([&] { benchmark::DoNotOptimize(readLineViews(path, scratch, views)); });

        Database db;
        loadFamily(people, db);
        db.currentfile = "family.ged";
        Params params;
        EntryOptions entry;
        test::FakeFonts fonts;
        setProgramDefaults(params, fonts, entry);
        QuietPrompter prompter;
        prompter.savePath = scratchPath("targets.ged");
        const double save = medianSeconds([&] {
            runSave(SaveContext{db, params, prompter, DateOrder::DayFirst, "01-Jan-24"}, SaveRequest{});
        });
        DateChecker dates(prompter, DateOrder::DayFirst);
        const WriteSelection selection = ordinarySelection(db);
        const GedcomHeader header{"01-Jan-24", "family.GED", {}};
        const std::string textPath = scratchPath("targets-text.ged");
        const double writer = medianSeconds(
            [&] { writeBytes(textPath, writeGedcomText(db, selection, header, dates).bytes, false); });
        const std::string bytesPath = scratchPath("targets-bytes.ged");
        const double write = medianSeconds([&] { writeBytes(bytesPath, fileBytes, false); });
        const double syncedWrite = medianSeconds([&] { writeBytes(bytesPath, fileBytes, true); });

        state.counters["load_ms"] = load * 1e3;
        state.counters["split_lines_ms"] = splitLines * 1e3;
        state.counters["split_views_ms"] = splitViews * 1e3;
        state.counters["load_vs_split_lines"] = load / splitLines;    // target <= 3
        state.counters["load_vs_split_views"] = load / splitViews;
        state.counters["save_ms"] = save * 1e3;
        state.counters["writer_ms"] = writer * 1e3;
        state.counters["write_ms"] = write * 1e3;
        state.counters["synced_write_ms"] = syncedWrite * 1e3;
        state.counters["save_vs_write"] = save / write;               // target <= 5
        state.counters["save_vs_synced_write"] = save / syncedWrite;
        state.counters["writer_vs_write"] = writer / write;
        state.counters["memory_vs_file"] = static_cast<double>(memory) / static_cast<double>(fileBytes.size());  // <= 4
    }
}
BENCHMARK(BM_Targets)->Arg(kLarge)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gorvane::bench
