// Readable views of a laid-out tree for assertions.
#pragma once

#include <string>
#include <vector>

#include "charts/traditional/traditional_tree.h"
#include "charts/traditional/tree_walk.h"
#include "database/text.h"

namespace gorvane::test {

// One string per generation: "column:forenames" for every occupied cell.
inline std::vector<std::string> placedNames(const Database& db, const TreeGrid& grid) {
    // One string per generation, kept even when empty, so index g-1 always holds generation g.
    std::vector<std::string> rows;
    for (int g = 1; g <= grid.generations; ++g) {
        std::string row;
        for (int c = 1; c <= grid.columns; ++c) {
            const TreeCell& cell = grid.at(g, c);
            if (cell.empty()) continue;
            if (!row.empty()) row += ' ';
            // An occupied cell without a person, such as a link-only gap, shows as "?".
            row += std::to_string(c) + ":" +
                   (cell.person() ? std::string(trim(db.person(cell.id).forenames)) : std::string("?"));
        }
        rows.push_back(row);
    }
    return rows;
}

// The walk's nodes as "forenames/flags" in order.
inline std::vector<std::string> walkedNodes(const Database& db, const TreeNodes& nodes) {
    std::vector<std::string> out;
    for (const TreeNode& n : nodes) {
        out.push_back((n.id > 0 ? std::string(trim(db.person(n.id).forenames)) : std::string("?")) + "/" +
                      std::to_string(n.flags));
    }
    return out;
}

inline BuiltTree build(const Database& db, const Params& params, int subject) {
    // A fresh WalkState for every call means no walk state carries over between builds in one
    // test; option 11 supplies the generation limit.
    WalkState walk;
    return buildTraditionalTree(db, params, subject, maxGenerationsOption(params.num(11)), walk);
}

}  // namespace gorvane::test
