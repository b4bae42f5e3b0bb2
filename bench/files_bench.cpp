// Loading and saving generated family files, beside the plain file work
// they are compared with.
#include <benchmark/benchmark.h>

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

// Each benchmark applying this runs at the small, medium and large sizes, reported in
// milliseconds.
void sizes(benchmark::internal::Benchmark* b) {
    b->Arg(kSmall)->Arg(kMedium)->Arg(kLarge)->Unit(benchmark::kMillisecond);
}

void BM_Load(benchmark::State& state) {
    const int people = static_cast<int>(state.range(0));
    const std::string& path = familyFile(people);
    std::size_t memory = 0;
    for (auto _ : state) {
        std::string bytes;
        // The disc read and the parse are both inside the loop, as in the share-of-load
        // benchmarks.
        if (!readWholeFile(path, bytes)) state.SkipWithError("cannot read the file");
        Database db;
        db.createEmpty(1, 0);
        const LoadOutcome outcome = readGedcom(bytes, db, ReadOptions{});
        if (!outcome.loaded) state.SkipWithError("load cancelled");
        // Measured in every iteration and inside the timing, but only the last value is reported.
        memory = databaseMemory(db);
        benchmark::DoNotOptimize(db.individuals.data());
    }
    const double fileBytes = static_cast<double>(familyBytes(people).size());
    // Throughput is the generated file's size times iterations: a 5 MB file over 20 iterations
    // reports 100 MB.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * familyBytes(people).size()));
    state.counters["file_MB"] = fileBytes / 1e6;
    state.counters["memory_MB"] = static_cast<double>(memory) / 1e6;
    // Memory per file byte divides the last load's database bytes by the file size.
    state.counters["memory_per_file_byte"] = static_cast<double>(memory) / fileBytes;
}
BENCHMARK(BM_Load)->Apply(sizes);

void BM_ReadSplitLines(benchmark::State& state) {
    const std::string& path = familyFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<std::string> lines = readLines(path);
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * familyBytes(static_cast<int>(state.range(0))).size()));
}
BENCHMARK(BM_ReadSplitLines)->Apply(sizes);

void BM_ReadSplitViews(benchmark::State& state) {
    const std::string& path = familyFile(static_cast<int>(state.range(0)));
    std::string bytes;
    std::vector<std::string_view> lines;
    for (auto _ : state) benchmark::DoNotOptimize(readLineViews(path, bytes, lines));
    // After the loop, bytes holds the whole file left by the last readLineViews call.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadSplitViews)->Apply(sizes);

// The whole save command: file name, header, every date checked, the
// backup of the previous file, the options file, all flushed to disc.
void runSaveCommand(benchmark::State& state, SaveKind kind) {
    const int people = static_cast<int>(state.range(0));
    Database db;
    // Loading, program defaults and the save path are set up once, before the loop.
    loadFamily(people, db);
    db.currentfile = "family.ged";
    Params params;
    EntryOptions entry;
    test::FakeFonts fonts;
    setProgramDefaults(params, fonts, entry);
    QuietPrompter prompter;
    // The prompter answers the save dialog with this scratch path, so every iteration saves to the
    // same file.
    prompter.savePath = scratchPath("saved-" + std::to_string(people) + ".ged");
    const SaveRequest request{kind, nullptr};
    for (auto _ : state) {
        // A fresh SaveContext is built in each iteration over the same database and params.
        const SaveResult result = runSave(SaveContext{db, params, prompter, DateOrder::DayFirst, "01-Jan-24"}, request);
        if (!result.saved) state.SkipWithError(result.error.c_str());
    }
    // Throughput uses the generated file's size, not the number of bytes actually saved.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * familyBytes(people).size()));
}

void BM_Save(benchmark::State& state) { runSaveCommand(state, SaveKind::Ordinary); }
BENCHMARK(BM_Save)->Apply(sizes);

void BM_SaveCompacted(benchmark::State& state) { runSaveCommand(state, SaveKind::Compacted); }
BENCHMARK(BM_SaveCompacted)->Apply(sizes);

// The writer's own work: the text of every record, then one plain write.
void BM_WriteGedcomText(benchmark::State& state) {
    const int people = static_cast<int>(state.range(0));
    Database db;
    loadFamily(people, db);
    QuietPrompter prompter;
    // The checker asks the quiet prompter, which accepts every proposed date unchanged.
    DateChecker dates(prompter, DateOrder::DayFirst);
    // The selection is made once, outside the timing.
    const WriteSelection selection = ordinarySelection(db);
    const GedcomHeader header{"01-Jan-24", "family.GED", {}};
    const std::string path = scratchPath("text-" + std::to_string(people) + ".ged");
    for (auto _ : state) {
        // Both the building of the text and the unsynced write are timed.
        const GedcomText text = writeGedcomText(db, selection, header, dates);
        writeBytes(path, text.bytes, false);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * familyBytes(people).size()));
}
BENCHMARK(BM_WriteGedcomText)->Apply(sizes);

void writeSameBytes(benchmark::State& state, bool synced) {
    const int people = static_cast<int>(state.range(0));
    // The generated bytes are written as they are, the same size as the load input, with no
    // formatting.
    const std::string& bytes = familyBytes(people);
    const std::string path = scratchPath("bytes-" + std::to_string(people) + ".ged");
    // Every iteration writes the same path, which O_TRUNC empties first.
    for (auto _ : state) writeBytes(path, bytes, synced);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

void BM_WriteBytes(benchmark::State& state) { writeSameBytes(state, false); }
BENCHMARK(BM_WriteBytes)->Apply(sizes);

// Same as BM_WriteBytes plus an fsync before each close.
void BM_WriteBytesSynced(benchmark::State& state) { writeSameBytes(state, true); }
BENCHMARK(BM_WriteBytesSynced)->Apply(sizes);

}  // namespace
}  // namespace gorvane::bench
