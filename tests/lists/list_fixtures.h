// Small databases built in code for the list tests.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "database/tables.h"

namespace gorvane::test {

// Person data for putPerson. The constructor lets a case give two to six fields in braces, and the
// rest keep the defaults below.
struct PersonFields {
    PersonFields() = default;
    PersonFields(std::string forenames_, std::string surname_, std::string sex_ = "M", std::string birthdate_ = {},
               std::string deathdate_ = {}, int16_t tagflags_ = 0)
        : forenames(std::move(forenames_)),
          surname(std::move(surname_)),
          sex(std::move(sex_)),
          birthdate(std::move(birthdate_)),
          deathdate(std::move(deathdate_)),
          tagflags(tagflags_) {}

    std::string forenames;
    std::string surname;
    std::string sex = "M";
    std::string birthdate;
    std::string deathdate;
    int16_t tagflags = 0;
};

// Tables with room for `people` IDs; maxindividual = people.
inline Database databaseWithRoom(int people, int families = 0) {
    Database db;
    db.createEmpty(0, 0);
    // Index 0 is never used, so each table needs count + 1 slots. A table that is already long
    // enough is not shrunk.
    if (static_cast<int>(db.individuals.size()) <= people) db.individuals.resize(static_cast<std::size_t>(people) + 1);
    if (static_cast<int>(db.families.size()) <= families) db.families.resize(static_cast<std::size_t>(families) + 1);
    // Both counts are stored as int16_t.
    db.maxindividual = static_cast<int16_t>(people);
    db.maxfamily = static_cast<int16_t>(families);
    return db;
}

// Names and dates go through the person's setters, so the stored form is whatever those setters
// make of the text.
inline void putPerson(Database& db, int id, const PersonFields& spec) {
    Individual& p = db.person(id);
    p.setForenames(spec.forenames);
    p.setSurname(spec.surname);
    p.sex = spec.sex;
    p.setBirthdate(spec.birthdate);
    p.setDeathdate(spec.deathdate);
    p.tagflags = spec.tagflags;
}

// Family f with the given partners (0 = none) and children; links both ways.
inline void putFamily(Database& db, int f, int husband, int wife, std::initializer_list<int> children) {
    Family& fam = db.family(f);
    fam.husband() = static_cast<int16_t>(husband);
    fam.wife() = static_cast<int16_t>(wife);
    for (int partner : {husband, wife}) {
        if (partner == 0) continue;
        Individual& p = db.person(partner);
        // The pre-increment puts the first spouse family in slot 1, as the 1-based lists expect.
        p.spousefamilies[static_cast<std::size_t>(++p.spousecount)] = static_cast<int16_t>(f);
    }
    for (int child : children) {
        fam.child(++fam.childcount) = static_cast<int16_t>(child);
        // A child's parent family is overwritten, so a child put into two families keeps the last
        // one.
        db.person(child).parentfamily = static_cast<int16_t>(f);
    }
}

}  // namespace gorvane::test
