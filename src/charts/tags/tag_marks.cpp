/*
 * Flips and clears the two tagflags bits, and edits a compact-chart line's highlight mark as text.
 */
#include "charts/tags/tag_marks.h"

#include <algorithm>

#include "database/text.h"

namespace gorvane {

// XOR flips only this bit and leaves the other marker as it was.
void toggleHighlight(Individual& person) { person.tagflags = static_cast<int16_t>(person.tagflags ^ kTagHighlight); }

void toggleHideDescendants(Individual& person) {
    person.tagflags = static_cast<int16_t>(person.tagflags ^ kTagHideDescendants);
}

int removeAllTags(Database& db, TagKind kind) {
    const int16_t bit = kind == TagKind::Highlight ? kTagHighlight : kTagHideDescendants;
    int removed = 0;
    // The loop stops at the smaller of maxindividual and the table's bound, so a larger
    // maxindividual never reads past the table.
    const int last = std::min<int>(db.maxindividual, db.individualBound());
    for (int id = 1; id <= last; ++id) {
        Individual& p = db.person(id);
        if ((p.tagflags & bit) == 0) continue;
        // The bit is known to be set here, so subtracting it clears it.
        p.tagflags = static_cast<int16_t>(p.tagflags - bit);
        ++removed;
    }
    return removed;
}

std::string compactLineAfterHighlight(std::string_view line) {
    const bool endsInArrow = !trim(line).empty() && trim(line).back() == '>';
    if (const std::size_t p = line.find("****"); p != std::string_view::npos) {
        return std::string(line.substr(0, p)) + (endsInArrow ? ">" : "");
    }
    if (!endsInArrow) return std::string(line) + " ****";
    // The line is cut at its first '>', which may come before the final one.
    return std::string(line.substr(0, line.find('>'))) + "****>";
}

}  // namespace gorvane
