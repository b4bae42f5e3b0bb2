/*
 * Times creating an empty database and then asking it for 32,000 new individual IDs, one at a
 * time.
 */
#include <benchmark/benchmark.h>

#include "database/tables.h"

static void BM_CreateAndFill32000(benchmark::State& state) {
    for (auto _ : state) {
        gorvane::Database db;
        db.createEmpty(0, 0);
        for (int i = 0; i < 32000; ++i) db.newIndividualId();
        benchmark::DoNotOptimize(db.individuals.data());
    }
}
BENCHMARK(BM_CreateAndFill32000);
