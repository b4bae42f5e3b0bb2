// The relationship search and branch save on the generated 32,000-person
// file, to be read beside the load of the same file (BM_Load/32000 in
// files_bench): a search between two distant cousins of the largest family,
// one between two people who are not linked at all (every step runs), the
// search for every link between the same two pairs and between the two
// most distant people of the largest family (each must take 50 ms at
// most), the walk that collects the file's largest branch, and the whole
// branch save of that branch (dialog answered, every date checked, file and
// options file written to disc).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <utility>

#include "bench_support.h"
#include "files/branch/branch_save.h"
#include "files/options/options_file.h"
#include "search/all_relationships/all_relationships.h"
#include "search/relationship/relationship_finder.h"
#include "support/fake_fonts.h"

namespace gorvane::bench {
namespace {

// Keeps the text of the message boxes shown.
class RecordingPrompter : public QuietPrompter {
public:
    std::string text;
    MessageAnswer message(std::string_view shown, std::string_view, MessageIcon, MessageButtons) override {
        text += shown;
        return MessageAnswer::Ok;
    }
};

struct LargeFile {
    Database db;
    int largestRoot = 0;     // the founder whose branch is the largest
    std::size_t largestBranch = 0;
    std::pair<int, int> cousins;   // deepest descendants through two different children of that founder
    std::pair<int, int> strangers;  // deepest people of two founders' branches that never meet
    std::pair<int, int> mostLinked;  // the pair of the branch's deepest people with the most links
};

// Generation below `root` of everyone in its branch, by ID, and through which
// of the root's children they descend (0 for the root and partners).
void depths(const Database& db, int root, std::vector<int>& depth, std::vector<int>& via) {
    depth.assign(static_cast<std::size_t>(db.individualBound() + 1), -1);
    via.assign(depth.size(), 0);
    std::vector<int> queue{root};
    depth[static_cast<std::size_t>(root)] = 0;
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const int p = queue[next];
        const Individual& who = db.person(p);
        for (int s = 1; s <= who.spousecount; ++s) {
            const Family& f = db.family(who.spousefamilies[static_cast<std::size_t>(s)]);
            for (int k = 1; k <= f.childcount; ++k) {
                const int c = f.child(k);
                if (c <= 0 || depth[static_cast<std::size_t>(c)] >= 0) continue;
                depth[static_cast<std::size_t>(c)] = depth[static_cast<std::size_t>(p)] + 1;
                via[static_cast<std::size_t>(c)] = p == root ? c : via[static_cast<std::size_t>(p)];
                queue.push_back(c);
            }
        }
    }
}

int deepestIn(const std::vector<int>& depth, const std::vector<int>& via, int branchChild, bool sameChild) {
    int best = 0;
    for (std::size_t id = 1; id < depth.size(); ++id) {
        if (depth[id] < 0 || (sameChild != (via[id] == branchChild))) continue;
        if (best == 0 || depth[id] > depth[static_cast<std::size_t>(best)]) best = static_cast<int>(id);
    }
    return best;
}

// Among the deepest people of the branch, the one the search finds the
// most distant cousin of `first` (highest degree, then most removals).
std::pair<int, int> mostDistantCousin(const Database& db, int first, const std::vector<int>& depth) {
    static const char* const kOrdinals[] = {"first", "second", "third", "fourth", "fifth", "sixth", "seventh"};
    std::vector<int> deepest;
    for (std::size_t id = 1; id < depth.size(); ++id) {
        if (depth[id] >= 0) deepest.push_back(static_cast<int>(id));
    }
    std::sort(deepest.begin(), deepest.end(), [&](int a, int b) {
        return depth[static_cast<std::size_t>(a)] > depth[static_cast<std::size_t>(b)];
    });
    if (deepest.size() > 400) deepest.resize(400);
    std::pair<int, int> best{first, first};
    std::size_t bestScore = 0;
    for (int candidate : deepest) {
        RecordingPrompter prompter;
        RelationshipSearch search;
        search.firstperson = first;
        search.secondperson = candidate;
        showRelationshipAnswer(findRelationship(db, search, prompter), prompter);
        for (std::size_t degree = 0; degree < 7; ++degree) {
            const std::string words = std::string(kOrdinals[degree]) + " cousins";
            const std::size_t at = prompter.text.find(words);
            if (at == std::string::npos) continue;
            const std::size_t score = (degree + 1) * 100 + prompter.text.size() - at;
            if (score > bestScore) {
                bestScore = score;
                best = {first, candidate};
            }
        }
    }
    return best;
}

// Among the 40 deepest people of the branch, the pair with the most links.
std::pair<int, int> mostLinkedPair(const Database& db, const std::vector<int>& depth) {
    std::vector<int> deepest;
    for (std::size_t id = 1; id < depth.size(); ++id) {
        if (depth[id] >= 0) deepest.push_back(static_cast<int>(id));
    }
    std::stable_sort(deepest.begin(), deepest.end(), [&](int a, int b) {
        return depth[static_cast<std::size_t>(a)] > depth[static_cast<std::size_t>(b)];
    });
    if (deepest.size() > 40) deepest.resize(40);
    const TableParentFamilies parents(db);
    std::pair<int, int> best{0, 0};
    std::size_t most = 0;
    for (std::size_t i = 0; i < deepest.size(); ++i) {
        for (std::size_t j = i + 1; j < deepest.size(); ++j) {
            const AllRelationships answer = findAllRelationships(db, parents, deepest[i], deepest[j]);
            const std::size_t links = answer.links.size() + answer.notListed;
            if (best.first == 0 || links > most) {
                most = links;
                best = {deepest[i], deepest[j]};
            }
        }
    }
    return best;
}

const LargeFile& largeFile() {
    static const LargeFile file = [] {
        LargeFile f;
        loadFamily(kLarge, f.db);
        std::vector<std::pair<std::size_t, int>> founders;
        for (int id = 1; id <= f.db.maxindividual; ++id) {
            const Individual& who = f.db.person(id);
            if (!f.db.isValidPerson(id) || who.parentfamily != 0 || who.spousecount == 0) continue;
            BranchSelection walk;
            addBranchRoot(f.db, walk, id);
            founders.emplace_back(walk.people.size(), id);
        }
        std::sort(founders.rbegin(), founders.rend());
        f.largestRoot = founders.at(0).second;
        f.largestBranch = founders.at(0).first;

        std::vector<int> depth;
        std::vector<int> via;
        depths(f.db, f.largestRoot, depth, via);
        const int first = deepestIn(depth, via, -1, false);
        f.cousins = mostDistantCousin(f.db, first, depth);

        f.mostLinked = mostLinkedPair(f.db, depth);

        BranchSelection largest;
        addBranchRoot(f.db, largest, f.largestRoot);
        for (std::size_t k = 1; k < founders.size(); ++k) {
            BranchSelection other;
            addBranchRoot(f.db, other, founders[k].second);
            bool meets = false;
            for (int id : other.people) meets = meets || largest.hasPerson(id);
            if (meets) continue;
            std::vector<int> otherDepth;
            std::vector<int> otherVia;
            depths(f.db, founders[k].second, otherDepth, otherVia);
            f.strangers = {f.cousins.first, deepestIn(otherDepth, otherVia, -1, false)};
            break;
        }
        return f;
    }();
    return file;
}

void relate(benchmark::State& state, std::pair<int, int> pair) {
    const LargeFile& f = largeFile();
    QuietPrompter prompter;
    RelationshipSearch search;
    for (auto _ : state) {
        search.firstperson = pair.first;
        search.secondperson = pair.second;
        benchmark::DoNotOptimize(findRelationship(f.db, search, prompter).words.size());
        benchmark::DoNotOptimize(search.firstancestors.ids.data());
    }
    state.counters["first"] = pair.first;
    state.counters["second"] = pair.second;
}

void BM_RelateDistantCousinsIn32000(benchmark::State& state) { relate(state, largeFile().cousins); }
BENCHMARK(BM_RelateDistantCousinsIn32000)->Unit(benchmark::kMicrosecond);

void BM_RelateUnlinkedIn32000(benchmark::State& state) { relate(state, largeFile().strangers); }
BENCHMARK(BM_RelateUnlinkedIn32000)->Unit(benchmark::kMicrosecond);

// Every link between two people, with the lines worded as the dialog shows them.
void everyLink(benchmark::State& state, std::pair<int, int> pair) {
    const LargeFile& f = largeFile();
    const TableParentFamilies parents(f.db);
    std::size_t links = 0;
    for (auto _ : state) {
        const AllRelationships answer = findAllRelationships(f.db, parents, pair.first, pair.second);
        links = answer.links.size() + answer.notListed;
        benchmark::DoNotOptimize(answer.links.data());
    }
    state.counters["first"] = pair.first;
    state.counters["second"] = pair.second;
    state.counters["links"] = static_cast<double>(links);
}

void BM_EveryLinkDistantCousinsIn32000(benchmark::State& state) { everyLink(state, largeFile().cousins); }
BENCHMARK(BM_EveryLinkDistantCousinsIn32000)->Unit(benchmark::kMillisecond);

void BM_EveryLinkUnlinkedIn32000(benchmark::State& state) { everyLink(state, largeFile().strangers); }
BENCHMARK(BM_EveryLinkUnlinkedIn32000)->Unit(benchmark::kMillisecond);

void BM_EveryLinkMostLinkedIn32000(benchmark::State& state) { everyLink(state, largeFile().mostLinked); }
BENCHMARK(BM_EveryLinkMostLinkedIn32000)->Unit(benchmark::kMillisecond);

void BM_BranchWalkLargestIn32000(benchmark::State& state) {
    const LargeFile& f = largeFile();
    std::size_t people = 0;
    for (auto _ : state) {
        BranchSelection walk;
        addBranchRoot(f.db, walk, f.largestRoot);
        people = walk.people.size();
        benchmark::DoNotOptimize(walk.people.data());
    }
    state.counters["people"] = static_cast<double>(people);
}
BENCHMARK(BM_BranchWalkLargestIn32000)->Unit(benchmark::kMillisecond);

void BM_BranchSaveLargestIn32000(benchmark::State& state) {
    const LargeFile& f = largeFile();
    Database db = f.db;  // the save normalises dates in place
    Params params;
    EntryOptions entry;
    test::FakeFonts fonts;
    setProgramDefaults(params, fonts, entry);
    QuietPrompter prompter;
    prompter.savePath = scratchPath("largest-branch.ged");
    std::size_t people = 0;
    for (auto _ : state) {
        BranchSelection selection;
        BranchSaveRun run{db, params, prompter, BranchRequest{}, selection, DateOrder::DayFirst, "01-Jan-24", {}};
        startBranchSave(run);
        const auto result = addBranchRootPick(run, f.largestRoot).saved;
        if (!result || !result->saved) state.SkipWithError("branch save failed");
        people = selection.people.size();
    }
    state.counters["people"] = static_cast<double>(people);
}
BENCHMARK(BM_BranchSaveLargestIn32000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gorvane::bench
