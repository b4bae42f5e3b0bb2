// The text rules the compact chart's screen lines and printout share: which
// surnames show, the marriage number, the marriage date part, the screen's
// dates and tag marks.
#pragma once

#include <string>
#include <string_view>

#include "charts/walk/walk_state.h"
#include "database/tables.h"
#include "files/options/params.h"

namespace gorvane {

// The options the rules below read, read once per chart.
struct CompactTextOptions {
    bool repeatedSurnames = false;  // option 13 is 1
    bool lifeDates = true;          // option 17 is 1
    bool marriageDates = true;      // option 18 is 1
    bool notes = true;              // option 20 is 1
    std::string symbol = "m";       // option 27

    static CompactTextOptions from(const Params& params);
};

// A descendant's surname is left out when it equals the `familysurname` of
// the level above (case counts, trailing blanks do not) and option 13 is not
// 1. The subject (level 1) always shows it.
bool compactSurnameShown(const Individual& person, int level, const WalkState& walk, const CompactTextOptions& options);

// Shown after the marriage symbol unless this is the first and only marriage.
bool marriageNumberShown(int spouseindex, int spouseCount);

// " " + date + " " when the symbol is exactly "m", else " m " + date + " ",
// for a present marriage date with option 18 on; otherwise " ".
std::string marriageDatePart(const Family& family, const CompactTextOptions& options);
// Whether the part above holds a date.
bool marriageDateShown(const Family& family, const CompactTextOptions& options);

// Screen dates with option 17 on: birth + "-" (+ death), else "d " + death,
// else empty; empty with option 17 off. Places never show on the screen.
std::string compactScreenDates(const Individual& person, const CompactTextOptions& options);
void appendScreenDates(std::string& text, const Individual& person, const CompactTextOptions& options);

// " **** " (highlight), " ****> " (highlight and hide), " > " (hide), or "".
std::string_view compactTagMark(const Individual& person);

}  // namespace gorvane
