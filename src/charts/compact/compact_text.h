// The text rules the compact chart's screen lines and printout share: which
// surnames show, the marriage number, the marriage date part, the screen's
// dates and tag marks.
#pragma once

#include <string>

#include "charts/walk/walk_state.h"
#include "database/tables.h"
#include "files/options/params.h"

namespace gorvane {

// A descendant's surname is left out when it equals the `familysurname` of
// the level above (case counts, trailing blanks do not) and option 13 is not
// 1. The subject (level 1) always shows it.
bool compactSurnameShown(const Individual& person, int level, const WalkState& walk, const Params& params);

// Shown after the marriage symbol unless this is the first and only marriage.
bool marriageNumberShown(int spouseindex, int spouseCount);

// " " + date + " " when the symbol is exactly "m", else " m " + date + " ",
// for a present marriage date with option 18 on; otherwise " ".
std::string marriageDatePart(const Family& family, const Params& params);
// Whether the part above holds a date.
bool marriageDateShown(const Family& family, const Params& params);

// Screen dates with option 17 on: birth + "-" (+ death), else "d " + death,
// else empty; empty with option 17 off. Places never show on the screen.
std::string compactScreenDates(const Individual& person, const Params& params);

// " **** " (highlight), " ****> " (highlight and hide), " > " (hide), or "".
std::string compactTagMark(const Individual& person);

}  // namespace gorvane
