// What the selection form's buttons do to the tables and to `entrymode`,
// as plain functions: take the highlighted person, make a placeholder for an
// unknown name, record a partner assumed to exist, or make a placeholder and
// go on to type the person's details. The forms then finish the step on the
// screen as the outcome says.
#pragma once

#include "editing/entry_lines.h"
#include "editing/linking.h"
#include "editing/linking_state.h"
#include "database/tables.h"

namespace gorvane {

// Which finishing step the forms run after a selection.
enum class SelectionFinish { None, NewPartner, NewChild, Amend };

struct SelectionOutcome {
    SelectionFinish finish = SelectionFinish::None;
    int person = 0;  // the chosen, created or assumed (0) person: `currentperson`
    int family = 0;  // the family made, added to or amended
    // A placeholder made now that goes into the background lists at once
    // (a person typed in afterwards joins them on "O.K." instead).
    bool addToLists = false;
    LinkRefusal refusal = LinkRefusal::None;
};

// Who the selection form lists for the mode.
SelectionKind selectionKindFor(EntryMode mode);

// `familyOnForm`: the family the family form shows (for a new child).
SelectionOutcome takeHighlightedPerson(Database& db, LinkingState& linking, int person, int familyOnForm);
SelectionOutcome nameUnknown(Database& db, LinkingState& linking, int familyOnForm);
SelectionOutcome assumedToExist(Database& db, LinkingState& linking);
// "... NOT listed - enter person's details now": the mode moves to its "2"
// step and a placeholder is made as for an unknown name.
SelectionOutcome enterDetailsNow(Database& db, LinkingState& linking, int familyOnForm);

}  // namespace gorvane
