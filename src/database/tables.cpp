/*
 * Implements the record helpers and the growth and numbering of the tables. The setters store
 * texts cut to fixed character widths. Tables grow by fixed steps of 200 people or 100 families,
 * and the counters hand out the next number, growing a table just before that number would reach
 * its bound.
 */
#include "database/tables.h"

#include "database/text.h"

namespace gorvane {

void Individual::setForenames(std::string_view text) { forenames = cutToWidth(text, kForenamesWidth); }
void Individual::setSurname(std::string_view text) { surname = cutToWidth(text, kSurnameWidth); }
void Individual::setBirthdate(std::string_view text) { birthdate = cutToWidth(text, kDateWidth); }
void Individual::setDeathdate(std::string_view text) { deathdate = cutToWidth(text, kDateWidth); }

bool Individual::hasNameOrLink() const {
    // A name of blanks alone does not count.
    if (!trim(forenames).empty() || !trim(surname).empty() || parentfamily != 0) return true;
    // A spouse slot holding 0 (a FAMS line whose number could not be read) is no link.
    for (int k = 1; k <= spousecount && k <= kMaxSpouseFamilies; ++k) {
        if (spousefamilies[static_cast<std::size_t>(k)] != 0) return true;
    }
    return false;
}

void Family::setMarriagedate(std::string_view text) { marriagedate = cutToWidth(text, kDateWidth); }

// A substring test, so a note with "divorced" or "Div." anywhere in it counts as a divorce.
bool Family::divorced() const { return containsNoCase(familynote, "DIV"); }

TextSlab& Database::textSlab() {
    return texts.get();
}

void Database::createEmpty(int16_t firstMaxIndividual, int16_t firstMaxFamily) {
    // Sizes 801 and 401 hold IDs up to 800 and families up to 400, plus the unused slot 0.
    individuals.assign(kFirstIndividualBound + 1, Individual{});
    families.assign(kFirstFamilyBound + 1, Family{});
    maxindividual = firstMaxIndividual;
    maxfamily = firstMaxFamily;
    // Reset only after every record has been replaced, since the old records' fields could hold
    // texts from the old slab.
    texts.reset();  // no field holds a text of the old slab now
    kept.clear();
}

void Database::growIndividuals() { individuals.resize(individuals.size() + kIndividualGrowth); }
void Database::growFamilies() { families.resize(families.size() + kFamilyGrowth); }

bool Database::makeRoomForIndividual(int n) {
    if (n < 0 || n > kHighestNumber) return false;
    // One step only: with the bound at 800, n = 1000 grows the table to bound 1000 and succeeds,
    // while n = 1001 grows it but still returns false.
    if (n >= individualBound()) growIndividuals();
    return n <= individualBound();
}

bool Database::makeRoomForFamily(int n) {
    if (n < 0 || n > kHighestNumber) return false;
    if (n >= familyBound()) growFamilies();
    return n <= familyBound();
}

bool Database::reachIndividual(int n) {
    if (n < 0 || n > kHighestNumber) return false;
    while (n >= individualBound()) growIndividuals();
    return true;
}

bool Database::reachFamily(int n) {
    if (n < 0 || n > kHighestNumber) return false;
    while (n >= familyBound()) growFamilies();
    return true;
}

int16_t Database::newIndividualId() {
    if (individualNumbersUsedUp()) return 0;
    // For example, with maxindividual at 800 and the bound at 800, the table grows to bound 1000
    // and 801 is returned.
    const int n = maxindividual + 1;
    if (n >= individualBound()) growIndividuals();
    maxindividual = static_cast<int16_t>(n);
    return maxindividual;
}

int16_t Database::newFamilyNumber() {
    if (familyNumbersUsedUp()) return 0;
    const int n = maxfamily + 1;
    if (n >= familyBound()) growFamilies();
    maxfamily = static_cast<int16_t>(n);
    return maxfamily;
}

std::string displayName(const Individual& person) {
    std::string name(trim(person.forenames));
    // The space is always added, so a person without forenames gets a leading space.
    name += ' ';
    name += trim(person.surname);
    return name;
}

bool datePresent(std::string_view date) {
    // The first-character test rejects a text that begins with NUL even when non-blank text
    // follows it.
    return !date.empty() && date.front() != '\0' && !trimRight(date).empty();
}

}  // namespace gorvane
