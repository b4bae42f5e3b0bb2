// Loading a file whose every birth cites a source that no source record
// matches: each distinct citation is looked up among all the sources.
#include <benchmark/benchmark.h>

#include <string>

#include "files/gedcom/gedcom_reader.h"

namespace gorvane::bench {
namespace {

std::string fileWithUnmatchedCitations(int people) {
    std::string text = "0 HEAD\r\n";
    for (int id = 1; id <= people; ++id) {
        text += "0 @I" + std::to_string(id) + "@ INDI\r\n1 NAME A /B/\r\n1 SEX M\r\n1 BIRT\r\n2 DATE 1900\r\n";
        text += "2 SOUR @S" + std::to_string(people + id) + "@\r\n";
    }
    for (int s = 1; s <= people; ++s) text += "0 @S" + std::to_string(s) + "@ SOUR\r\n1 TITL Source " + std::to_string(s) + "\r\n";
    return text + "0 TRLR\r\n";
}

void BM_LoadUnmatchedCitations(benchmark::State& state) {
    const std::string bytes = fileWithUnmatchedCitations(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Database db;
        db.createEmpty(1, 0);
        if (!readGedcom(bytes, db, ReadOptions{}).loaded) state.SkipWithError("load cancelled");
        benchmark::DoNotOptimize(db.individuals.data());
    }
}
BENCHMARK(BM_LoadUnmatchedCitations)->Arg(2000)->Arg(32000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gorvane::bench
