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
// one kind, reached from the state `previous` (-1 for the start) through
// `family`. `passed` is the first common ancestor on the line, this person
// included (0 when none yet).
struct WalkState {
    int person = 0;
    int up = 0;
    ParentKind kind = ParentKind::Natural;
    int passed = 0;
    int previous = -1;
    ParentKind edge = ParentKind::Natural;
};

// A line's arrival at a common ancestor: from the child `child` (state
// `from`), through `family`, with `below` the first common ancestor the
// line passed before it (0 when none).
struct Arrival {
    int ancestor = 0;
    int up = 0;
    ParentKind kind = ParentKind::Natural;
    int family = 0;
    int below = 0;
    int child = 0;
    int from = -1;
    ParentKind edge = ParentKind::Natural;  // how the child is the ancestor's child
};

// The arrivals at one ancestor by the same number of generations, kind of
// line and family: they differ only in the way up.
struct ArrivalGroup {
    int up = 0;
    ParentKind kind = ParentKind::Natural;
    int family = 0;
    std::vector<int> arrivals;
};

struct Walk {
    std::vector<WalkState> states;
    std::vector<Arrival> arrivals;  // in the order reached
    std::unordered_map<int, std::vector<ArrivalGroup>> groupsAt;  // by ancestor
};

std::uint64_t stateKey(int person, int up, ParentKind kind, int passed) {
    return static_cast<std::uint64_t>(person) | static_cast<std::uint64_t>(up) << 16 |
           static_cast<std::uint64_t>(kind) << 32 | static_cast<std::uint64_t>(passed) << 34;
}

// Generation by generation up from `start` along every line, noting each
// arrival at a common ancestor (`commonMask`) and the first common ancestor
// each line passed before it. The start is an arrival itself when it is an
// ancestor of the other person.
Walk walkUp(ParentEdges& edges, int start, bool naturalOnly, std::uint8_t commonMask, const Marks& marks,
            int generations) {
    Walk walk;
    std::unordered_map<std::uint64_t, int> seen;
    std::set<std::array<int, 6>> arrived;
    const bool startCommon = marks.all(start, commonMask);
    walk.states.push_back({start, 0, ParentKind::Natural, startCommon ? start : 0});
    if (startCommon) walk.arrivals.push_back({start});
    for (std::size_t i = 0; i < walk.states.size(); ++i) {
        const WalkState from = walk.states[i];
        // No line without a loop is longer than the count of ancestors.
        if (from.up >= generations) continue;
        for (const ParentEdge& edge : edges.of(from.person)) {
            if (naturalOnly && edge.kind != ParentKind::Natural) continue;
            const ParentKind kind = from.kind == ParentKind::Natural ? edge.kind : from.kind;
            const int up = from.up + 1;
            const bool common = marks.all(edge.parent, commonMask);
            if (common && arrived.insert({edge.parent, up, static_cast<int>(kind), edge.family, from.passed,
                                          from.person}).second) {
                walk.arrivals.push_back(
                    {edge.parent, up, kind, edge.family, from.passed, from.person, static_cast<int>(i), edge.kind});
            }
            const int passed = from.passed != 0 ? from.passed : common ? edge.parent : 0;
            if (!seen.emplace(stateKey(edge.parent, up, kind, passed), 0).second) continue;
            walk.states.push_back({edge.parent, up, kind, passed, static_cast<int>(i), edge.kind});
        }
    }
    for (std::size_t k = 0; k < walk.arrivals.size(); ++k) {
        const Arrival& a = walk.arrivals[k];
        std::vector<ArrivalGroup>& groups = walk.groupsAt[a.ancestor];
        auto group = std::find_if(groups.begin(), groups.end(), [&a](const ArrivalGroup& g) {
            return g.up == a.up && g.kind == a.kind && g.family == a.family;
        });
        if (group == groups.end()) group = groups.insert(groups.end(), {a.up, a.kind, a.family, {}});
        group->arrivals.push_back(static_cast<int>(k));
    }
    return walk;
}

// A line through a nearer common ancestor on both sides (or through the
// same child of the ancestor, who is then such an ancestor or one of the
// two people) only repeats that nearer link.
bool hidden(const Arrival& a, const Arrival& b) {
    return (a.below != 0 && a.below == b.below) || (a.child != 0 && a.child == b.child);
}

const std::vector<ArrivalGroup>& groupsAt(const Walk& walk, int ancestor) {
    static const std::vector<ArrivalGroup> none;
    const auto found = walk.groupsAt.find(ancestor);
    return found == walk.groupsAt.end() ? none : found->second;
}

bool hasGroup(const std::vector<ArrivalGroup>& groups, const ArrivalGroup& like) {
    return std::any_of(groups.begin(), groups.end(), [&like](const ArrivalGroup& g) {
        return g.up == like.up && g.kind == like.kind && g.family == like.family;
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

LinkPath pathOf(const Walk& walk, const Arrival& arrival) {
    if (arrival.from < 0) return {{arrival.ancestor}};
    LinkPath path = pathUpTo(walk, arrival.from);
    path.push_back({arrival.ancestor, 0, PathMove::Up, arrival.edge});
    return path;
}

}  // namespace

struct BloodWalks {
    Walk first;
    Walk second;
};

namespace {

// Joins the arrivals of the two walks at each common ancestor.
void joinWalks(const Database& database, const std::shared_ptr<const BloodWalks>& walks, bool naturalPass,
               std::vector<BloodLink>& links, std::set<std::array<int, 7>>& listed) {
    const Walk& first = walks->first;
    const Walk& second = walks->second;
    std::set<int> joined;
    for (const Arrival& reached : first.arrivals) {
        const int ancestor = reached.ancestor;
        if (!joined.insert(ancestor).second || second.groupsAt.count(ancestor) == 0) continue;
        const std::vector<ArrivalGroup>& ofFirst = groupsAt(first, ancestor);
        const std::vector<ArrivalGroup>& ofSecond = groupsAt(second, ancestor);
        for (const ArrivalGroup& ga : ofFirst) {
            for (const ArrivalGroup& gb : ofSecond) {
                const bool natural = ga.kind == ParentKind::Natural && gb.kind == ParentKind::Natural;
                if (natural != naturalPass) continue;
                int a = -1;
                int b = -1;
                for (int i : ga.arrivals) {
                    for (int j : gb.arrivals) {
                        if (hidden(first.arrivals[static_cast<std::size_t>(i)],
                                   second.arrivals[static_cast<std::size_t>(j)])) {
                            continue;
                        }
                        a = i;
                        b = j;
                        break;
                    }
                    if (a >= 0) break;
                }
                if (a < 0) continue;

                BloodLink link;
                link.ancestors = {ancestor, 0};
                link.upFromFirst = ga.up;
                link.upFromSecond = gb.up;
                link.firstKind = ga.kind;
                link.secondKind = gb.kind;
                if (!link.direct()) {
                    const int husband = husbandOf(database, ga.family);
                    const int wife = wifeOf(database, ga.family);
                    const int other = ancestor == husband ? wife : husband;
                    if (ga.family != gb.family) {
                        link.half = true;
                    } else if (other != 0 && other != ancestor) {
                        if (hasGroup(groupsAt(first, other), ga) && hasGroup(groupsAt(second, other), gb)) {
                            if (ancestor != husband) continue;  // the husband's arrival lists the couple
                            link.ancestors = {husband, wife};
                        } else {
                            link.half = true;
                        }
                    }
                }
                const std::array<int, 7> key{link.ancestors[0], link.ancestors[1], link.upFromFirst,
                                             link.upFromSecond, link.half ? 1 : 0, static_cast<int>(link.firstKind),
                                             static_cast<int>(link.secondKind)};
                if (!listed.insert(key).second) continue;
                link.walks = walks;
                link.firstArrival = a;
                link.secondArrival = b;
                links.push_back(std::move(link));
            }
        }
    }
}

}  // namespace

LinkPath bloodLinkPath(const BloodLink& link) {
    if (!link.walks) return {};
    const Walk& first = link.walks->first;
    const Walk& second = link.walks->second;
    LinkPath path = joinedPaths(pathOf(first, first.arrivals[static_cast<std::size_t>(link.firstArrival)]),
                                reversedPath(pathOf(second, second.arrivals[static_cast<std::size_t>(link.secondArrival)])));
    if (link.couple()) path[static_cast<std::size_t>(link.upFromFirst)].partner = link.ancestors[1];
    return path;
}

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
        auto walks = std::make_shared<BloodWalks>();
        walks->first = walkUp(edges, first, true, naturalCommon, marks, naturalFirst);
        walks->second = walkUp(edges, second, true, naturalCommon, marks, naturalSecond);
        joinWalks(database, walks, true, links, listed);
    }

    if (marks.otherKinds) {
        const int anyFirst = markAncestors(edges, first, false, kAnyOfFirst, marks);
        const int anySecond = markAncestors(edges, second, false, kAnyOfSecond, marks);
        const std::uint8_t anyCommon = kAnyOfFirst | kAnyOfSecond;
        if (!shareAny(anyCommon)) return links;
        auto walks = std::make_shared<BloodWalks>();
        walks->first = walkUp(edges, first, false, anyCommon, marks, anyFirst);
        walks->second = walkUp(edges, second, false, anyCommon, marks, anySecond);
        joinWalks(database, walks, false, links, listed);
    }
    return links;
}

}  // namespace gorvane
