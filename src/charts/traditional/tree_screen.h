// The screen texts of the traditional tree's cells: each cell as a few lines
// (sibling bar, drop line, name with ID, link marks) in black or, for a
// highlighted individual, light blue. A click on a cell of the tree on the
// screen picks the ID its text holds, and `gorvane-cli tree --text` prints
// them; the tree itself is drawn as on paper (tree_drawing.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "charts/traditional/tree_grid.h"
#include "database/tables.h"
#include "files/options/params.h"

namespace gorvane {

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

// The lines of one cell, and the same joined by "\n".
std::vector<std::string> screenCellLines(const Database& db, const Params& params, const TreeCell& cell);
std::string screenCellText(const Database& db, const Params& params, const TreeCell& cell);

// The subject's column in generation 1 (1 when it is not there).
int subjectColumnOf(const TreeGrid& grid, int subject);

ScreenTree screenTree(const Database& db, const Params& params, const TreeGrid& grid, int subject);

// The ID a click on a cell picks: the number after the first "[" when it is
// 1..maxindividual, else 0.
int idFromTreeCell(std::string_view text, int maxindividual);

}  // namespace gorvane
