#include "charts/compact/compact_text.h"

#include "charts/compact/compact_walk.h"
#include "database/text.h"

namespace gorvane {

bool compactSurnameShown(const Individual& person, int level, const WalkState& walk, const Params& params) {
    if (level <= 1 || params.num(slot::kShowRepeatedSurnames) == 1) return true;
    return compactSurnameKey(person) != walk.level(level - 1).familysurname;
}

bool marriageNumberShown(int spouseindex, int spouseCount) { return !(spouseindex == 1 && spouseCount == 1); }

bool marriageDateShown(const Family& family, const Params& params) {
    return params.num(slot::kShowMarriageDates) == 1 && datePresent(family.marriagedate);
}

std::string marriageDatePart(const Family& family, const Params& params) {
    if (!marriageDateShown(family, params)) return " ";
    const std::string date(trim(family.marriagedate));
    if (params.text(slot::kMarriageSymbol) == "m") return " " + date + " ";
    return " m " + date + " ";
}

std::string compactScreenDates(const Individual& person, const Params& params) {
    if (params.num(slot::kShowLifeDates) != 1) return {};
    if (datePresent(person.birthdate)) {
        std::string text = std::string(trim(person.birthdate)) + "-";
        if (datePresent(person.deathdate)) text += std::string(trim(person.deathdate));
        return text;
    }
    if (datePresent(person.deathdate)) return "d " + std::string(trim(person.deathdate));
    return {};
}

std::string compactTagMark(const Individual& person) {
    switch (person.tagflags & (kTagHighlight | kTagHideDescendants)) {
        case kTagHighlight: return " **** ";
        case kTagHighlight | kTagHideDescendants: return " ****> ";
        case kTagHideDescendants: return " > ";
        default: return {};
    }
}

}  // namespace gorvane
