// The boxes of the individual and family forms as plain values, how they
// are loaded from a record, and the field store rule that writes back only
// what differs (fixed-width fields cut, note-like fields trimmed, the rest as
// typed) and reports whether anything was written.
#pragma once

#include <string>

#include "database/tables.h"
#include "files/options/entry_options.h"
#include "files/options/params.h"

namespace gorvane {

enum class SexChoice { None, Male, Female };

struct IndividualFields {
    std::string forenames;
    std::string surname;
    std::string foreignname;
    std::string alias;
    std::string address;
    std::string phone;
    std::string occupation;
    std::string birthdate;
    std::string deathdate;
    std::string birthplace;
    std::string deathplace;
    std::string birthsource;
    std::string deathsource;
    std::string burialplace;
    std::string treenote;
    std::string hiddennote;
    SexChoice sex = SexChoice::None;
};

// The boxes for a stored person ("Male" for a stored "M" or "m", otherwise "Female").
IndividualFields loadIndividualFields(const Individual& person);

// Writes every box that differs from the stored value. Returns whether
// anything was written (the caller then sets `datachanged`).
bool storeIndividualFields(Individual& person, const IndividualFields& fields);

// Whether storing would write anything (the form holds unsaved typing).
bool individualFieldsDiffer(const Individual& person, const IndividualFields& fields);

// After a save: each of the six repeat fields that is not blank is
// remembered (trimmed) in its options slot and enables its button.
void rememberRepeatValues(const IndividualFields& fields, Params& params, EntryOptions& entry);

struct FamilyFields {
    std::string marriagedate;
    std::string marriageplace;
    std::string marriagesource;
    std::string familynote;
};

FamilyFields loadFamilyFields(const Family& family);
bool storeFamilyFields(Family& family, const FamilyFields& fields);
bool familyFieldsDiffer(const Family& family, const FamilyFields& fields);

}  // namespace gorvane
