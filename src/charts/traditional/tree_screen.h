// The traditional tree as the screen shows it: a text grid, one row per
// generation and one column per tree column, each cell a few centred lines
// (sibling bar, drop line, name with ID, link marks) in black or, for a
// highlighted individual, light blue. The grid widget only displays this.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "charts/traditional/tree_grid.h"
#include "database/tables.h"
#include "files/options/params.h"

namespace gorvane {

// Sizes, measured by the widget in the chart font at 8.5 points: every
// column as wide as the sample text, every row six lines of "MMM" high.
constexpr double kScreenTreeFontSize = 8.5;
constexpr std::string_view kScreenColumnSample = "----------------  ";
constexpr std::string_view kScreenRowSample = "MMM";
constexpr int kScreenRowLines = 6;

struct ScreenCell {
    std::string text;  // lines joined by "\n", aligned centre-top
    int colour = 0;    // palette index
};

struct ScreenTree {
    int generations = 0;
    int columns = 0;
    std::vector<ScreenCell> cells;  // generation-major
    int subjectColumn = 1;          // the subject's cell in row 1
    std::string fontName;           // option 5

    const ScreenCell& at(int g, int c) const {
        return cells[static_cast<std::size_t>(g - 1) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(c - 1)];
    }
};

// The lines of one cell.
std::vector<std::string> screenCellLines(const Database& db, const Params& params, const TreeCell& cell);

ScreenTree screenTree(const Database& db, const Params& params, const TreeGrid& grid, int subject);

// The ID a click on a cell picks: the number after the first "[" when it is
// 1..maxindividual, else 0.
int idFromTreeCell(std::string_view text, int maxindividual);

}  // namespace gorvane
