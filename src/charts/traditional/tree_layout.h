// Column placement of the walked nodes and their transfer into the grid.
//
// Columns are counted from the right while placing: the nodes are taken from
// the last to the first, each couple is centred over its children (the
// midpoint for up to three columns and at the top level, else the 35 % and
// 72 % rules), and a place already taken pushes the node and its whole
// subtree further out. The grid then reads left to right in walk order.
#pragma once

#include "charts/traditional/tree_grid.h"
#include "charts/traditional/tree_nodes.h"

namespace gorvane {

// Sets every node's `column`; returns C, the number of columns.
int placeColumns(TreeNodes& nodes, int deepest);

// The grid of G = deepest generations and C columns with every node in cell
// (level, C + 1 - column); not yet finished.
TreeGrid gridFromNodes(const TreeNodes& nodes, int deepest, int columns);

// placeColumns, gridFromNodes and finishGrid together.
TreeGrid layOutTree(TreeNodes& nodes, int deepest);

}  // namespace gorvane
