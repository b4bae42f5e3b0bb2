// The traditional tree in the modern look: the grid and its geometry as the
// classic drawing has them, each person a box filled by sex and marked with
// its sign, partners joined by a line with the marriage symbol, and the line
// to the children leaving from the middle of that marriage line, so that it
// joins the children to both parents. The subject's box is gold.
//
// Zoomed out beyond reading (ChartDetail), the boxes show initials, then
// nothing but their shape.
#pragma once

#include "charts/chart/chart.h"
#include "charts/traditional/tree_drawing.h"
#include "charts/traditional/tree_grid.h"
#include "database/tables.h"
#include "files/options/params.h"
#include "interfaces/drawing_surface.h"

namespace gorvane {

// A cell's box, in units.
struct TreeBox {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};
TreeBox modernTreeBox(const CellGeometry& cell);

// Draws one cell: its lines, then its box over them (in the names font the
// surface has). The printout draws cell by cell in this look.
void drawModernTreeCell(const Database& db, const Params& params, DrawingSurface& surface, const TreeCell& cell,
                        const CellGeometry& geometry, int subject, ChartDetail detail);

// Draws the cells of `range` (in the names font the surface has).
void drawModernTreeCells(const Database& db, const Params& params, DrawingSurface& surface, const TreeGrid& grid,
                         const TreeDrawingGeometry& geometry, const TreeCellRange& range, int subject,
                         ChartDetail detail);

}  // namespace gorvane
