// The two tables of the ancestry chart. `ancestors` holds the subject and
// his or her ancestors in Ahnentafel numbering: position 1 is the subject,
// the father of position n is at 2n and the mother at 2n + 1, so generation
// g fills positions 2^g .. 2^(g+1) - 1, down to generation 6 (64..127).
// `ancestryrows` says which position is drawn on each of the chart's 127
// rows, so that every person sits halfway between his or her parents.
// Both tables are indexed 1..127 (index 0 and 128 are never used); 0 means
// an empty position.
#pragma once

#include <array>
#include <cstdint>

#include "database/tables.h"

namespace gorvane {

inline constexpr int kAncestryPositions = 127;
inline constexpr int kAncestryRows = 127;
inline constexpr int kDeepestAncestryGeneration = 6;

struct AncestryTables {
    std::array<int16_t, 129> ancestors{};
    std::array<int16_t, 129> ancestryrows{};

    void clear() { *this = AncestryTables{}; }
    int at(int position) const { return ancestors[static_cast<std::size_t>(position)]; }
    int positionOnRow(int row) const { return ancestryrows[static_cast<std::size_t>(row)]; }
};

// The generation g of position n (2^g <= n < 2^(g+1)): 0 for the subject,
// 1 for the parents, up to 6.
int ancestryGeneration(int position);

// The chart row of position n: (2 (n - 2^g) + 1) 2^(6 - g).
int ancestryRowOf(int position);

// Fills `ancestryrows` from the rule above.
void fillAncestryRows(AncestryTables& tables);

// Clears both tables, puts `subject` at position 1 and collects the
// ancestors of every filled position 1..63 through its parent family. A
// parent family, husband or wife that points outside the tables counts as
// absent. Fills the row table too.
void collectAncestors(const Database& db, int subject, AncestryTables& tables);

}  // namespace gorvane
