// What the printed listings share: the colours and font sizes that page
// setup chose, the footer of the last page, the ID as a number prints, and
// which individuals a listing includes.
#pragma once

#include <string>
#include <string_view>

#include "database/tables.h"
#include "files/options/params.h"
#include "interfaces/drawing_surface.h"

namespace gorvane {

// Colours of a printout: all black unless page setup chose colours.
struct PrintoutColours {
    int title = 0;      // titles, headings and lines
    int text = 0;       // labels and values
    int highlight = 0;  // the highlighted name
};
PrintoutColours printoutColours(const Params& params);

// The font sizes of a listing: title T, name line H, body B.
struct PrintoutSizes {
    double title = 14;
    double name = 18;
    double body = 10;
};
// T = whole part of (title + names) / 2 when above 8, else 14; H = the title
// size when 9 or more, else 18; B = the names size when 8 or more, else 10.
PrintoutSizes printoutSizes(const Params& params);

// The page-setup font, when one is chosen, for the text printed next. A
// font the printer refuses is skipped: the printer's own font stays.
void useChartFont(DrawingSurface& surface, const Params& params);

// The page footer of a listing: its two lines 6 rows above the bottom
// margin, in the title colour.
void printListingFooter(DrawingSurface& surface, const Params& params, const Database& db, std::string_view today);

// A number as printed: one leading blank for the sign, one trailing blank.
std::string printedNumber(int n);

// Whether a listing includes the individual: the forenames field (20
// characters) followed by the surname, trimmed at both ends, is longer than
// 3 characters, so placeholders such as "?" are left out.
bool hasListableName(const Individual& person);

// The ID an alphabetic-list line names, when it is a person of the tables.
int listedId(const Database& db, std::string_view alphabeticLine);

}  // namespace gorvane
