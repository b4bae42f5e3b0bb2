#include "charts/tree_grid.h"

namespace gorvane {

namespace {

// A partner with no children below, or a middle child with no family of its
// own, may close up to an empty cell on its left.
bool slides(const TreeCell& cell) {
    if (cell.partner()) return !cell.has(ChildrenBelow);
    if (cell.empty()) return false;
    return cell.has(NotFirstChild) && cell.has(MoreSiblings) && !cell.has(ChildrenBelow) && !cell.has(SpouseFollows);
}

}  // namespace

// Both passes act along one generation at a time, column by column; a
// generation's result does not depend on the others, so each is finished in
// turn with the flags of the cell to the left kept at hand.
void finishGrid(TreeGrid& grid) {
    if (grid.columns < 2 || grid.generations < 1) return;
    for (int g = 1; g <= grid.generations; ++g) {
        for (int c = 2; c <= grid.columns; ++c) {
            TreeCell& cell = grid.at(g, c);
            if (cell.empty()) continue;
            TreeCell& left = grid.at(g, c - 1);
            if (left.empty() && left.flags == 0 && slides(cell)) {
                left = cell;
                cell = TreeCell{};
            }
        }
        // Marks added to a cell count when the next cell is examined, so a
        // link runs on through empty cells up to the next partner, and a
        // sibling bar up to the next sibling.
        int previous = grid.at(g, 1).flags;
        for (int c = 2; c <= grid.columns; ++c) {
            TreeCell& cell = grid.at(g, c);
            int flags = cell.flags;
            if ((previous & SpouseFollows) && !cell.partner()) flags |= PartnerNode | SpouseFollows;
            if ((previous & MoreSiblings) && !(flags & NotFirstChild)) flags |= NotFirstChild | MoreSiblings;
            cell.flags = static_cast<int16_t>(flags);
            previous = flags;
        }
    }
}

}  // namespace gorvane
