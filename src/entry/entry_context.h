// What the data-entry forms work on and what they ask of the main window.
// The forms never include the main window: the application hands them the
// program state by reference (EntryContext) and a few window services as
// functions (EntryHost).
#pragma once

#include <QRect>
#include <cstdint>
#include <functional>

#include "editing/linking_state.h"
#include "entry/form_handover.h"
#include "database/tables.h"
#include "editing/edit_history.h"
#include "files/options/entry_options.h"
#include "files/options/params.h"
#include "interfaces/font_service.h"
#include "interfaces/prompter.h"

namespace gorvane {

struct EntryContext {
    Database& database;
    Params& params;
    EntryOptions& entryoptions;
    LinkingState& linking;
    FormHandover& handover;
    int& currentperson;
    Prompter& prompter;
    FontService& fonts;
    // Every change the forms make goes in as one edit (EntrySession::beginEdit).
    EditHistory& history;
};

struct EntryHost {
    // Adds a person's lines to the ID-order and alphabetic lists and
    // refreshes the root list.
    std::function<void(int id)> addPersonToLists;
    std::function<void()> refreshRootList;
    // After an edit: the lists on the screen show the new state, that is the
    // lines of person `id` (0 when only links between people changed) and
    // the root list, where they are, whether shown or not.
    std::function<void(int id)> listsAfterEdit;
    // Before a new person is typed: no chart display, no pending pick, the
    // background lists showing.
    std::function<void()> prepareForNewPerson;
    // The main window's frame, to place the forms against.
    std::function<QRect()> windowGeometry;
    // Places the tutorial window (when it is open) at `left` with `width`.
    std::function<void(int left, int width)> placeTutorial;
};

}  // namespace gorvane
