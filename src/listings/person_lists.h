// Building the three background lists: the ID-order list, the alphabetic
// list and the root list. Each build walks every ID (or family) once and
// returns the lines in the order the list control shows them; the caller
// puts them into its list controls.
//
// A person list may overflow (more than kListCapacity lines). The builds
// then switch to the large-file partitions and ask for a range through the
// prompter, as the program does for very large files; the partition stays
// on in the ListState until the next new file or open.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/tables.h"
#include "interfaces/prompter.h"
#include "listings/list_state.h"

namespace gorvane {

// Prompt lines of the list commands.
constexpr std::string_view kListCommandPrompt = "List of identification numbers ....  ";
constexpr std::string_view kListClickPrompt = "Click on an individual or ... select from the menu or toolbar";

// The ID-order list: every ID 1..maxindividual, or the chosen ID range once
// the ID partition is on. Sets currentlist and writes the click prompt.
// Returns nothing when the build failed (it then ends silently).
std::optional<std::vector<std::string>> buildIdOrderList(const Database& db, ListState& state, Prompter& prompter);

// The alphabetic list, sorted as the list control sorts, holding only the
// chosen letter range while an alphabetic partition is on. Sets currentlist.
// Returns nothing when the build failed; the prompt line then says why.
std::optional<std::vector<std::string>> buildAlphabeticList(const Database& db, ListState& state,
                                                            Prompter& prompter);

// After the individual form could not add its line to a full alphabetic
// list: switch to the large partition (unless one is on) and rebuild.
std::optional<std::vector<std::string>> rebuildAlphabeticListAfterOverflow(const Database& db, ListState& state,
                                                                           Prompter& prompter);

// Whether a person list holding `lines` lines can take one more.
inline bool listHasRoom(std::size_t lines) { return lines < kListCapacity; }

// The root list, sorted: the heading and one line per family whose partners
// have no parent family and which has children; empty unless maxfamily is
// above 1.
std::vector<std::string> buildRootList(const Database& db);

}  // namespace gorvane
