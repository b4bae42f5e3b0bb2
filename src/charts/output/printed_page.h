// What every printout shares about its page: the margins in character units
// and the two footer lines.
//
// Printouts measure in characters: one unit across is 1/12 inch, one unit
// down 1/6 inch, so a margin in inches becomes units by 12 across and by 6
// down.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "files/options/params.h"
#include "interfaces/drawing_surface.h"

namespace gorvane {

struct PageGeometry {
    double left = 0;    // the left margin, in units across
    double top = 0;     // the top margin, in units down
    double right = 0;   // the right margin, in units across
    double bottom = 0;  // the bottom margin, in units down

    // Across between the side margins, down between the top and bottom margins.
    double usableWidth(const DrawingSurface& surface) const { return surface.pageWidth() - (left + right); }
    double usableHeight(const DrawingSurface& surface) const { return surface.pageHeight() - (top + bottom); }
    // The row where the bottom margin begins.
    double bottomEdge(const DrawingSurface& surface) const { return surface.pageHeight() - bottom; }
};

// The margins page setup chose.
PageGeometry pageGeometry(const Params& params);

// Where a footer starts: the charts print theirs 2 rows above the bottom
// margin, below their last row; the listings 6 rows above it.
inline constexpr double kChartFooterRows = 2;
inline constexpr double kListingFooterRows = 6;

struct PageFooter {
    std::string fileLine;     // the first line: "File ... updated ..." and what the printout adds
    int colour = 0;           // the colour of titles
    double x = 0;             // where both lines start
    std::optional<double> y;  // the first line's row; none: the row the printout has reached
};

// The footer's two lines in 8 points: the file line, then "Printed on " +
// today + " using " + the program and its version. The font size in force
// before is restored; the colour is left as the footer's.
void printPageFooter(DrawingSurface& surface, const PageFooter& footer, std::string_view today);

}  // namespace gorvane
