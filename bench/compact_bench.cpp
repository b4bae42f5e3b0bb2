// The compact descendants chart of the largest descendant tree in the
// generated 32,000-person file: its screen lines and its printout (on the
// recording surface, so the drawing itself costs next to nothing), and the
// chart's share of the load of the same file, both timed in the same
// iterations so that a busy machine slows both alike.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench_support.h"
#include "charts/compact/compact_printout.h"
#include "charts/compact/compact_screen.h"
#include "files/commands/open_command.h"
#include "files/gedcom/gedcom_reader.h"
#include "support/recording_surface.h"

namespace gorvane::bench {
namespace {

struct Subject {
    Database db;
    Params params;
    int id = 0;
};

// Every generation the walk allows, so the whole tree is listed.
Params allGenerations() {
    Params params;
    params[slot::kTreeGenerations].set(24);
    params[slot::kShowLifeDates].set(1);
    params[slot::kShowMarriageDates].set(1);
    params[slot::kShowNotes].set(1);
    params[slot::kMarriageSymbol].set("m");
    return params;
}

const Subject& largeFileSubject() {
    static const Subject subject = [] {
        Subject s;
        loadFamily(kLarge, s.db);
        s.params = allGenerations();
        s.id = largestTreeSubject(s.db);
        return s;
    }();
    return subject;
}

// Answers every question at once.
class QuietPrompter : public Prompter {
public:
    MessageAnswer message(std::string_view, std::string_view, MessageIcon, MessageButtons) override {
        return MessageAnswer::Yes;
    }
    std::optional<std::string> input(std::string_view, std::string_view, std::string_view d) override {
        return std::string(d);
    }
    std::optional<std::string> openFileName(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> saveFileName(const FileDialogRequest&) override { return std::nullopt; }
    DateCheckResult dateCheck(std::string_view, std::string_view p) override { return {DateCheckAnswer::Accept, std::string(p)}; }
    bool headerForm(HeaderFields&) override { return true; }
    int choice(const ChoiceRequest& r) override { return r.initial; }
    void prompt(std::string_view) override {}
    void busy(bool) override {}
    void progress(long long, long long) override {}
};

void BM_CompactLinesLargestIn32000(benchmark::State& state) {
    const Subject& s = largeFileSubject();
    WalkState walk;
    std::size_t lines = 0;
    for (auto _ : state) {
        walk.clearStack();
        const std::vector<std::string> chart = compactScreenLines(s.db, s.params, s.id, walk);
        lines = chart.size();
        benchmark::DoNotOptimize(chart.data());
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_CompactLinesLargestIn32000)->Unit(benchmark::kMillisecond);

void BM_CompactPrintLargestIn32000(benchmark::State& state) {
    const Subject& s = largeFileSubject();
    Params params = s.params;
    QuietPrompter prompter;
    WalkState walk;
    std::size_t ops = 0;
    int pages = 0;
    for (auto _ : state) {
        RecordingSurface surface;
        CancelToken cancel;
        walk.clearStack();
        CompactPrintContext context{s.db, params, prompter, surface, cancel, walk, "1 Jan 2025", {}, std::nullopt};
        printCompactChart(context, s.id);
        ops = surface.ops.size();
        pages = surface.pageNumber();
        benchmark::DoNotOptimize(surface.ops.data());
    }
    state.counters["ops"] = static_cast<double>(ops);
    state.counters["pages"] = pages;
}
BENCHMARK(BM_CompactPrintLargestIn32000)->Unit(benchmark::kMillisecond);

// Read and load the file as the open command's reader does, then make the
// chart's screen lines for the subject.
void BM_CompactShareOfLoad32000(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const Subject& s = largeFileSubject();
    const std::string& path = familyFile(kLarge);
    double loadSeconds = 0;
    double chartSeconds = 0;
    WalkState walk;
    for (auto _ : state) {
        const auto start = Clock::now();
        std::string bytes;
        if (!readWholeFile(path, bytes)) state.SkipWithError("cannot read the file");
        Database db;
        db.createEmpty(1, 0);
        if (!readGedcom(bytes, db, ReadOptions{}).loaded) state.SkipWithError("cannot load the file");
        const auto loaded = Clock::now();
        walk.clearStack();
        const std::vector<std::string> chart = compactScreenLines(db, s.params, s.id, walk);
        const auto made = Clock::now();
        benchmark::DoNotOptimize(chart.data());
        loadSeconds += std::chrono::duration<double>(loaded - start).count();
        chartSeconds += std::chrono::duration<double>(made - loaded).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["load_ms"] = 1000 * loadSeconds / n;
    state.counters["chart_ms"] = 1000 * chartSeconds / n;
    state.counters["chart_per_load"] = chartSeconds / loadSeconds;
}
BENCHMARK(BM_CompactShareOfLoad32000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gorvane::bench
