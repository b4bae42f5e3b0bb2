/*
 * Builds the lists and number tables that decide what a GEDCOM save writes. The ordinary,
 * compacted and branch builders gather people and families through writtenBySave and
 * familyWrittenBySave. The compacted and branch builders then fill tables indexed by stored
 * number, which personNumber and familyNumber read through lookUp. tagRenumbering turns the person
 * table into the short map used for the options file's tag lists.
 */
#include "files/gedcom/write_selection.h"

#include <algorithm>

#include "database/text.h"
#include "files/gedcom/kept/save_xrefs.h"

namespace gorvane {

bool qualifiesForWriting(const Individual& person) { return person.hasNameOrLink(); }

bool writtenBySave(const Database& database, int id) {
    return qualifiesForWriting(database.person(id)) || writtenForKeptLines(database, id);
}

bool familyWrittenBySave(const Database& database, int f) {
    return database.family(f).present() || familyWrittenForKeptLines(database, f);
}

namespace {

// An empty table means no renumbering, so n comes back as stored. With a table, 0, negative and
// out-of-range numbers give 0, meaning not written.
int lookUp(const std::vector<int>& numbers, int n) {
    if (numbers.empty()) return n;
    if (n <= 0 || n >= static_cast<int>(numbers.size())) return 0;
    return numbers[static_cast<std::size_t>(n)];
}

std::vector<int> qualifyingPeople(const Database& database) {
    std::vector<int> people;
    // The loop stops at the smaller of maxindividual and individualBound(), and IDs come out in
    // ascending order.
    for (int id = 1; id <= database.maxindividual && id <= database.individualBound(); ++id) {
        if (writtenBySave(database, id)) people.push_back(id);
    }
    return people;
}

std::vector<int> presentFamilies(const Database& database) {
    std::vector<int> families;
    for (int f = 1; f <= database.maxfamily && f <= database.familyBound(); ++f) {
        if (familyWrittenBySave(database, f)) families.push_back(f);
    }
    return families;
}

// Numbers 1, 2, 3 ... in list order, indexed by stored number.
std::vector<int> numberByPosition(const std::vector<int>& order, std::size_t tableSize) {
    std::vector<int> numbers(tableSize, 0);
    int next = 0;
    // Example: order {4, 2, 9} gives numbers[4]=1, numbers[2]=2 and numbers[9]=3; every other
    // entry stays 0.
    for (int n : order) numbers[static_cast<std::size_t>(n)] = ++next;
    return numbers;
}

// The stored number for members, 0 for everyone else.
std::vector<int> keepNumbers(const std::vector<int>& members, std::size_t tableSize) {
    std::vector<int> numbers(tableSize, 0);
    for (int n : members) numbers[static_cast<std::size_t>(n)] = n;
    return numbers;
}

// The listed numbers that pass `keep`, each once, in list order.
template <typename Keep>
std::vector<int> distinctMembers(const std::vector<int>& listed, std::size_t tableSize, Keep keep) {
    std::vector<bool> seen(tableSize, false);
    std::vector<int> members;
    for (int n : listed) {
        // A number is marked seen before keep runs, so a repeat of a rejected number is not tested
        // again. 0 and numbers outside the table are skipped.
        if (n <= 0 || n >= static_cast<int>(tableSize) || seen[static_cast<std::size_t>(n)]) continue;
        seen[static_cast<std::size_t>(n)] = true;
        if (keep(n)) members.push_back(n);
    }
    return members;
}

}  // namespace

int WriteSelection::personNumber(int id) const { return lookUp(personNumbers, id); }
int WriteSelection::familyNumber(int family) const { return lookUp(familyNumbers, family); }

WriteSelection ordinarySelection(const Database& database) {
    WriteSelection selection;
    selection.people = qualifyingPeople(database);
    selection.families = presentFamilies(database);
    return selection;
}

WriteSelection compactedSelection(const Database& database) {
    // The ordinary builders list IDs in ascending order, so the new numbers 1, 2, 3 ... follow ID
    // and family order.
    WriteSelection selection = ordinarySelection(database);
    selection.personNumbers = numberByPosition(selection.people, database.individuals.size());
    selection.familyNumbers = numberByPosition(selection.families, database.families.size());
    selection.renumberTags = true;
    return selection;
}

WriteSelection branchSelection(const Database& database, const std::vector<int>& people,
                               const std::vector<int>& families, bool numberFromOne) {
    const std::size_t personSlots = database.individuals.size();
    const std::size_t familySlots = database.families.size();
    WriteSelection selection;
    selection.branch = true;
    // Taken from the raw list, before duplicates and people who are not written are removed.
    selection.firstBranchPerson = people.empty() ? 0 : people.front();
    selection.people = distinctMembers(people, personSlots,
                                       [&](int id) { return writtenBySave(database, id); });
    selection.families = distinctMembers(families, familySlots,
                                         [&](int f) { return familyWrittenBySave(database, f); });
    // Example: people {7, 3, 7, 9}, with 9 not written, give {7, 3}. Numbered from one, 7 becomes
    // 1 and 3 becomes 2; otherwise the list is sorted to {3, 7} under numbers 3 and 7. Either way
    // the tables are filled, so anyone outside the branch maps to 0 rather than to their stored
    // number.
    if (numberFromOne) {
        selection.personNumbers = numberByPosition(selection.people, personSlots);
        selection.familyNumbers = numberByPosition(selection.families, familySlots);
    } else {
        std::sort(selection.people.begin(), selection.people.end());
        std::sort(selection.families.begin(), selection.families.end());
        selection.personNumbers = keepNumbers(selection.people, personSlots);
        selection.familyNumbers = keepNumbers(selection.families, familySlots);
    }
    return selection;
}

// With no person table, as in the ordinary save, each ID maps to itself. Entry 0 stays 0 because
// the loop starts at 1, and each number is narrowed to int16_t.
std::vector<int16_t> tagRenumbering(const Database& database, const WriteSelection& selection) {
    std::vector<int16_t> map(database.individuals.size(), 0);
    for (int id = 1; id < static_cast<int>(map.size()); ++id) {
        map[static_cast<std::size_t>(id)] = static_cast<int16_t>(selection.personNumber(id));
    }
    return map;
}

}  // namespace gorvane
