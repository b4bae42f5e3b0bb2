// The program-wide state of one run: the tables, the options, the list
// state and the pick-mode state. The application owns one AppState and
// hands it to the main window; tests make a fresh one per test.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "charts/output/chart_memory.h"
#include "database/tables.h"
#include "editing/edit_history.h"
#include "editing/linking_state.h"
#include "entry/form_handover.h"
#include "files/commands/dialog_folders.h"
#include "files/dates/date_normaliser.h"
#include "files/dates/today.h"
#include "files/options/entry_options.h"
#include "files/options/params.h"
#include "listings/list_state.h"
#include "mainwindow/pick_mode.h"

namespace gorvane {

// The subjects remembered for the toolbar's double-click re-display and for
// re-printing; cleared by a new file and by an open.
struct RedisplayMemories {
    int lastdescendantscreen = 0;  // last traditional tree or compact chart shown
    int lastdescendantprint = 0;   // last one printed
    int lastancestryscreen = 0;
    int lastancestryprint = 0;
    int lastfirstperson = 0;  // first person of the last relationship search

    void clear() { *this = RedisplayMemories{}; }
};

struct AppState {
    Database database;
    // The edits of the session, for Undo and Redo.
    EditHistory history;
    Params params;
    EntryOptions entryoptions;
    DateOrder dateorder = DateOrder::DayFirst;
    // Today's date as saved files carry it ("12-Jan-99"): the clock's,
    // unless a test fixes it.
    std::function<std::string()> today = todayMediumDate;
    // The background lists' state; `currentlist` lives here.
    ListState lists;
    // Where the file dialogs start: beside the file in memory.
    DialogFolders folders;

    // The command waiting for a name click.
    PickMode pickmode = PickMode::None;
    // The family group builder's step while `pickmode` is FamilyGroup: 1
    // waits for the first partner, 2 for the second, 3 + k for child k + 1.
    int16_t groupstep = 0;
    // Set while one data-entry form hands over to the other.
    FormHandover formhandover = FormHandover::None;
    // The individual picked by the last name click.
    int currentperson = 0;
    // The subject of the chart now on screen.
    int screensubject = 0;
    RedisplayMemories memories;
    // The linking step between the data-entry forms and the family they show.
    LinkingState linking;
    // A print is running and yields to the window system between items:
    // only Cancel Print and commands that change neither the tables nor the
    // walk may act meanwhile (MainWindow::setPrintRunning).
    bool printrunning = false;
    // Members of the family group being built by clicks (slots 1..20).
    std::array<int16_t, 21> groupmembers{};
};

// Keeps what a chart run left: its subject on the screen, and in `last` the
// subject for the toolbar's double click.
inline void keepChartMemory(AppState& state, const ChartMemory& memory, int& last) {
    if (memory.screensubject > 0) state.screensubject = memory.screensubject;
    if (memory.remembered > 0) last = memory.remembered;
}

}  // namespace gorvane
