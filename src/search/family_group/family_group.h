// The family group builder: people already in the database are linked into
// a new family by clicks - the two partners, then the children in order -
// and "Complete". After a confirmation the family is written into the
// tables, both ways (the family's members, and each member's spouse or
// parent family), and the family form is opened on it.
//
// `step` is the builder's step counter: 1 waits for the first partner, 2 for the
// second, 3 + k for child k + 1; picks are taken while it is 1 to 19, so a
// group holds two partners and at most 17 children. `groupmembers`[1] and
// [2] are the partners, [3] onwards the children.
//
// Everything the user sees goes through the prompter and the hooks; the
// window supplies the buttons, the status line, its Cancel command and the
// family form. Each call returns whether the group has ended (step 0), and
// the family it made or showed.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "database/tables.h"
#include "interfaces/prompter.h"

namespace gorvane {

enum class GroupButton { Undo, Complete, Cancel };

struct FamilyGroupHooks {
    std::function<void(GroupButton, bool shown)> showButton;
    std::function<void()> clearStatus;
    // The Cancel button's command; when empty, cancelFamilyGroup().
    std::function<void()> cancel;
    // Opens the family form on a family; when empty, nothing opens.
    std::function<void(int family)> openFamilyForm;
};

using GroupMembers = std::array<int16_t, 21>;  // slots 1..20

struct FamilyGroupRun {
    Database& database;
    GroupMembers& groupmembers;
    int16_t& step;
    Prompter& prompter;
    FamilyGroupHooks hooks;
    int family = 0;  // the family the form was opened on during this call
};

struct FamilyGroupResult {
    bool ended = false;  // the step counter is back at 0: no more picks
    int family = 0;      // the family made, or the existing one shown; 0 when none
};

// The start of "Make &Family Group" once the window is ready: step 1, an
// empty group, the first prompt and the Cancel button.
FamilyGroupResult startFamilyGroup(FamilyGroupRun& run);

// A name click while `step` is 1 to 19 (others are ignored).
FamilyGroupResult familyGroupPick(FamilyGroupRun& run, int person);

// "Undo": takes back the last pick.
FamilyGroupResult familyGroupUndo(FamilyGroupRun& run);

// "Complete": asks for confirmation, writes the family, opens the form.
FamilyGroupResult familyGroupComplete(FamilyGroupRun& run);

// The Cancel button's command for a family group: step 0, the group
// emptied, its prompt, the three buttons hidden.
FamilyGroupResult cancelFamilyGroup(FamilyGroupRun& run);

}  // namespace gorvane
