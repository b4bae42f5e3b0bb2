// The compact descendants chart command routine: makes the chart of the
// subject on the screen as lines of the compact-chart list, or prints it, as
// `output` says. Whatever the end, it calls `hooks.finished`.
//
// Contract: the compact-chart list, its buttons and "Cancel Print" belong to
// the window, reached through the hooks; everything the user is told or
// asked goes through the Prompter; a print asks the CancelToken whether to
// go on.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "charts/output/chart_memory.h"
#include "charts/walk/walk_state.h"
#include "database/tables.h"
#include "files/options/params.h"
#include "interfaces/cancel_token.h"
#include "interfaces/chart_output.h"
#include "interfaces/drawing_surface.h"
#include "interfaces/prompter.h"

namespace gorvane {

struct CompactHooks {
    // Before the walk: hide the other lists, the chart buttons, the chart
    // picture and the text box; empty the compact-chart list, set its font
    // (option 5, when set) and show it.
    std::function<void()> prepareList;
    // The finished lines: into the list, with "Close Chart", "Print Chart"
    // and "Save as Text File" shown and "&Close Tree Display" enabled.
    std::function<void(const std::vector<std::string>&)> showLines;
    // Shows or hides the "Cancel Print" button.
    std::function<void(bool)> showCancelPrint;
    // Enables "&Close Tree Display" after a failure part way.
    std::function<void()> enableCloseDisplay;
    // The command is over, whatever its end: the window stops waiting for a name.
    std::function<void()> finished;
};

struct CompactRun {
    const Database& db;
    const Params& params;
    Prompter& prompter;
    WalkState& walk;
    ChartOutput output;
    CompactHooks hooks;
    // Printing only.
    DrawingSurface* printer = nullptr;
    CancelToken* cancel = nullptr;
    std::string today;               // medium date for the closing lines
    std::optional<int> shownLines;   // lines of the compact-chart list, while it is visible
    ChartMemory memory;              // filled by the run
};

enum class CompactResult { Shown, Printed, Stopped, Cancelled, Failed };

struct CompactOutcome {
    CompactResult result = CompactResult::Failed;
    std::vector<std::string> lines;  // the screen lines
    // The religious/foreign name font the printer lacked, when it did.
    std::optional<std::string> missingFont;
};

CompactOutcome runCompactChart(CompactRun& run, int subject);

}  // namespace gorvane
