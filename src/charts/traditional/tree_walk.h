// The descendant walk of the traditional family tree: from the subject
// through every spouse family and its children, depth first, producing one
// node per descendant and per partner with the flags the layout needs.
//
// Contract: reads the tables only; works in the caller's WalkState (the
// stack is used from level 1, `familyvisits` is zeroed first). IDs and
// family numbers outside the tables are treated as absent, so damaged links
// never index past a table.
#pragma once

#include "charts/traditional/tree_nodes.h"
#include "charts/walk/walk_state.h"
#include "database/tables.h"

namespace gorvane {

// 16-bit columns and node numbers bound the tree's size.
constexpr int kMaxTreeNodes = 32767;

struct WalkOptions {
    int maxGenerations = 10;      // M: no level below this is walked
    bool repeatBranches = false;  // option 81: walk a family again when reached twice
};

struct WalkResult {
    TreeNodes nodes;
    int deepest = 0;    // D: the deepest level that has children in it
    bool full = false;  // the walk stopped at kMaxTreeNodes
};

// M from option 11: its value when greater than 2, else 10.
int maxGenerationsOption(double option11);

WalkResult walkDescendants(const Database& db, int subject, const WalkOptions& options, WalkState& state);

}  // namespace gorvane
