// The page checks of the traditional tree printout: how many generations
// fit one page high (asked before the walk, so the walk can stop there) and
// how many names fit across (after the layout, so the pages wide are known).
// Both measure on the printer's surface in its current font.
#pragma once

#include <optional>
#include <string>

#include "interfaces/drawing_surface.h"
#include "files/options/params.h"
#include "interfaces/prompter.h"

namespace gorvane {

// The font sizes the printouts use: the title size (18 when below 9) and the
// names size (10 when below 7).
double titleFontSize(const Params& params);
double nameFontSize(const Params& params);

struct TreeHeight {
    double usable = 0;      // U
    double firstRow = 0;    // Y0: top of the first generation row
    double lineHeight = 0;  // L: height of "MMM" in the names size
    double boxHeight = 0;   // H: one generation's row
    int perPage = 0;        // P: generations per page
};

struct TreeWidth {
    double usable = 0;     // Wp
    double nameWidth = 0;  // W0
    int perPage = 0;       // N: names per page
    double column = 0;     // W: column width
    int pagesWide = 0;
};

// H for names of line height L: one line per detail the options choose.
double treeBoxHeight(double lineHeight, const Params& params);
// W0, one printed name's width in the surface's current font: the sample
// name, `ids` times the width of "[999]" (option 16's value on paper), and
// more room when places are shown.
double treeNameWidth(DrawingSurface& surface, const Params& params, double ids);

// Measures (sets the names font size, leaves the surface in it).
TreeHeight measureTreeHeight(DrawingSurface& surface, const Params& params);
TreeWidth measureTreeWidth(DrawingSurface& surface, const Params& params, int columns);

enum class CheckOutcome { Go, Stop };

// The page height check before the walk: may stop the print (after the
// message or a No) or lower `maxGenerations` to what fits. `shownGenerations`
// is the number of generations in the tree grid on screen, when it is shown.
// On Stop the prompt line has been written; the caller ends the command.
CheckOutcome checkTreeHeight(const TreeHeight& height, std::optional<int> shownGenerations, int& maxGenerations,
                             Prompter& prompter);

// The width check after the layout: may stop the print; on Stop the prompt
// line has been written.
CheckOutcome checkTreeWidth(const TreeWidth& width, Prompter& prompter);

}  // namespace gorvane
