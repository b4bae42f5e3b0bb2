/*
 * Assigns each walked node a column and copies the nodes into the grid. placeColumns takes the
 * depth-first nodes from last to first, so a node's subtree is placed before the node itself. For
 * each level it keeps the highest column used, the column of the last child and the end of the
 * current subtree. gridFromNodes mirrors those right-counted columns, and layOutTree runs both and
 * then finishGrid.
 */
#include "charts/traditional/tree_layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace gorvane {

namespace {

int intOf(double v) { return static_cast<int>(std::floor(v)); }

}  // namespace

int placeColumns(TreeNodes& nodes, int deepest) {
    if (nodes.empty()) return 0;
    int levels = deepest;
    for (const TreeNode& n : nodes) levels = std::max<int>(levels, n.level);
    // Per level: the highest column used so far, the column of the last
    // child placed, and the last node of the subtree being placed.
    std::vector<int> top(static_cast<std::size_t>(levels + 2), 0);
    std::vector<int> lastchild(top.size(), 0);
    std::vector<std::size_t> subtreeend(top.size(), 0);
    auto at = [](auto& v, int l) -> auto& { return v[static_cast<std::size_t>(l)]; };

    const std::size_t last = nodes.size() - 1;
    for (std::size_t n = nodes.size(); n-- > 0;) {
        TreeNode& node = nodes[n];
        const int L = node.level;
        if (n == last) {
            node.column = 1;
            at(top, L) = 1;
            for (int k = 1; k <= L; ++k) at(subtreeend, k) = n;
        } else {
            const int prev = nodes[n + 1].level;
            if (L == prev) {
                node.column = static_cast<int16_t>(at(top, L) + 1);
                at(top, L) = node.column;
            } else if (L < prev) {
                const int a = at(top, L + 1);
                const int b = at(lastchild, L + 1);
                const int span = a - b;
                int column;
                if (L == 1 || span < 3) {
                    column = intOf(0.5 * (a + b));
                } else if (at(top, L) < intOf(0.35 * span) + b) {
                    column = intOf(0.35 * span) + b;
                } else if (at(top, L) < intOf(0.72 * span) + b) {
                    column = at(top, L) + 1;
                } else {
                    column = intOf(0.72 * span) + b;
                }
                node.column = static_cast<int16_t>(column);
                // The node and its subtree move out just far enough to clear the taken column, and
                // each level's highest column rises to match.
                if (at(top, L) >= column) {
                    const int shift = at(top, L) - column + 1;
                    for (std::size_t m = n; m <= at(subtreeend, L) && m < nodes.size(); ++m) {
                        TreeNode& moved = nodes[m];
                        moved.column = static_cast<int16_t>(moved.column + shift);
                        at(top, moved.level) = std::max<int>(at(top, moved.level), moved.column);
                    }
                }
                at(top, L) = node.column;
            } else {
                node.column = static_cast<int16_t>(at(top, L) + 1);
                at(top, L) = node.column;
                for (int k = prev; k <= L; ++k) at(subtreeend, k) = n;
            }
        }
        // The last child in walk order is placed first, so its column is the b that its parent
        // uses.
        if (node.has(NonRoot) && !node.has(MoreSiblings)) at(lastchild, L) = at(top, L);
    }
    return *std::max_element(top.begin(), top.end());
}

TreeGrid gridFromNodes(const TreeNodes& nodes, int deepest, int columns) {
    TreeGrid grid;
    grid.resize(deepest, columns);
    for (const TreeNode& n : nodes) {
        if (n.level < 1 || n.level > deepest || n.column < 1 || n.column > columns) continue;
        // With C = 5, node column 1 lands in grid column 5.
        TreeCell& cell = grid.at(n.level, columns + 1 - n.column);
        cell.id = n.id;
        cell.family = n.family;
        cell.flags = n.flags;
        cell.male = static_cast<int8_t>(n.male);
        cell.marriagenumber = static_cast<int8_t>(n.marriagenumber);
    }
    return grid;
}

TreeGrid layOutTree(TreeNodes& nodes, int deepest) {
    const int columns = placeColumns(nodes, deepest);
    TreeGrid grid = gridFromNodes(nodes, deepest, columns);
    finishGrid(grid);
    return grid;
}

}  // namespace gorvane
