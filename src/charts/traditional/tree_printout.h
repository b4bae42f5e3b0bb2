// The traditional tree on paper: the title on the first page, the grid's
// columns spread over as many pages side by side as needed, every cell with
// its sibling bar, drop lines, marriage sign, name and a box of details, and
// a footer on every page. The printout yields to the window system before
// every cell and stops when its cancel token says so (Cancel Print).
//
// Contract: draws only through the DrawingSurface; asks only through the
// Prompter. The document is begun here (after the title is known) and ended
// here, except when Cancel Print has already discarded it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "interfaces/cancel_token.h"
#include "interfaces/drawing_surface.h"
#include "charts/traditional/tree_grid.h"
#include "charts/traditional/tree_print_geometry.h"
#include "database/tables.h"
#include "files/options/params.h"
#include "interfaces/prompter.h"

namespace gorvane {

struct TreePrintContext {
    const Database& db;
    const Params& params;
    Prompter& prompter;
    DrawingSurface& surface;
    CancelToken* cancel;                        // Cancel Print; may be null
    std::string today;                          // today's date in the medium date form
    std::function<void(bool)> showCancelPrint;  // the "Cancel Print" button; may be empty
    std::function<void()> finished;             // the print is over, whatever its end; may be empty
    // Set by the print: the religious/foreign name font the printer lacked.
    // The names were left out from then on; the options are not changed.
    std::optional<std::string> missingFont;
    int subject = 0;  // the tree's subject (the modern look marks its box)
};

enum class PrintOutcome {
    Printed,    // the document was ended
    Stopped,    // a check, a No or an empty title: nothing printed
    Cancelled,  // Cancel Print discarded the job part way
    Failed,     // the printer could not start or went wrong
};

// Prints the finished grid (after the width check and the title). `height`
// comes from the height check made before the walk.
PrintOutcome printTreeGrid(TreePrintContext& context, const TreeGrid& grid, const TreeHeight& height, int subject);

// One cell (generation g, page position with centre x); used by printTreeGrid.
struct CellGeometry {
    double x = 0;           // column centre
    double top = 0;         // T: row top, where the sibling bar lies
    double textTop = 0;     // Y: first text line
    double column = 0;      // W
    double boxHeight = 0;   // H
    double lineHeight = 0;  // height of "MMM" in the names size
    bool lastGeneration = false;
};

// The colours a cell is drawn in and what its name line carries.
struct TreeCellStyle {
    int titles = 0;                   // lines and marks
    int main = 0;                     // text
    int highlight = 0;                // a highlighted individual's text
    bool underlineHighlight = false;  // printing all in black marks a highlight by underlining
    bool showIds = false;             // " [ID]" after the name
};

// The printout's style: options 16 and 21 to 24.
TreeCellStyle printedCellStyle(const Params& params);

// What a cell is drawn with: the printout and the tree on the screen share it.
struct TreeCellContext {
    const Database& db;
    const Params& params;
    DrawingSurface& surface;
    TreeCellStyle style;
    // Where a printout notes a religious/foreign name font the surface
    // lacks; once noted, later cells leave those names out. May be null.
    std::optional<std::string>* missingFont = nullptr;
};

// Draws one cell: sibling bar, drop lines, marriage sign, the name and the
// box of details below it. `highlighted`: the individual is drawn in the
// highlight style.
void drawTreeCell(const TreeCellContext& context, const TreeCell& cell, const CellGeometry& geometry,
                  bool highlighted);

// One printed cell, highlighted as the individual's tag says.
void printTreeCell(TreePrintContext& context, const TreeCell& cell, const CellGeometry& geometry);

}  // namespace gorvane
