// How Open and Append number the people and families of a file, decided in
// one quick pass over its level-0 lines before any record is read.
//
// When every INDI record's ID is @I<n>@ and every FAM record's @F<n>@ (any
// letter case), the file's numbers are kept, plus the append's offsets:
// users know their people by them, and the program's own files are numbered
// so. A record numbered 0 then gets a free number above the others. Any
// other file has its INDI and FAM records numbered 1, 2, 3 ... (after the
// offsets) in the order of the file, as the import numbers them, and a
// second record with an ID already used is left out.
//
// A number past 32,767 (the tables' limit) refuses the file, with the line
// of the first record that needs one.
#pragma once

#include <string>
#include <string_view>

#include "files/gedcom/import/record_numbers.h"

namespace gorvane {

struct RecordPlan {
    bool keepNumbers = true;
    // The numbers of records the IDs do not give: every record when the
    // numbers are not kept, the records numbered 0 when they are. The keys
    // view the text the plan was made from.
    import::IdMap<int> individuals;
    import::IdMap<int> families;
    int highestId = 0;  // the highest numbers the load will give, offsets included
    int highestFamily = 0;
    long long faultLine = 0;  // the line of a record numbered past the limit
    std::string fault;        // what is said of it; "" when none is
};

RecordPlan planRecordNumbers(std::string_view text, int idOffset, int familyOffset);

// What the reader says of a record number beyond the tables' reach;
// `digits` as the file wrote them (the offset is added in the text).
std::string numberTooHighText(std::string_view digits, int offset, const char* what);

}  // namespace gorvane
