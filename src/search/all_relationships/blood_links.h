// Every link by descent between two people: one through each common
// ancestor that is not hidden behind a nearer one. Each person's ancestors
// are walked generation by generation along every line, to any depth. A
// link through an ancestor is hidden when both people's lines to it pass
// through the same nearer common ancestor (or the same child of it): it
// then only repeats that nearer link. A couple reached the same way from
// both people (through the same family) is one link; a common ancestor
// reached through two different families of theirs is a half relation.
//
// Natural parents give the blood links. Adopted, foster and step parents
// give links of their own kind, found by a second walk over every parent.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "database/tables.h"
#include "search/all_relationships/link_path.h"
#include "search/all_relationships/parent_families.h"

namespace gorvane {

// The two walks a link was found on; its path is read from them when asked for.
struct BloodWalks;

struct BloodLink {
    // The common ancestor, or a couple (husband first, then wife); for a
    // direct line, the ancestor, who is one of the two people.
    std::array<int, 2> ancestors{};
    int upFromFirst = 0;   // generations from the first person up to the ancestor
    int upFromSecond = 0;  // from the second
    bool half = false;     // through two different families of the ancestor
    // How each person's line runs: Natural, or the kind of its first link
    // that is not natural.
    ParentKind firstKind = ParentKind::Natural;
    ParentKind secondKind = ParentKind::Natural;
    std::shared_ptr<const BloodWalks> walks;
    int firstArrival = -1;   // where the first person's line reached the ancestor
    int secondArrival = -1;  // where the second person's line did

    bool direct() const { return upFromFirst == 0 || upFromSecond == 0; }
    bool couple() const { return ancestors[1] != 0; }
    bool natural() const { return firstKind == ParentKind::Natural && secondKind == ParentKind::Natural; }
};

// The people the link runs through, from the first person to the second.
LinkPath bloodLinkPath(const BloodLink& link);

// The links between `first` and `second` (two different people), blood
// links first, in the order the walks meet them.
std::vector<BloodLink> findBloodLinks(const Database& database, const ParentFamilies& parents, int first, int second);

}  // namespace gorvane
