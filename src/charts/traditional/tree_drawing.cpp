/*
 * Lays the tree grid out as fixed-size boxes on one surface and draws a chosen range of them.
 * measureTreeDrawing fixes a column width and a row height from the names font and the tree
 * options. cell, cellAt and cellsIn convert between grid places and surface positions using those
 * sizes and the margins. drawTreeCells sets the names font again, then hands each non-blank cell
 * in the range to drawTreeCell with its geometry and highlight.
 */
#include "charts/traditional/tree_drawing.h"

#include <algorithm>
#include <cmath>

#include "charts/traditional/tree_print_geometry.h"
#include "interfaces/palette.h"

namespace gorvane {

namespace {

int floorOf(double v) { return static_cast<int>(std::floor(v)); }

}  // namespace

// Columns are centred on their box: with left 2 and column 30, column 3 centres at 2 + 2.5 * 30 =
// 77. Text starts two lines below the row top, under the sibling bar and the drop that the cell
// code draws there.
CellGeometry TreeDrawingGeometry::cell(int generation, int column) const {
    CellGeometry g;
    g.x = left + (column - 0.5) * this->column;
    g.top = top + (generation - 1) * boxHeight;
    g.textTop = g.top + 2 * lineHeight;
    g.column = this->column;
    g.boxHeight = boxHeight;
    g.lineHeight = lineHeight;
    g.lastGeneration = generation == generations;
    return g;
}

// Points in the margins, past the last column or past the last generation give the invalid place.
// With left 2 and column 30, x = 40 is column floor(38 / 30) + 1 = 2.
TreeCellPlace TreeDrawingGeometry::cellAt(double x, double y) const {
    if (column <= 0 || boxHeight <= 0 || x < left || y < top) return {};
    const int c = floorOf((x - left) / column) + 1;
    const int g = floorOf((y - top) / boxHeight) + 1;
    if (c > columns || g > generations) return {};
    return {g, c};
}

// Because the result is clamped to the grid, a rectangle wholly outside it gives last < first,
// which is an empty range.
TreeCellRange TreeDrawingGeometry::cellsIn(double x1, double y1, double x2, double y2) const {
    TreeCellRange range;
    if (column <= 0 || boxHeight <= 0) return range;
    range.firstColumn = std::max(1, floorOf((x1 - left) / column) + 1);
    range.lastColumn = std::min(columns, floorOf((x2 - left) / column) + 1);
    range.firstGeneration = std::max(1, floorOf((y1 - top) / boxHeight) + 1);
    range.lastGeneration = std::min(generations, floorOf((y2 - top) / boxHeight) + 1);
    return range;
}

TreeDrawingGeometry measureTreeDrawing(DrawingSurface& surface, const Params& params, const TreeGrid& grid) {
    TreeDrawingGeometry g;
    g.generations = grid.generations;
    g.columns = grid.columns;
    surface.setFontSize(nameFontSize(params));
    surface.setBold(false);
    surface.setItalic(false);
    g.lineHeight = surface.textHeight("MMM");
    g.boxHeight = treeBoxHeight(g.lineHeight, params);
    // A column too narrow for a name would be a fault of option 82 alone;
    // the names then overlap rather than vanish.
    g.column = std::max(treeNameWidth(surface, params, 1) + kTreeNameRoom, 2 * kTreeNameRoom);
    // However the height adjustment lowers treeBoxHeight, a box is never shorter than one line.
    g.boxHeight = std::max(g.boxHeight, g.lineHeight);
    g.left = kTreeDrawingMarginX;
    g.top = kTreeDrawingMarginY;
    return g;
}

TreeCellStyle screenCellStyle(const Params& params) {
    TreeCellStyle style = printedCellStyle(params);
    style.highlight = kLightBlue;
    style.underlineHighlight = false;
    style.showIds = true;
    return style;
}

void drawTreeCells(const TreeCellContext& context, const TreeGrid& grid, const TreeDrawingGeometry& geometry,
                   const TreeCellRange& range, const std::function<bool(int generation, int column)>& highlighted) {
    DrawingSurface& s = context.surface;
    s.setFontSize(nameFontSize(context.params));
    s.setBold(false);
    s.setItalic(false);
    s.setUnderline(false);
    s.setLineStyle(LineStyle::Solid);
    const Database& db = context.db;
    for (int c = std::max(1, range.firstColumn); c <= std::min(grid.columns, range.lastColumn); ++c) {
        for (int g = std::max(1, range.firstGeneration); g <= std::min(grid.generations, range.lastGeneration); ++g) {
            const TreeCell& cell = grid.at(g, c);
            // An empty cell that has flags still draws the marriage link or sibling bar that
            // finishGrid marked through it.
            if (cell.empty() && cell.flags == 0) continue;
            bool lit = false;
            if (highlighted) {
                lit = highlighted(g, c);
            } else if (cell.person() && cell.id <= db.individualBound()) {
                lit = db.person(cell.id).highlighted();
            }
            drawTreeCell(context, cell, geometry.cell(g, c), lit);
        }
    }
}

}  // namespace gorvane
