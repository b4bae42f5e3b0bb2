// Turning a name click into an individual ID: from the start of an
// ID-order line, from character 36 of an alphabetic line, after the first
// "[" of a root-list line, compact-chart line or tree-grid cell, or the ID
// placed on an ancestry name label.
#pragma once

#include "database/tables.h"
#include "mainwindow/window_extensions.h"

namespace gorvane {

// The accepted ID of a click, or 0 when the click picks nobody (a heading
// line, a cell without a bracketed number, an ID outside 1..maxindividual,
// or a bracketed source while no file is in memory).
int pickedId(const NameClick& click, const Database& database, bool dataCommandsEnabled);

}  // namespace gorvane
