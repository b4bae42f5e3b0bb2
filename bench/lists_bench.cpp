// Building the background lists of generated family files.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "listings/list_lines.h"
#include "listings/person_lists.h"

namespace gorvane::bench {
namespace {

void sizes(benchmark::internal::Benchmark* b) {
    b->Arg(kSmall)->Arg(kMedium)->Arg(kLarge)->Unit(benchmark::kMillisecond);
}

// As the window builds it: a file over the list's capacity asks for a range
// (answered at once with the preselected one) and lists that part.
void BM_AlphabeticList(benchmark::State& state) {
    Database db;
    loadFamily(static_cast<int>(state.range(0)), db);
    QuietPrompter prompter;
    std::size_t lines = 0;
    for (auto _ : state) {
        ListState lists;
        lines = buildAlphabeticList(db, lists, prompter)->size();
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_AlphabeticList)->Apply(sizes);

// Every person's alphabetic line, sorted, whatever the list's capacity.
void BM_AlphabeticLinesAll(benchmark::State& state) {
    Database db;
    loadFamily(static_cast<int>(state.range(0)), db);
    for (auto _ : state) {
        std::vector<std::string> lines;
        lines.reserve(static_cast<std::size_t>(db.maxindividual));
        for (int id = 1; id <= db.maxindividual; ++id) lines.push_back(alphabeticLine(db, id));
        sortLikeListControl(lines);
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(BM_AlphabeticLinesAll)->Apply(sizes);

void BM_IdOrderList(benchmark::State& state) {
    Database db;
    loadFamily(static_cast<int>(state.range(0)), db);
    QuietPrompter prompter;
    for (auto _ : state) {
        ListState lists;
        benchmark::DoNotOptimize(buildIdOrderList(db, lists, prompter)->size());
    }
}
BENCHMARK(BM_IdOrderList)->Apply(sizes);

void BM_RootList(benchmark::State& state) {
    Database db;
    loadFamily(static_cast<int>(state.range(0)), db);
    std::size_t lines = 0;
    for (auto _ : state) lines = buildRootList(db).size();
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_RootList)->Apply(sizes);

}  // namespace
}  // namespace gorvane::bench
