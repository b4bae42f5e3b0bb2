// The `pickmode` codes: which command waits for a name click. The main
// window routes a click by the code; charts and commands name their code here
// so that no two places define the same number.
#pragma once

namespace gorvane {

// The `pickmode` codes: the command waiting for a name click.
enum PickCode : int {
    kPickNone = 0,
    kPickLastGroupStep = 20,  // family group builder: 1..20
    kPickPrintTree = 21,
    kPickPrintAncestry = 24,
    kPickShowAncestry = 25,
    kPickShowCompact = 26,
    kPickPrintCompact = 27,
    kPickShowTree = 29,
    kPickBranchFromOne = 31,
    kPickBranchKeepIds = 32,
    kPickBranchesFromOne = 33,
    kPickBranchesKeepIds = 34,
    kPickLastBranch = 36,
    kPickAppend = 44,
    kPickRelationshipFirst = 51,
    kPickRelationshipSecond = 52,
    kPickAllRelationshipsFirst = 53,
    kPickAllRelationshipsSecond = 54,
    kPickCompactedSave = -1,
    // Set for one call while the data-entry forms hand over to each other;
    // from kPickFormsFirst on, the forms' "O.K." saves without closing.
    kPickFormsFirst = 90,
    kPickFamilyToIndividual = 96,
    kPickMarriageToFamily = 97,
    kPickShowParents = 98,
    kPickSingleChild = 99,
};

}  // namespace gorvane
