/*
 * Reads parent and spouse links from the person and family tables. Any ID or family number outside
 * 1..bound reads as 0 or is skipped, so no lookup indexes past a table. inPersonTable and
 * inFamilyTable guard every read, memberOf serves husbandOf and wifeOf, and spouseFamiliesOf feeds
 * shareSpouseFamily.
 */
#include "database/family_links.h"

#include <algorithm>

#include "database/text.h"

namespace gorvane {

namespace {

bool inPersonTable(const Database& database, int id) { return id > 0 && id <= database.individualBound(); }
bool inFamilyTable(const Database& database, int f) { return f > 0 && f <= database.familyBound(); }

// Gives 0 for a family outside the table, or for a slot holding 0 or an ID beyond the individual
// table.
int memberOf(const Database& database, int family, int slot) {
    if (!inFamilyTable(database, family)) return 0;
    const int id = database.family(family).members[static_cast<std::size_t>(slot)];
    return inPersonTable(database, id) ? id : 0;
}

}  // namespace

int parentFamilyOf(const Database& database, int person) {
    if (!inPersonTable(database, person)) return 0;
    const int f = database.person(person).parentfamily;
    return inFamilyTable(database, f) ? f : 0;
}

std::vector<int> spouseFamiliesOf(const Database& database, int person) {
    std::vector<int> families;
    if (!inPersonTable(database, person)) return families;
    const Individual& who = database.person(person);
    // Slots run from 1, so spousefamilies[0] is never read; a count of 0 or less gives an empty
    // list.
    const int count = std::min<int>(who.spousecount, kMaxSpouseFamilies);
    for (int slot = 1; slot <= count; ++slot) {
        const int f = who.spousefamilies[static_cast<std::size_t>(slot)];
        if (inFamilyTable(database, f)) families.push_back(f);
    }
    return families;
}

int husbandOf(const Database& database, int family) { return memberOf(database, family, kHusbandSlot); }
int wifeOf(const Database& database, int family) { return memberOf(database, family, kWifeSlot); }

int partnerIn(const Database& database, int family, int person) {
    // Anyone not worded male, including a person outside the table, gets the husband.
    return wordedMale(database, person) ? wifeOf(database, family) : husbandOf(database, family);
}

bool shareSpouseFamily(const Database& database, int a, int b) {
    const std::vector<int> ofB = spouseFamiliesOf(database, b);
    // Out-of-table families were already dropped, so two absent links never count as shared.
    for (int f : spouseFamiliesOf(database, a)) {
        if (std::find(ofB.begin(), ofB.end(), f) != ofB.end()) return true;
    }
    return false;
}

bool wordedMale(const Database& database, int person) {
    if (!inPersonTable(database, person)) return false;
    const std::string& sex = database.person(person).sex;
    return !sex.empty() && (sex[0] == 'M' || sex[0] == 'm');
}

std::string nameOf(const Database& database, int person) {
    if (!inPersonTable(database, person)) return {};
    const Individual& who = database.person(person);
    std::string name(trim(who.forenames));
    const std::string_view surname = trim(who.surname);
    // For example, forenames " Ann " and an empty surname give "Ann" with no trailing space.
    if (!name.empty() && !surname.empty()) name += ' ';
    name += surname;
    return name;
}

}  // namespace gorvane
