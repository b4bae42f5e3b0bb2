// Reading the links between people as the relationship finder, the family
// group builder and the branch walk need them. A link that points outside the tables
// (a family number beyond the family table, an ID beyond the individual
// table) counts as absent, as it does in the charts, and so does an assumed
// partner (partner slot 0): neither is a person.
#pragma once

#include <vector>

#include "database/tables.h"

namespace gorvane {

// The person's parent family, 0 when none or outside the table.
int parentFamilyOf(const Database& database, int person);

// The person's spouse families in list order (at most 9), leaving out
// empty slots and numbers outside the family table.
std::vector<int> spouseFamiliesOf(const Database& database, int person);

// The husband or wife of a family, 0 when the slot is empty (an assumed
// partner) or holds an ID outside the individual table.
int husbandOf(const Database& database, int family);
int wifeOf(const Database& database, int family);

// The partner of `person` in `family`: the wife when the person is male,
// otherwise the husband (0 as above).
int partnerIn(const Database& database, int family, int person);

// Whether two people share a spouse family.
bool shareSpouseFamily(const Database& database, int a, int b);

// The person counts as male when the first character of `sex`, upper-cased,
// is "M"; anyone else is worded as female.
bool wordedMale(const Database& database, int person);

// N(x): forenames and surname, each trimmed, with one space between them
// only when both are there ("Henry VIII", not "Henry VIII "); "" for a person
// with neither or for no person at all. Every message that names people
// joins their names here.
std::string nameOf(const Database& database, int person);

}  // namespace gorvane
