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
// pointers do not always agree on it. The maps view the IDs in the lexed
// file, which must outlive them.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "files/gedcom/import/gedcom_lexer.h"
#include "files/gedcom/import/import_report.h"

namespace gorvane::import {

// Hash and equality of IDs, whatever their letter case.
struct IdHash {
    std::size_t operator()(std::string_view id) const {
        std::size_t hash = 14695981039346656037ULL;
        for (char c : id) {
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
        }
        return hash;
    }
};

struct IdEqual {
    bool operator()(std::string_view a, std::string_view b) const {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            char x = a[i];
            char y = b[i];
            if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
            if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
            if (x != y) return false;
        }
        return true;
    }
};

template <typename Value>
using IdMap = std::unordered_map<std::string_view, Value, IdHash, IdEqual>;

struct NumberedRecord {
    int line = 0;    // the record's line in the lexed file
    int number = 0;  // its number in the tables; 0 = not kept
    std::string_view xref;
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

    IdMap<int> individualIds;  // ID -> number
    IdMap<int> familyIds;
    IdMap<bool> leftOutIds;  // IDs of INDI / FAM records not kept
};

RecordNumbers numberRecords(const LexedGedcom& gedcom, int idOffset, int familyOffset, ImportReport& report);

}  // namespace gorvane::import
