#include "charts/traditional/tree_grid.h"

#include <algorithm>
#include <vector>

namespace gorvane {

namespace {

// A partner with no children below, or a middle child with no family of its
// own, may close up to an empty cell on its left.
bool slides(const TreeCell& cell) {
    if (cell.partner()) return !cell.has(ChildrenBelow);
    if (cell.empty()) return false;
    return cell.has(NotFirstChild) && cell.has(MoreSiblings) && !cell.has(ChildrenBelow) && !cell.has(SpouseFollows);
}

// The marks a cell takes from the finished cell on its left: a marriage
// link runs on up to the next partner, a sibling bar up to the next sibling.
void addMarks(TreeCell& cell, int previous) {
    int flags = cell.flags;
    if ((previous & SpouseFollows) && !cell.partner()) flags |= PartnerNode | SpouseFollows;
    if ((previous & MoreSiblings) && !(flags & NotFirstChild)) flags |= NotFirstChild | MoreSiblings;
    cell.flags = static_cast<int16_t>(flags);
}

}  // namespace

// Sliding must be complete before the marks: a cell takes its marks from the
// finished cell on its left. Along one generation, cell c - 1 is finished
// once cell c has had its chance to slide into it, so both passes run
// together, one column apart. Generations do not affect each other; the
// columns are taken in blocks, every generation in turn, so that a large
// grid is walked through the cache once.
void finishGrid(TreeGrid& grid) {
    const int G = grid.generations;
    const int C = grid.columns;
    if (C < 2 || G < 1) return;
    constexpr int kBlock = 256;
    std::vector<int> previous(static_cast<std::size_t>(G) + 1, 0);  // final flags of the column before
    for (int start = 2; start <= C; start += kBlock) {
        const int stop = std::min(C, start + kBlock - 1);
        for (int g = 1; g <= G; ++g) {
            int& before = previous[static_cast<std::size_t>(g)];
            for (int c = start; c <= stop; ++c) {
                TreeCell& cell = grid.at(g, c);
                TreeCell& left = grid.at(g, c - 1);
                if (!cell.empty() && left.empty() && left.flags == 0 && slides(cell)) {
                    left = cell;
                    cell = TreeCell{};
                }
                // Column c - 1 is finished now: its marks come from column c - 2.
                if (c - 1 > 1) addMarks(left, before);
                before = left.flags;
            }
        }
    }
    for (int g = 1; g <= G; ++g) addMarks(grid.at(g, C), previous[static_cast<std::size_t>(g)]);
}

}  // namespace gorvane
