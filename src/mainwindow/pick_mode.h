// The window's pick state: which command waits for a name click. The window
// routes a click by it; the core never sees it (a command hands the core the
// people picked and gets its answer back).
#pragma once

#include <cstdint>

namespace gorvane {

enum class PickMode : int16_t {
    None = 0,
    FamilyGroup = 1,  // the builder's own step counter is AppState::groupstep
    PrintTree = 21,
    PrintFan = 23,
    PrintAncestry = 24,
    ShowAncestry = 25,
    ShowCompact = 26,
    PrintCompact = 27,
    ShowFan = 28,
    ShowTree = 29,
    BranchFromOne = 31,
    BranchKeepIds = 32,
    BranchesFromOne = 33,
    BranchesKeepIds = 34,
    // A multiple-branch save with one root or more, waiting for "Complete".
    BranchesFromOneRooted = 35,
    BranchesKeepIdsRooted = 36,
    Append = 44,
    RelationshipFirst = 51,
    RelationshipSecond = 52,
    AllRelationshipsFirst = 53,
    AllRelationshipsSecond = 54,
    CompactedSave = -1,
};

// A pick mode as the number the pick router's ranges are read by.
constexpr int pickCode(PickMode mode) { return static_cast<int>(mode); }

// No pick, the family group builder and the compacted save, as against the
// commands numbered after them: Cancel and Complete word their status and
// their prompt by it.
constexpr bool isGroupOrNone(PickMode mode) { return pickCode(mode) <= pickCode(PickMode::FamilyGroup); }

}  // namespace gorvane
