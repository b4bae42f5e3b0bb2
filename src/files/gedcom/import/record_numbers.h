// The numbers INDI and FAM records take in the tables.
//
// When every INDI record's ID is @I<n>@ and every FAM record's @F<n>@, with
// distinct numbers from 1 to 32767, the numbers are kept: users know their
// people by them. Otherwise every INDI and every FAM record is numbered
// anew, 1, 2, 3 ... in the order of the file. Records past 32767, and a
// second record with an ID already used, get no number and are reported.
// An append adds the numbers already in use before either rule.
//
// IDs are matched without regard to letter case, as files and their
// pointers do not always agree on it.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "files/gedcom/import/gedcom_lexer.h"
#include "files/gedcom/import/import_report.h"

namespace gorvane::import {

struct NumberedRecord {
    int line = 0;    // the record's line in the lexed file
    int number = 0;  // its number in the tables; 0 = not kept
};

struct RecordNumbers {
    bool kept = false;
    std::vector<NumberedRecord> individuals;  // every INDI record, in file order
    std::vector<NumberedRecord> families;     // every FAM record, in file order
    int highestIndividual = 0;
    int highestFamily = 0;

    // The number a pointer value leads to, or 0 (counted in the report as a
    // pointer to a missing record or to a record not kept).
    int individual(std::string_view pointer, ImportReport& report) const;
    int family(std::string_view pointer, ImportReport& report) const;

    std::unordered_map<std::string, int> individualIds;  // upper-case ID -> number
    std::unordered_map<std::string, int> familyIds;
    std::unordered_set<std::string> leftOutIds;  // IDs of INDI / FAM records not kept
};

// The ID in upper case, the form every lookup uses.
std::string idKey(std::string_view xref);

RecordNumbers numberRecords(const LexedGedcom& gedcom, int idOffset, int familyOffset, ImportReport& report);

}  // namespace gorvane::import
