/*
 * Builds an ancestor table: position 1 holds the person, and position n's parent family gives its
 * husband at 2n and wife at 2n + 1. Empty slots stay 0. find returns a position holding an ID, and
 * generationOf gives a position's depth by halving.
 */
#include "search/relationship/ancestor_table.h"

#include "database/family_links.h"

namespace gorvane {

int AncestorTable::find(int id, int last) const {
    if (id == 0) return 0;
    const int end = last < size() ? last : size();
    for (int p = 1; p <= end; ++p) {
        if (ids[static_cast<std::size_t>(p)] == id) return p;
    }
    return 0;
}

void buildAncestorTable(const Database& database, int person, int positions, AncestorTable& table) {
    table.ids.assign(static_cast<std::size_t>(positions + 1), 0);
    table.ids[1] = person;
    // For 15 positions this is 7, whose parents fill 14 and 15; for 14 it is 6, because position
    // 7's mother would need slot 15.
    const int lastWithParents = (positions + 1) / 2 - 1;
    for (int n = 1; n <= lastWithParents; ++n) {
        const int id = table.ids[static_cast<std::size_t>(n)];
        if (id == 0) continue;
        const int f = parentFamilyOf(database, id);
        if (f == 0) continue;
        table.ids[static_cast<std::size_t>(2 * n)] = husbandOf(database, f);
        table.ids[static_cast<std::size_t>(2 * n + 1)] = wifeOf(database, f);
    }
}

// Halving counts generations: 5 becomes 2 and then 1, giving 2 (a grandparent).
int generationOf(int position) {
    int g = 0;
    while (position >= 2) {
        position /= 2;
        ++g;
    }
    return g;
}

}  // namespace gorvane
