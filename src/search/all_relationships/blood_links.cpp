#include "search/all_relationships/blood_links.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <unordered_map>

#include "database/family_links.h"

namespace gorvane {

namespace {

// Which ancestor sets a person belongs to.
constexpr std::uint8_t kNaturalOfFirst = 1;
constexpr std::uint8_t kNaturalOfSecond = 2;
constexpr std::uint8_t kAnyOfFirst = 4;
constexpr std::uint8_t kAnyOfSecond = 8;

struct ParentEdge {
    int parent = 0;
    int family = 0;
    ParentKind kind = ParentKind::Natural;
};

// A person's parents through every parent family.
class ParentEdges {
public:
    ParentEdges(const Database& database, const ParentFamilies& parents) : database_(database), parents_(parents) {}

    const std::vector<ParentEdge>& of(int person) {
        edges_.clear();
        parents_.parentFamiliesOf(person, families_);
        for (const ParentFamily& family : families_) {
            if (const int father = husbandOf(database_, family.family); father > 0) {
                edges_.push_back({father, family.family, family.father});
            }
            if (const int mother = wifeOf(database_, family.family); mother > 0) {
                edges_.push_back({mother, family.family, family.mother});
            }
        }
        return edges_;
    }

private:
    const Database& database_;
    const ParentFamilies& parents_;
    std::vector<ParentFamily> families_;
    std::vector<ParentEdge> edges_;
};

struct Marks {
    std::vector<std::uint8_t> sets;  // by ID
    bool otherKinds = false;         // some ancestor link is not natural

    bool all(int person, std::uint8_t mask) const { return (sets[static_cast<std::size_t>(person)] & mask) == mask; }
};

// Marks `start` and every ancestor of it with `bit`; returns how many there are.
int markAncestors(ParentEdges& edges, int start, bool naturalOnly, std::uint8_t bit, Marks& marks) {
    std::vector<int> queue{start};
    marks.sets[static_cast<std::size_t>(start)] |= bit;
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const ParentEdge& edge : edges.of(queue[next])) {
            if (edge.kind != ParentKind::Natural) {
                marks.otherKinds = true;
                if (naturalOnly) continue;
            }
            std::uint8_t& set = marks.sets[static_cast<std::size_t>(edge.parent)];
            if ((set & bit) != 0) continue;
            set |= bit;
            queue.push_back(edge.parent);
        }
    }
    return static_cast<int>(queue.size());
}

// One place a walk reaches: a person, so many generations up, by a line of
// one kind, reached from the child `previous` (a state index, -1 for the
// start) through `family`.
struct WalkState {
    int person = 0;
    int up = 0;
    ParentKind kind = ParentKind::Natural;
    int family = 0;
    int previous = -1;
    ParentKind edge = ParentKind::Natural;
};

struct Walk {
    std::vector<WalkState> states;
    std::vector<int> arrivals;  // states at common ancestors, in the order reached
    std::unordered_map<int, std::vector<int>> arrivalsOf;  // by person
};

std::uint64_t stateKey(int person, int up, ParentKind kind, int family) {
    return static_cast<std::uint64_t>(person) | static_cast<std::uint64_t>(up) << 16 |
           static_cast<std::uint64_t>(kind) << 32 | static_cast<std::uint64_t>(family) << 34;
}

// Generation by generation up from `start`, stopping at each common
// ancestor (`commonMask`). A common ancestor is kept once for each family
// it is reached through; the start is an arrival itself when it is an
// ancestor of the other person, and is walked on from.
Walk walkUp(ParentEdges& edges, int start, bool naturalOnly, std::uint8_t commonMask, const Marks& marks,
            int generations) {
    Walk walk;
    std::unordered_map<std::uint64_t, int> seen;
    walk.states.push_back({start});
    if (marks.all(start, commonMask)) walk.arrivals.push_back(0);
    for (std::size_t i = 0; i < walk.states.size(); ++i) {
        const WalkState from = walk.states[i];
        if (i != 0 && marks.all(from.person, commonMask)) continue;
        // No line without a loop is longer than the count of ancestors.
        if (from.up >= generations) continue;
        for (const ParentEdge& edge : edges.of(from.person)) {
            if (naturalOnly && edge.kind != ParentKind::Natural) continue;
            const ParentKind kind = from.kind == ParentKind::Natural ? edge.kind : from.kind;
            const bool common = marks.all(edge.parent, commonMask);
            const std::uint64_t key = stateKey(edge.parent, from.up + 1, kind, common ? edge.family : 0);
            if (!seen.emplace(key, static_cast<int>(walk.states.size())).second) continue;
            if (common) walk.arrivals.push_back(static_cast<int>(walk.states.size()));
            walk.states.push_back({edge.parent, from.up + 1, kind, edge.family, static_cast<int>(i), edge.kind});
        }
    }
    for (int index : walk.arrivals) walk.arrivalsOf[walk.states[static_cast<std::size_t>(index)].person].push_back(index);
    return walk;
}

bool arrivesAs(const Walk& walk, int person, const WalkState& like) {
    const auto found = walk.arrivalsOf.find(person);
    if (found == walk.arrivalsOf.end()) return false;
    return std::any_of(found->second.begin(), found->second.end(), [&](int index) {
        const WalkState& state = walk.states[static_cast<std::size_t>(index)];
        return state.up == like.up && state.kind == like.kind && state.family == like.family;
    });
}

// The path from the walk's start up to the person of state `index`.
LinkPath pathUpTo(const Walk& walk, int index) {
    std::vector<int> chain;
    for (int at = index; at >= 0; at = walk.states[static_cast<std::size_t>(at)].previous) chain.push_back(at);
    LinkPath path;
    for (std::size_t k = chain.size(); k-- > 0;) {
        const WalkState& state = walk.states[static_cast<std::size_t>(chain[k])];
        path.push_back({state.person, 0, path.empty() ? PathMove::Start : PathMove::Up, state.edge});
    }
    return path;
}

// Joins the arrivals of the two walks at each common ancestor.
void joinWalks(const Database& database, const Walk& first, const Walk& second, bool naturalPass,
               std::vector<BloodLink>& links, std::set<std::array<int, 7>>& listed) {
    for (int a : first.arrivals) {
        const WalkState& fromFirst = first.states[static_cast<std::size_t>(a)];
        const int ancestor = fromFirst.person;
        const auto met = second.arrivalsOf.find(ancestor);
        if (met == second.arrivalsOf.end()) continue;
        for (int b : met->second) {
            const WalkState& fromSecond = second.states[static_cast<std::size_t>(b)];
            const bool natural = fromFirst.kind == ParentKind::Natural && fromSecond.kind == ParentKind::Natural;
            if (natural != naturalPass) continue;
            BloodLink link;
            link.ancestors = {ancestor, 0};
            link.upFromFirst = fromFirst.up;
            link.upFromSecond = fromSecond.up;
            link.firstKind = fromFirst.kind;
            link.secondKind = fromSecond.kind;
            if (!link.direct()) {
                const int family = fromFirst.family;
                const int husband = husbandOf(database, family);
                const int wife = wifeOf(database, family);
                const int other = ancestor == husband ? wife : husband;
                if (family != fromSecond.family) {
                    link.half = true;
                } else if (other != 0 && other != ancestor) {
                    if (arrivesAs(first, other, fromFirst) && arrivesAs(second, other, fromSecond)) {
                        if (ancestor != husband) continue;  // the husband's arrival lists the couple
                        link.ancestors = {husband, wife};
                    } else {
                        link.half = true;
                    }
                }
            }
            const std::array<int, 7> key{link.ancestors[0], link.ancestors[1], link.upFromFirst, link.upFromSecond,
                                         link.half ? 1 : 0, static_cast<int>(link.firstKind),
                                         static_cast<int>(link.secondKind)};
            if (!listed.insert(key).second) continue;
            link.path = joinedPaths(pathUpTo(first, a), reversedPath(pathUpTo(second, b)));
            if (link.couple()) link.path[static_cast<std::size_t>(link.upFromFirst)].partner = link.ancestors[1];
            links.push_back(std::move(link));
        }
    }
}

}  // namespace

std::vector<BloodLink> findBloodLinks(const Database& database, const ParentFamilies& parents, int first, int second) {
    std::vector<BloodLink> links;
    const int bound = database.individualBound();
    if (first < 1 || second < 1 || first > bound || second > bound || first == second) return links;

    ParentEdges edges(database, parents);
    Marks marks;
    marks.sets.assign(static_cast<std::size_t>(bound) + 1, 0);
    const int naturalFirst = markAncestors(edges, first, true, kNaturalOfFirst, marks);
    const int naturalSecond = markAncestors(edges, second, true, kNaturalOfSecond, marks);
    std::set<std::array<int, 7>> listed;
    const std::uint8_t naturalCommon = kNaturalOfFirst | kNaturalOfSecond;
    const auto shareAny = [&marks](std::uint8_t mask) {
        return std::any_of(marks.sets.begin(), marks.sets.end(), [mask](std::uint8_t set) { return (set & mask) == mask; });
    };
    if (shareAny(naturalCommon)) {
        const Walk fromFirst = walkUp(edges, first, true, naturalCommon, marks, naturalFirst);
        const Walk fromSecond = walkUp(edges, second, true, naturalCommon, marks, naturalSecond);
        joinWalks(database, fromFirst, fromSecond, true, links, listed);
    }

    if (marks.otherKinds) {
        const int anyFirst = markAncestors(edges, first, false, kAnyOfFirst, marks);
        const int anySecond = markAncestors(edges, second, false, kAnyOfSecond, marks);
        const std::uint8_t anyCommon = kAnyOfFirst | kAnyOfSecond;
        if (!shareAny(anyCommon)) return links;
        const Walk fromFirst = walkUp(edges, first, false, anyCommon, marks, anyFirst);
        const Walk fromSecond = walkUp(edges, second, false, anyCommon, marks, anySecond);
        joinWalks(database, fromFirst, fromSecond, false, links, listed);
    }
    return links;
}

}  // namespace gorvane
