// The laid-out traditional tree: G generations x C columns of cells, each
// holding the five values of the node placed there (all 0 when empty), and
// the finishing pass that slides loose cells left and marks the empty cells
// a marriage link or a sibling bar runs through.
#pragma once

#include <cstdint>
#include <vector>

#include "charts/traditional/tree_nodes.h"

namespace gorvane {

// Eight bytes: the grid of a large tree holds tens of thousands of cells.
struct TreeCell {
    int16_t id = 0;
    int16_t family = 0;
    int16_t flags = 0;
    int8_t male = 0;
    int8_t marriagenumber = 0;  // at most 9 marriages

    bool has(int16_t flag) const { return (flags & flag) != 0; }
    bool empty() const { return id == 0; }
    // A partner placed here (not a link mark running through an empty cell).
    bool partner() const { return id != 0 && has(PartnerNode); }
    // A real individual of the tables (not empty, not a stand-in partner).
    bool person() const { return id > 0; }
};

struct TreeGrid {
    int generations = 0;  // G
    int columns = 0;      // C
    std::vector<TreeCell> cells;  // use at(): the order inside is the grid's own

    void resize(int g, int c) {
        generations = g;
        columns = c;
        cells.assign(static_cast<std::size_t>(g) * static_cast<std::size_t>(c), TreeCell{});
    }
    // Generation g 1..G, column c 1..C.
    TreeCell& at(int g, int c) { return cells[index(g, c)]; }
    const TreeCell& at(int g, int c) const { return cells[index(g, c)]; }

private:
    // Column by column: the layout and the printout both walk down columns.
    std::size_t index(int g, int c) const {
        return static_cast<std::size_t>(c - 1) * static_cast<std::size_t>(generations) + static_cast<std::size_t>(g - 1);
    }
};

// Sliding, then the connector marks.
void finishGrid(TreeGrid& grid);

}  // namespace gorvane
