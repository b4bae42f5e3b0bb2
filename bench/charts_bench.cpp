// The traditional tree's walk and layout on the largest descendant tree of a
// generated 32,000-person file and on a tree of 10,000 descendants, beside
// the load of the same files they are compared with (BM_Load/32000 in
// files_bench and BM_ChartsLoadDescendantsFile here).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>

#include "bench_support.h"
#include "charts/traditional/traditional_tree.h"
#include "charts/traditional/tree_layout.h"
#include "charts/traditional/tree_walk.h"
#include "files/gedcom/gedcom_reader.h"
#include "files/commands/open_command.h"
#include "support/generated_family.h"

namespace gorvane::bench {
namespace {

// Size of the generated descendants file, also used in its scratch file name.
constexpr int kDescendants = 10000;

const std::string& descendantsBytes() {
    static const std::string bytes = test::generatedDescendantsGedcom(kDescendants);
    return bytes;
}

void loadBytes(const std::string& bytes, Database& db) {
    db.createEmpty(1, 0);
    // A failed load aborts the whole run rather than skipping one benchmark.
    if (!readGedcom(bytes, db, ReadOptions{}).loaded) std::abort();
}

struct Subject {
    Database db;
    int id = 0;
};

const Subject& largeFileSubject() {
    // The immediately invoked lambda runs on the first call, which each benchmark makes before its
    // loop, so the load and the subject search are never timed.
    static const Subject subject = [] {
        Subject s;
        loadFamily(kLarge, s.db);
        s.id = largestTreeSubject(s.db);
        return s;
    }();
    return subject;
}

const Subject& descendantsSubject() {
    static const Subject subject = [] {
        Subject s;
        loadBytes(descendantsBytes(), s.db);
        // The subject is searched for in this file as well: the parentless person with the most
        // descendants.
        s.id = largestTreeSubject(s.db);
        return s;
    }();
    return subject;
}

// Every generation the walk allows, so the whole tree is laid out.
constexpr int kAllGenerations = kDeepestWalkLevel;

void walkOnly(benchmark::State& state, const Subject& s) {
    WalkState walk;
    WalkOptions options;
    // The walk is allowed its deepest level, so the whole tree is walked.
    options.maxGenerations = kAllGenerations;
    std::size_t nodes = 0;
    int deepest = 0;
    for (auto _ : state) {
        // Clearing first means each iteration starts from an empty walk stack, not from what the
        // previous walk left.
        walk.clearStack();
        const WalkResult result = walkDescendants(s.db, s.id, options, walk);
        nodes = result.nodes.size();
        deepest = result.deepest;
        benchmark::DoNotOptimize(result.nodes.data());
    }
    // Both counters come from the last iteration.
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["generations"] = deepest;
}

void walkAndLayout(benchmark::State& state, const Subject& s) {
    WalkState walk;
    Params params;
    std::size_t nodes = 0;
    int columns = 0;
    int generations = 0;
    for (auto _ : state) {
        walk.clearStack();
        // buildTraditionalTree takes default Params and returns both the walked nodes and the
        // grid, so walk and layout are timed together.
        const BuiltTree tree = buildTraditionalTree(s.db, params, s.id, kAllGenerations, walk);
        nodes = tree.nodes.size();
        columns = tree.grid.columns;
        generations = tree.grid.generations;
        benchmark::DoNotOptimize(tree.grid.cells.data());
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["columns"] = columns;
    state.counters["generations"] = generations;
}

void BM_TreeWalkLargestIn32000(benchmark::State& state) { walkOnly(state, largeFileSubject()); }
BENCHMARK(BM_TreeWalkLargestIn32000)->Unit(benchmark::kMillisecond);

void BM_TreeWalkLayoutLargestIn32000(benchmark::State& state) { walkAndLayout(state, largeFileSubject()); }
BENCHMARK(BM_TreeWalkLayoutLargestIn32000)->Unit(benchmark::kMillisecond);

void BM_TreeWalk10000Descendants(benchmark::State& state) { walkOnly(state, descendantsSubject()); }
BENCHMARK(BM_TreeWalk10000Descendants)->Unit(benchmark::kMillisecond);

void BM_TreeWalkLayout10000Descendants(benchmark::State& state) { walkAndLayout(state, descendantsSubject()); }
BENCHMARK(BM_TreeWalkLayout10000Descendants)->Unit(benchmark::kMillisecond);

// The column placement and the grid alone, on nodes walked once.
void BM_TreeLayoutOnly10000Descendants(benchmark::State& state) {
    const Subject& s = descendantsSubject();
    WalkState walk;
    WalkOptions options;
    options.maxGenerations = kAllGenerations;
    // The walk runs once, before the loop, so only the layout is timed.
    const WalkResult walked = walkDescendants(s.db, s.id, options, walk);
    for (auto _ : state) {
        // A fresh copy each iteration gives every layout the same walked nodes, whatever
        // layOutTree does to its argument; the copy's cost falls inside the time.
        TreeNodes nodes = walked.nodes;
        const TreeGrid grid = layOutTree(nodes, walked.deepest);
        benchmark::DoNotOptimize(grid.cells.data());
    }
}
BENCHMARK(BM_TreeLayoutOnly10000Descendants)->Unit(benchmark::kMillisecond);

void BM_ChartsLoadDescendantsFile(benchmark::State& state) {
    for (auto _ : state) {
        Database db;
        // This loads from the bytes in memory, so unlike treeShareOfLoad no disc read is timed.
        loadBytes(descendantsBytes(), db);
        benchmark::DoNotOptimize(db.individuals.data());
    }
    // Calling descendantsSubject here, after the loop, loads its own database once, outside the
    // timing.
    state.counters["people"] = descendantsSubject().db.maxindividual;
}
BENCHMARK(BM_ChartsLoadDescendantsFile)->Unit(benchmark::kMillisecond);

const std::string& descendantsFile() {
    // The file is written to the scratch folder once, on the first call, in binary.
    static const std::string path = [] {
        const std::string p = scratchPath("descendants-" + std::to_string(kDescendants) + ".ged");
        std::ofstream(p, std::ios::binary) << descendantsBytes();
        return p;
    }();
    return path;
}

// The tree's share of the load, both timed in the same iterations so that a
// busy machine slows both alike: read and load the file as BM_Load does,
// then walk and lay out the tree of the subject.
void treeShareOfLoad(benchmark::State& state, const std::string& path, int subject) {
    using Clock = std::chrono::steady_clock;
    // Times are summed across iterations and averaged after the loop.
    double loadSeconds = 0;
    double treeSeconds = 0;
    WalkState walk;
    Params params;
    for (auto _ : state) {
        const auto start = Clock::now();
        std::string bytes;
        if (!readWholeFile(path, bytes)) state.SkipWithError("cannot read the file");
        Database db;
        loadBytes(bytes, db);
        const auto loaded = Clock::now();
        // The stack is cleared after the load timestamp, so the clearing counts toward the tree
        // and not the load.
        walk.clearStack();
        const BuiltTree tree = buildTraditionalTree(db, params, subject, kAllGenerations, walk);
        const auto laidOut = Clock::now();
        benchmark::DoNotOptimize(tree.grid.cells.data());
        // steady_clock is used so that adjustments to the wall clock cannot distort either span.
        loadSeconds += std::chrono::duration<double>(loaded - start).count();
        treeSeconds += std::chrono::duration<double>(laidOut - loaded).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["load_ms"] = 1000 * loadSeconds / n;
    state.counters["tree_ms"] = 1000 * treeSeconds / n;
    // A ratio of the two sums equals the ratio of the two averages, e.g. 40 ms of load and 10 ms
    // of tree give 0.25.
    state.counters["tree_per_load"] = treeSeconds / loadSeconds;
}

void BM_TreeShareOfLoad32000(benchmark::State& state) {
    // Both arguments are evaluated before the call, so the file write and the subject search
    // happen outside the timed loop.
    treeShareOfLoad(state, familyFile(kLarge), largeFileSubject().id);
}
BENCHMARK(BM_TreeShareOfLoad32000)->Unit(benchmark::kMillisecond);

void BM_TreeShareOfLoad10000Descendants(benchmark::State& state) {
    treeShareOfLoad(state, descendantsFile(), descendantsSubject().id);
}
BENCHMARK(BM_TreeShareOfLoad10000Descendants)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gorvane::bench
