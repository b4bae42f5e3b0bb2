// The two markers an individual can carry (`tagflags`): highlight (bit
// value 2), which makes the person stand out on printouts and displays, and
// hide descendants (bit value 1), which stops the descendants charts below
// the person. Toggling a marker does not mark the data as changed.
#pragma once

#include <string>
#include <string_view>

#include "database/tables.h"

namespace gorvane {

void toggleHighlight(Individual& person);
void toggleHideDescendants(Individual& person);

enum class TagKind { Highlight, HideDescendants };

// Clears one kind of marker from everybody 1..maxindividual; answers how
// many people carried it.
int removeAllTags(Database& db, TagKind kind);

// A compact-chart line after its person's highlight was toggled, worked on
// the line's text as it was when clicked: a line holding "****" loses it
// (keeping a final ">"), a line ending in ">" gets "****>" in place of its
// ">", any other line gets " ****" appended.
std::string compactLineAfterHighlight(std::string_view line);

}  // namespace gorvane
