/*
 * Fills the ancestry chart's two tables. collectAncestors walks the Ahnentafel positions in rising
 * order, so a person's parents are looked up only once that person's own position has been filled,
 * and it finishes by having fillAncestryRows map every chart row to its position through
 * ancestryRowOf and ancestryGeneration.
 */
#include "charts/ancestry/ancestry_tables.h"

namespace gorvane {

namespace {

bool inIndividuals(const Database& db, int id) { return id > 0 && id <= db.individualBound(); }
bool inFamilies(const Database& db, int f) { return f > 0 && f <= db.familyBound(); }

}  // namespace

// Counts how many doublings fit: for position 5, 5 >= 2 and 5 >= 4 but not 5 >= 8, so g = 2.
// Position 0 or below gives 0.
int ancestryGeneration(int position) {
    int g = 0;
    while (position >= (2 << g)) ++g;
    return g;
}

int ancestryRowOf(int position) {
    const int g = ancestryGeneration(position);
    // Position 5 (g = 2) lands on row (2·1 + 1)·16 = 48; the subject (position 1) lands on row 64,
    // the middle of 127; positions 64..127 land on the odd rows 1..127. Each row is an odd number
    // times a power of two in exactly one way, so all 127 rows get exactly one position.
    return (2 * (position - (1 << g)) + 1) * (1 << (kDeepestAncestryGeneration - g));
}

void fillAncestryRows(AncestryTables& tables) {
    for (int n = 1; n <= kAncestryPositions; ++n) {
        tables.ancestryrows[static_cast<std::size_t>(ancestryRowOf(n))] = static_cast<int16_t>(n);
    }
}

void collectAncestors(const Database& db, int subject, AncestryTables& tables) {
    // Always from empty tables: a chart drawn again for another subject
    // must not keep ancestors of the previous one where this one has none.
    tables.clear();
    if (inIndividuals(db, subject)) tables.ancestors[1] = static_cast<int16_t>(subject);
    // Stops at 63 because the parents of 63 are 126 and 127, the last positions the tables hold.
    for (int i = 1; i <= 63; ++i) {
        const int id = tables.at(i);
        if (!inIndividuals(db, id)) continue;
        const int f = db.person(id).parentfamily;
        if (!inFamilies(db, f)) continue;
        const Family& family = db.family(f);
        if (inIndividuals(db, family.husband())) tables.ancestors[static_cast<std::size_t>(2 * i)] = family.husband();
        if (inIndividuals(db, family.wife())) tables.ancestors[static_cast<std::size_t>(2 * i + 1)] = family.wife();
    }
    fillAncestryRows(tables);
}

}  // namespace gorvane
