// One keystroke of the find box: filtering a million people. The tables
// hold at most 32767 people, so the million is a generated family of 32000
// repeated under fresh IDs; each query runs against the prebuilt index, as
// every keystroke after the first does.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "search/find/person_find.h"

namespace gorvane::bench {
namespace {

constexpr int kMillion = 1'000'000;

const FindIndex& millionIndex() {
    static const FindIndex index = [] {
        Database db;
        loadFamily(kLarge, db);
        const std::vector<FindPerson> family = findPeople(db);
        std::vector<FindPerson> people;
        people.reserve(kMillion);
        for (int copy = 0; people.size() < kMillion; ++copy) {
            for (const FindPerson& person : family) {
                if (people.size() == kMillion) break;
                FindPerson again = person;
                again.id = person.id + copy * kLarge;
                people.push_back(std::move(again));
            }
        }
        return FindIndex(std::move(people));
    }();
    return index;
}

void runQuery(benchmark::State& state, const char* text, FindMethod method) {
    const FindIndex& index = millionIndex();
    const FindQuery query = parseFindQuery(text, method);
    std::size_t found = 0;
    for (auto _ : state) {
        found = index.find(query).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["people"] = static_cast<double>(index.size());
    state.counters["found"] = static_cast<double>(found);
}

void BM_FindOneLetter(benchmark::State& state) { runQuery(state, "a", FindMethod::AnyPart); }
void BM_FindPartOfName(benchmark::State& state) { runQuery(state, "smi", FindMethod::AnyPart); }
void BM_FindTwoWords(benchmark::State& state) { runQuery(state, "john smi", FindMethod::AnyPart); }
void BM_FindYear(benchmark::State& state) { runQuery(state, "1856", FindMethod::AnyPart); }
void BM_FindId(benchmark::State& state) { runQuery(state, "#31700", FindMethod::AnyPart); }
void BM_FindSoundex(benchmark::State& state) { runQuery(state, "Robert", FindMethod::Soundex); }
void BM_FindDaitchMokotoff(benchmark::State& state) { runQuery(state, "Moskowitz", FindMethod::DaitchMokotoff); }
BENCHMARK(BM_FindOneLetter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindPartOfName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindTwoWords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindId)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindSoundex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindDaitchMokotoff)->Unit(benchmark::kMillisecond);

// Building the index of a full file, as the first keystroke after a change does.
void BM_FindIndexBuild(benchmark::State& state) {
    Database db;
    loadFamily(kLarge, db);
    for (auto _ : state) benchmark::DoNotOptimize(FindIndex(findPeople(db)).size());
}
BENCHMARK(BM_FindIndexBuild)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gorvane::bench
