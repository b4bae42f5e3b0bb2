// The ancestry chart of the person with the most generations of ancestors
// in the generated 32,000-person file: collecting the ancestors, drawing
// the screen picture and the printout (on a recording surface, so only the
// chart's own work is timed), beside the load of the same file (read from
// disc and parsed, as BM_Load does) in the same iterations.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench_support.h"
#include "charts/ancestry/ancestry_printout.h"
#include "charts/ancestry/ancestry_screen.h"
#include "charts/ancestry/ancestry_tables.h"
#include "files/commands/open_command.h"
#include "files/gedcom/gedcom_reader.h"
#include "support/recording_surface.h"

namespace gorvane::bench {
namespace {

// Generations of ancestors above `id` (0 for a person without parents).
int ancestorDepth(const Database& db, int id, std::vector<int>& memo) {
    int& known = memo[static_cast<std::size_t>(id)];
    if (known >= 0) return known;
    known = 0;
    const int f = db.person(id).parentfamily;
    if (f <= 0 || f > db.familyBound()) return known;
    int deepest = 0;
    for (int parent : {static_cast<int>(db.family(f).husband()), static_cast<int>(db.family(f).wife())}) {
        if (parent > 0 && parent <= db.individualBound()) deepest = std::max(deepest, 1 + ancestorDepth(db, parent, memo));
    }
    return known = deepest;
}

struct Deepest {
    Database db;
    int id = 1;
    int generations = 0;
};

const Deepest& deepestPerson() {
    static const Deepest deepest = [] {
        Deepest d;
        loadFamily(kLarge, d.db);
        std::vector<int> memo(static_cast<std::size_t>(d.db.individualBound() + 1), -1);
        for (int id = 1; id <= d.db.maxindividual; ++id) {
            const int depth = ancestorDepth(d.db, id, memo);
            if (depth > d.generations) {
                d.generations = depth;
                d.id = id;
            }
        }
        return d;
    }();
    return deepest;
}

class TitlePrompter : public QuietPrompter {
public:
    std::optional<std::string> input(std::string_view, std::string_view, std::string_view text) override {
        return std::string(text);
    }
};

// The whole chart: tables, the screen picture and the printout.
void drawChart(const Database& db, Params& params, int subject) {
    AncestryTables tables;
    TitlePrompter prompter;
    RecordingSurface picture;
    picture.width = 160;
    picture.height = 50;
    AncestryScreenRun screen{db, params, prompter, picture, tables, {}, {}, {}, {}};
    showAncestryChart(screen, subject);
    RecordingSurface printer;
    CancelToken never;
    AncestryPrintRun print{db, params, prompter, printer, never, tables, {}, "15-Jun-24", {}, {}};
    printAncestryChart(print, subject);
    benchmark::DoNotOptimize(printer.ops.data());
}

void BM_AncestryChartDeepestIn32000(benchmark::State& state) {
    const Deepest& d = deepestPerson();
    Params params;
    params[slot::kAncestryGenerations].set(7);
    for (auto _ : state) drawChart(d.db, params, d.id);
    state.counters["generations"] = d.generations;
}
BENCHMARK(BM_AncestryChartDeepestIn32000)->Unit(benchmark::kMicrosecond);

void BM_AncestryTablesDeepestIn32000(benchmark::State& state) {
    const Deepest& d = deepestPerson();
    AncestryTables tables;
    for (auto _ : state) {
        collectAncestors(d.db, d.id, tables);
        benchmark::DoNotOptimize(tables.ancestors.data());
    }
}
BENCHMARK(BM_AncestryTablesDeepestIn32000)->Unit(benchmark::kMicrosecond);

// The chart's share of the load, both timed in the same iterations.
void BM_AncestryShareOfLoad32000(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const int subject = deepestPerson().id;
    double loadSeconds = 0;
    double chartSeconds = 0;
    Params params;
    params[slot::kAncestryGenerations].set(7);
    for (auto _ : state) {
        const auto start = Clock::now();
        std::string bytes;
        if (!readWholeFile(familyFile(kLarge), bytes)) state.SkipWithError("cannot read the file");
        Database db;
        db.createEmpty(1, 0);
        if (!readGedcom(bytes, db, ReadOptions{}).loaded) state.SkipWithError("load failed");
        const auto loaded = Clock::now();
        drawChart(db, params, subject);
        const auto drawn = Clock::now();
        loadSeconds += std::chrono::duration<double>(loaded - start).count();
        chartSeconds += std::chrono::duration<double>(drawn - loaded).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["load_ms"] = 1000 * loadSeconds / n;
    state.counters["chart_ms"] = 1000 * chartSeconds / n;
    state.counters["chart_per_load"] = chartSeconds / loadSeconds;
}
BENCHMARK(BM_AncestryShareOfLoad32000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gorvane::bench
