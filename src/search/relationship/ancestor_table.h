// Ahnentafel tables: position 1 is the person, the father of position n is
// at 2n and the mother at 2n + 1; 0 marks an empty position. The
// relationship finder keeps three of them: 1023 positions (ten generations)
// for each of the two people and 255 (eight) for a partner.
#pragma once

#include <vector>

#include "database/tables.h"

namespace gorvane {

constexpr int kPersonTablePositions = 1023;
constexpr int kSpouseTablePositions = 255;

struct AncestorTable {
    std::vector<int> ids;  // index = position; entry 0 unused

    int size() const { return ids.empty() ? 0 : static_cast<int>(ids.size()) - 1; }
    // The ID at a position, 0 when empty or beyond the table.
    int at(int position) const {
        return position > 0 && position <= size() ? ids[static_cast<std::size_t>(position)] : 0;
    }
    // The first position holding `id` among 1..last; 0 when none.
    int find(int id, int last) const;
};

// Builds the table of `positions` (2^k - 1) for `person`: parents are filled
// in from every position of the first k - 1 generations that is not empty.
void buildAncestorTable(const Database& database, int person, int positions, AncestorTable& table);

// The generation of a position: g with 2^g <= p < 2^(g + 1).
int generationOf(int position);

}  // namespace gorvane
