// The compact descendants chart as the screen shows it: lines of text for
// the main window's compact-chart list, the first of them empty. Every
// descendant has a line "|- name [ID] dates", indented six characters a
// generation behind connector marks ("| " while further children of that
// level follow, "." while further marriages do); each marriage a line with
// the marriage symbol and the partner; with notes on, a note line after a
// person's line. A click on a line picks the ID in its brackets.
#pragma once

#include <string>
#include <vector>

#include "charts/walk/walk_state.h"
#include "database/tables.h"
#include "files/options/params.h"

namespace gorvane {

// The lines of the chart of `subject` (0 or an ID outside the table: none).
// Works in the caller's WalkState; the per-level surnames are cleared after.
std::vector<std::string> compactScreenLines(const Database& db, const Params& params, int subject, WalkState& walk);

}  // namespace gorvane
