// The walk that collects a branch: from a root person down through every
// spouse family and every child, depth first, taking in each family met and
// the partner in it. People and families are kept in the order the walk
// first met them, which is the order "number ID from 1" writes them in.
//
// The walk goes at most 24 levels deep (the root is level 1): the children
// of a family at level 24 are not followed.
#pragma once

#include <cstdint>
#include <vector>

#include "database/tables.h"

namespace gorvane {

constexpr int kBranchLevels = 24;

struct BranchSelection {
    std::vector<int> people;    // IDs in branch order
    std::vector<int> families;  // family numbers in branch order
    std::vector<int> personPositions;  // per ID: position in `people` (from 1), 0 = not in the branch
    std::vector<int> familyPositions;  // per family number, likewise
    // Per ID: the shallowest level from which the person's families were
    // walked to the end (0 = never); a walk from that level or deeper
    // would meet nobody new.
    std::vector<int8_t> walkedFrom;

    void clear();
    bool empty() const { return people.empty(); }
    bool hasPerson(int id) const;
    bool hasFamily(int family) const;
};

// Adds the branch descended from `root` (further roots add to what is
// there; a person reached twice is listed once).
void addBranchRoot(const Database& database, BranchSelection& selection, int root);

}  // namespace gorvane
