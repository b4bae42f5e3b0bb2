// The records a load kept (database/kept), as the search for every link
// reads parent-family marks from them. Only records that can say more than
// the table are given out: a person with a second FAMC line, or with lines
// under one, or named by a family's CHIL line that has lines under it; the
// others read as the table. Pointers to families read "@F<n>@", n being the
// family's number in the tables.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "database/tables.h"
#include "search/all_relationships/parent_families.h"

namespace gorvane {

class KeptParentRecords : public KeptRecords {
public:
    explicit KeptParentRecords(const Database& database);

    std::span<const RecordLine> individualRecord(int id) const override;
    std::span<const RecordLine> familyRecord(std::string_view familyId) const override;
    int familyNumber(std::string_view familyId) const override;

private:
    struct Record {
        std::vector<std::string> text;  // the lines' own text, which `lines` view
        std::vector<RecordLine> lines;
    };
    const Record* record(const std::uint8_t* bytes, std::map<int, Record>& cache, int number) const;

    const Database& database_;
    std::set<int> marked_;  // people whose records may hold marks
    mutable std::map<int, Record> people_;
    mutable std::map<int, Record> families_;
};

}  // namespace gorvane
