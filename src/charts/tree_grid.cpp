#include "charts/tree_grid.h"

namespace gorvane {

namespace {

void addFlags(TreeCell& cell, int flags) { cell.flags = static_cast<int16_t>(cell.flags | flags); }

// A partner with no children below, or a middle child with no family of its
// own, may close up to an empty cell on its left.
bool slides(const TreeCell& cell) {
    if (cell.partner()) return !cell.has(ChildrenBelow);
    if (cell.empty()) return false;
    return cell.has(NotFirstChild) && cell.has(MoreSiblings) && !cell.has(ChildrenBelow) && !cell.has(SpouseFollows);
}

}  // namespace

void finishGrid(TreeGrid& grid) {
    for (int c = 2; c <= grid.columns; ++c) {
        for (int g = 1; g <= grid.generations; ++g) {
            TreeCell& cell = grid.at(g, c);
            TreeCell& left = grid.at(g, c - 1);
            if (slides(cell) && left.empty() && left.flags == 0) {
                left = cell;
                cell = TreeCell{};
            }
        }
    }
    // Marks added to a cell are seen when that cell is examined next, so a
    // link runs on through empty cells up to the next partner or sibling.
    for (int c = 1; c < grid.columns; ++c) {
        for (int g = 1; g <= grid.generations; ++g) {
            const TreeCell& cell = grid.at(g, c);
            TreeCell& right = grid.at(g, c + 1);
            if (cell.has(SpouseFollows) && !right.partner()) addFlags(right, PartnerNode | SpouseFollows);
            if (cell.has(MoreSiblings) && !right.has(NotFirstChild)) addFlags(right, NotFirstChild | MoreSiblings);
        }
    }
}

}  // namespace gorvane
