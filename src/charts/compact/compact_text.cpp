/*
 * Implements the text rules the compact screen lines and printout share. CompactTextOptions::from
 * reads the options once per chart, and each helper then decides one piece of text from a person
 * or family with those options: whether a surname shows, the marriage number, the marriage date
 * part, the screen dates and the tag mark.
 */
#include "charts/compact/compact_text.h"

#include "charts/compact/compact_walk.h"
#include "database/text.h"
#include "files/dates/gedcom_date.h"

namespace gorvane {

CompactTextOptions CompactTextOptions::from(const Params& params) {
    CompactTextOptions o;
    o.repeatedSurnames = params.on(slot::kShowRepeatedSurnames);
    o.lifeDates = params.on(slot::kShowLifeDates);
    o.marriageDates = params.on(slot::kShowMarriageDates);
    o.notes = params.on(slot::kShowNotes);
    o.symbol = params.text(slot::kMarriageSymbol);
    return o;
}

bool compactSurnameShown(const Individual& person, int level, const WalkState& walk, const CompactTextOptions& options) {
    if (level <= 1 || options.repeatedSurnames) return true;
    std::string_view name = trimRight(person.surname);
    std::string cut;
    // Long surnames are first cut to kSurnameWidth, then compared with the familysurname of the
    // level above.
    if (name.size() > kSurnameWidth) {
        cut = cutToWidth(name, kSurnameWidth);
        name = cut;
    }
    return name != walk.level(level - 1).familysurname;
}

// E.g. spouse 1 of 1 hides the number, while spouse 1 of 2 shows it.
bool marriageNumberShown(int spouseindex, int spouseCount) { return !(spouseindex == 1 && spouseCount == 1); }

bool marriageDateShown(const Family& family, const CompactTextOptions& options) {
    return options.marriageDates && datePresent(family.marriagedate);
}

std::string marriageDatePart(const Family& family, const CompactTextOptions& options) {
    if (!marriageDateShown(family, options)) return " ";
    const std::string date = shownDate(family.marriagedate);
    // With the symbol already "m", the date is not prefixed by a second "m".
    if (options.symbol == "m") return " " + date + " ";
    return " m " + date + " ";
}

std::string compactScreenDates(const Individual& person, const CompactTextOptions& options) {
    std::string text;
    appendScreenDates(text, person, options);
    return text;
}

void appendScreenDates(std::string& text, const Individual& person, const CompactTextOptions& options) {
    if (!options.lifeDates) return;
    // A birth without a death gives an open "birth-" range.
    if (datePresent(person.birthdate)) {
        text += shownDate(person.birthdate);
        text += '-';
        if (datePresent(person.deathdate)) text += shownDate(person.deathdate);
    } else if (datePresent(person.deathdate)) {
        text += "d ";
        text += shownDate(person.deathdate);
    }
}

std::string_view compactTagMark(const Individual& person) {
    // Only the highlight and hide-descendants bits are looked at; any other tag bits are ignored.
    switch (person.tagflags & (kTagHighlight | kTagHideDescendants)) {
        case kTagHighlight: return " **** ";
        case kTagHighlight | kTagHideDescendants: return " ****> ";
        case kTagHideDescendants: return " > ";
        default: return {};
    }
}

}  // namespace gorvane
