/*
 * Builds the text shown for a person in the ancestry chart and the bitmap's file name: life dates,
 * the foreign name and alias trimmed at both ends, and the name as forenames then surname.
 */
#include "charts/ancestry/ancestry_entry.h"

#include "database/text.h"
#include "files/dates/gedcom_date.h"

namespace gorvane {

std::string ancestryDateText(const Individual& person) {
    const bool birth = datePresent(person.birthdate);
    const bool death = datePresent(person.deathdate);
    const std::string b = shownDate(person.birthdate);
    const std::string d = shownDate(person.deathdate);
    // Both dates give "birth-death" and a birth alone gives "birth-" left open. A death alone
    // gives "d " and the date; neither gives empty text.
    if (birth && death) return b + "-" + d;
    if (birth) return b + "-";
    if (death) return "d " + d;
    return {};
}

std::string trimmedForeignName(const Individual& person) { return std::string(trim(person.foreignname)); }

std::string trimmedAlias(const Individual& person) { return std::string(trim(person.alias)); }

std::string ancestryName(const Individual& person) {
    // Only trailing spaces are trimmed, and the space between is always added, so an empty name
    // becomes a single space.
    return std::string(trimRight(person.forenames)) + " " + std::string(trimRight(person.surname));
}

}  // namespace gorvane
