// The traditional tree drawn whole on one surface, without pages: the tree
// on the screen. Every cell is drawn by the printout's own cell code, with
// the details the tree options choose; the layout is the grid's, each
// column one printed name wide (with room, so that a name of that width
// stays on one line) and each row one printed box high, with a margin on
// every side. Only the cells asked for are drawn, so that a large tree
// costs only what is visible.
//
// Contract: measures and draws only through the DrawingSurface; the chart
// font (option 5) is the caller's to set before measuring.
#pragma once

#include <functional>

#include "charts/traditional/tree_grid.h"
#include "charts/traditional/tree_printout.h"
#include "files/options/params.h"
#include "interfaces/drawing_surface.h"

namespace gorvane {

// The margin around the drawn tree, in units (1/6 inch each way).
inline constexpr double kTreeDrawingMarginX = 2;
inline constexpr double kTreeDrawingMarginY = 1;
// Room left beside a name of the printout's sample width: the printout
// breaks a name onto two lines when it is wider than the column less this.
inline constexpr double kTreeNameRoom = 5;

struct TreeCellPlace {
    int generation = 0;  // 0: no cell
    int column = 0;
    bool valid() const { return generation > 0; }
};

// Generations and columns, first to last; empty when last < first.
struct TreeCellRange {
    int firstGeneration = 1;
    int lastGeneration = 0;
    int firstColumn = 1;
    int lastColumn = 0;
    bool empty() const { return lastGeneration < firstGeneration || lastColumn < firstColumn; }
};

struct TreeDrawingGeometry {
    int generations = 0;
    int columns = 0;
    double left = 0;        // left edge of column 1
    double top = 0;         // row top of generation 1
    double column = 0;      // W
    double boxHeight = 0;   // H
    double lineHeight = 0;  // height of "MMM" in the names size

    // The whole drawing, margins included.
    double width() const { return 2 * left + columns * column; }
    double height() const { return 2 * top + generations * boxHeight; }
    CellGeometry cell(int generation, int column) const;
    // The cell whose box holds the point.
    TreeCellPlace cellAt(double x, double y) const;
    // The cells a rectangle touches, within the grid.
    TreeCellRange cellsIn(double x1, double y1, double x2, double y2) const;
};

// Measures in the names font size (left set on the surface).
TreeDrawingGeometry measureTreeDrawing(DrawingSurface& surface, const Params& params, const TreeGrid& grid);

// The screen's style: the printout's colours, IDs always shown, and a
// highlighted individual in light blue.
TreeCellStyle screenCellStyle(const Params& params);

// Draws the cells of `range`. `highlighted` says whether the individual of
// cell (generation, column) shows highlighted; empty: as the tags say.
void drawTreeCells(const TreeCellContext& context, const TreeGrid& grid, const TreeDrawingGeometry& geometry,
                   const TreeCellRange& range, const std::function<bool(int generation, int column)>& highlighted);

}  // namespace gorvane
