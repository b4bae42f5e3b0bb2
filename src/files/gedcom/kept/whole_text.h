// The whole text a file gave a field the tables keep cut to its width
// (forenames 20, surname 25, dates 20 characters): a save writes the whole
// text back while the field is unchanged, and a form shows it on hover so
// the user knows it is kept.
#pragma once

#include <string>

#include "database/kept/line_owner.h"
#include "database/tables.h"

namespace gorvane {

// The file's text for the person's or the family's field when it is longer
// than what the field holds, and the field is still as it was read; ""
// otherwise. `field` is one of Forenames, Surname, Birthdate, Deathdate
// (a person) or Marriagedate (a family).
std::string wholeFileText(const Database& db, int id, KeptField field);
std::string wholeFamilyFileText(const Database& db, int f, KeptField field);

// What a form says of such a text on hover ("" for none).
std::string wholeTextHover(std::string_view whole);

}  // namespace gorvane
