// The three targets on the file of 32,000 people, measured side by side in
// one run: load against reading and splitting the same file, save against
// writing the same number of bytes, and the database's memory against the
// file's size. Each time is the median of several runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "bench_support.h"
#include "file_baselines.h"
#include "files/gedcom/gedcom_reader.h"
#include "files/gedcom/gedcom_writer.h"
#include "files/commands/open_command.h"
#include "files/options/options_file.h"
#include "files/commands/save_command.h"
#include "files/gedcom/write_selection.h"
#include "support/fake_fonts.h"

namespace gorvane::bench {
namespace {

// Number of runs that each timing takes its median over; median() relies on exactly this many
// values, so with 9 it returns the fifth smallest.
constexpr int kRuns = 9;

// One measured span on two clocks, so each ratio can be read both as elapsed time and as processor
// time.
struct Timing {
    double wall = 0;  // seconds on the clock
    double cpu = 0;   // seconds of this process's processor time (other programs' load left out)
};

// Processor time used so far by the whole process, as seconds plus nanoseconds folded into one
// double; only the difference between two calls means anything.
double cpuNow() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Takes its copy by value because nth_element reorders it; it only puts the middle element in
// place, which is cheaper than a full sort.
double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + kRuns / 2, values.end());
    return values[kRuns / 2];
}

// Runs the work kRuns times and takes the median of the wall times and of the processor times
// separately, so the two figures may come from different runs.
template <typename Work>
Timing medianTime(Work work) {
    std::vector<double> walls;
    std::vector<double> cpus;
    for (int run = 0; run < kRuns; ++run) {
        const double cpuStart = cpuNow();
        const auto start = std::chrono::steady_clock::now();
        work();
        walls.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        cpus.push_back(cpuNow() - cpuStart);
    }
    return {median(walls), median(cpus)};
}

void BM_Targets(benchmark::State& state) {
    const int people = static_cast<int>(state.range(0));
    const std::string& path = familyFile(people);
    const std::string& fileBytes = familyBytes(people);
    // Iterations(1) makes this body run once; each timing inside it already repeats its work kRuns
    // times.
    for (auto _ : state) {
        std::size_t memory = 0;
        // Load includes reading the file from disc into memory, as the split baselines do; memory
        // keeps the size measured on the last run.
        const Timing load = medianTime([&] {
            std::string bytes;
            readWholeFile(path, bytes);
            Database db;
            db.createEmpty(1, 0);
            readGedcom(bytes, db, ReadOptions{});
            memory = databaseMemory(db);
        });
        const Timing splitLines = medianTime([&] { benchmark::DoNotOptimize(readLines(path).size()); });
        std::string scratch;
        std::vector<std::string_view> views;
        // scratch and views live outside the lambda, so later runs reuse their storage.
        const Timing splitViews = medianTime([&] { benchmark::DoNotOptimize(readLineViews(path, scratch, views)); });

        Database db;
        loadFamily(people, db);
        db.currentfile = "family.ged";
        Params params;
        EntryOptions entry;
        test::FakeFonts fonts;
        setProgramDefaults(params, fonts, entry);
        QuietPrompter prompter;
        prompter.savePath = scratchPath("targets.ged");
        // The save runs through the save command; writer below times only producing the text with
        // writeGedcomText and writing it.
        const Timing save = medianTime([&] {
            runSave(SaveContext{db, params, prompter, DateOrder::DayFirst, "01-Jan-24"}, SaveRequest{});
        });
        DateChecker dates(prompter, DateOrder::DayFirst);
        const WriteSelection selection = ordinarySelection(db);
        const GedcomHeader header{"01-Jan-24", "family.GED", {}};
        const std::string textPath = scratchPath("targets-text.ged");
        const Timing writer = medianTime(
            [&] { writeBytes(textPath, writeGedcomText(db, selection, header, dates).bytes, false); });
        const std::string bytesPath = scratchPath("targets-bytes.ged");
        // Same bytes as the loaded file, written with the last flag false here and true for
        // synced_write, giving two baselines for the save ratio.
        const Timing write = medianTime([&] { writeBytes(bytesPath, fileBytes, false); });
        const Timing syncedWrite = medianTime([&] { writeBytes(bytesPath, fileBytes, true); });

        const auto report = [&state](const std::string& name, const Timing& timing) {
            state.counters[name + "_ms"] = timing.wall * 1e3;
            state.counters[name + "_cpu_ms"] = timing.cpu * 1e3;
        };
        // Each ratio is work over baseline on each clock: a load of 300 ms against a split of 120
        // ms gives 2.5, inside the target of 3.
        const auto ratio = [&state](const std::string& name, const Timing& work, const Timing& baseline) {
            state.counters[name] = work.wall / baseline.wall;
            state.counters[name + "_cpu"] = work.cpu / baseline.cpu;
        };
        report("load", load);
        report("split_lines", splitLines);
        report("split_views", splitViews);
        report("save", save);
        report("writer", writer);
        report("write", write);
        report("synced_write", syncedWrite);
        ratio("load_vs_split_lines", load, splitLines);  // target <= 3
        ratio("load_vs_split_views", load, splitViews);
        ratio("save_vs_write", save, write);  // target <= 5
        ratio("save_vs_synced_write", save, syncedWrite);
        ratio("writer_vs_write", writer, write);
        state.counters["memory_vs_file"] = static_cast<double>(memory) / static_cast<double>(fileBytes.size());  // <= 4
    }
}
BENCHMARK(BM_Targets)->Arg(kLarge)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gorvane::bench
