/*
 * Supplies each person's parent families to the relationship search, either straight from the
 * tables or from marks built once from the records kept at load. markedParentFamilies reads each
 * kept INDI record and maps the FAMC IDs it classifies to table family numbers. It stores a
 * person's list only where that list differs from what the table gives. parentFamiliesOf then
 * serves the stored list, or falls back to the table for anyone unmarked.
 */
#include "search/all_relationships/parent_families.h"

#include "search/all_relationships/kept_parent_records.h"

namespace gorvane {

void TableParentFamilies::parentFamiliesOf(int person, std::vector<ParentFamily>& out) const {
    out.clear();
    // People and families outside the tables give an empty list; a family that is kept gets
    // Natural on both sides by default.
    if (person < 1 || person > database_.individualBound()) return;
    const int family = database_.person(person).parentfamily;
    if (family > 0 && family <= database_.familyBound()) out.push_back({family});
}

void MarkedParentFamilies::parentFamiliesOf(int person, std::vector<ParentFamily>& out) const {
    const auto found = marked_.find(person);
    if (found == marked_.end()) {
        table_.parentFamiliesOf(person, out);
        return;
    }
    out = found->second;
}

std::unique_ptr<ParentFamilies> parentFamiliesOfFile(const Database& database) {
    // With nothing kept, every person is answered from the table.
    if (database.kept.empty()) return std::make_unique<TableParentFamilies>(database);
    return std::make_unique<MarkedParentFamilies>(markedParentFamilies(database, KeptParentRecords(database)));
}

MarkedParentFamilies markedParentFamilies(const Database& database, const KeptRecords& records) {
    MarkedParentFamilies marks(database);
    const FamilyRecordLookup familyRecord = [&records](std::string_view id) { return records.familyRecord(id); };
    std::vector<ParentFamily> fromTable;
    for (int id = 1; id <= database.individualBound(); ++id) {
        const std::span<const RecordLine> record = records.individualRecord(id);
        if (record.empty()) continue;
        std::vector<ParentFamily> families;
        for (const MarkedParentFamily& marked : classifyParentFamilies(record, familyRecord)) {
            const int number = records.familyNumber(marked.family);
            if (number > 0 && number <= database.familyBound()) families.push_back({number, marked.father, marked.mother});
        }
        // A parent family the tables hold through the family's CHIL line alone
        // is natural, as the table has it.
        marks.parentFamiliesOf(id, fromTable);
        for (const ParentFamily& table : fromTable) {
            bool listed = false;
            for (const ParentFamily& family : families) listed = listed || family.family == table.family;
            if (!listed) families.insert(families.begin(), table);
        }
        if (families != fromTable) marks.mark(id, std::move(families));
    }
    return marks;
}

}  // namespace gorvane
