// The traditional family tree command routine: prepares, walks the
// subject's descendants, lays them out and shows the tree on the screen or
// prints it, as `output` says. Whatever the end, it calls `hooks.finished`
// (the window then stops waiting for a name).
//
// Contract: the screen grid, closing the display and the Cancel Print button
// belong to the window, reached through the hooks; everything the user is
// told or asked goes through the Prompter.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "interfaces/drawing_surface.h"
#include "charts/output/chart_memory.h"
#include "charts/traditional/tree_grid.h"
#include "charts/traditional/tree_nodes.h"
#include "charts/walk/walk_state.h"
#include "interfaces/cancel_token.h"
#include "interfaces/chart_output.h"
#include "database/tables.h"
#include "files/options/params.h"
#include "interfaces/prompter.h"

namespace gorvane {

struct TreeHooks {
    // Shows the finished tree on the screen (with "Close Tree" and "Print
    // Tree", the subject scrolled into view, "&Close Tree Display" enabled).
    std::function<void(const TreeGrid& grid, int subject)> showTree;
    // Closes the display (after the "has no descendants!" box).
    std::function<void()> closeDisplay;
    // Shows or hides the "Cancel Print" button.
    std::function<void(bool)> showCancelPrint;
    // Enables "&Close Tree Display" after a failure part way.
    std::function<void()> enableCloseDisplay;
    // The command is over (shown, printed, refused or failed): the window
    // stops waiting for a name. Called before any display is closed.
    std::function<void()> finished;
};

struct TreeRun {
    const Database& db;
    const Params& params;
    Prompter& prompter;
    WalkState& walk;
    ChartOutput output;
    TreeHooks hooks;
    // Printing only.
    DrawingSurface* printer = nullptr;
    CancelToken* cancel = nullptr;         // asked once per printed cell; may be null
    std::string today;                     // medium date for the footer
    std::optional<int> shownGenerations;   // generations of the tree grid on screen, when shown
    ChartMemory memory;                    // filled by the run
};

enum class TreeResult { Shown, Printed, NoDescendants, Stopped, Cancelled, Failed };

struct TreeOutcome {
    TreeResult result = TreeResult::Failed;
    TreeNodes nodes;
    TreeGrid grid;
    // The religious/foreign name font the printer lacked, when it did.
    std::optional<std::string> missingFont;
};

// The walk, layout and grid finishing alone, with M generations at most.
struct BuiltTree {
    TreeNodes nodes;
    TreeGrid grid;
    int deepest = 0;
    bool full = false;
};
BuiltTree buildTraditionalTree(const Database& db, const Params& params, int subject, int maxGenerations,
                               WalkState& walk);

TreeOutcome runTraditionalTree(TreeRun& run, int subject);

}  // namespace gorvane
