// Where the search for every link finds a person's parents. The tables hold
// one parent family per person, taken as the natural family of both parents
// (TableParentFamilies). A file that marks parent families as natural,
// adopted, foster or step (parent_family_kinds.h) gives more:
// MarkedParentFamilies holds what the marks say for the people they concern
// and falls back to the table for everyone else.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "database/tables.h"
#include "search/all_relationships/parent_family_kinds.h"

namespace gorvane {

struct ParentFamily {
    int family = 0;
    ParentKind father = ParentKind::Natural;  // how the person is the husband's child
    ParentKind mother = ParentKind::Natural;  // how the person is the wife's child

    bool operator==(const ParentFamily&) const = default;
};

class ParentFamilies {
public:
    virtual ~ParentFamilies() = default;
    // Fills `out` with the person's parent families (families outside the
    // table left out); clears it first.
    virtual void parentFamiliesOf(int person, std::vector<ParentFamily>& out) const = 0;
};

// The table's parent family, natural on both sides.
class TableParentFamilies : public ParentFamilies {
public:
    explicit TableParentFamilies(const Database& database) : database_(database) {}
    void parentFamiliesOf(int person, std::vector<ParentFamily>& out) const override;

private:
    const Database& database_;
};

class MarkedParentFamilies : public ParentFamilies {
public:
    explicit MarkedParentFamilies(const Database& database) : table_(database) {}

    // The person's families from now on, replacing the table's.
    void mark(int person, std::vector<ParentFamily> families) { marked_[person] = std::move(families); }
    bool marked(int person) const { return marked_.count(person) != 0; }

    void parentFamiliesOf(int person, std::vector<ParentFamily>& out) const override;

private:
    TableParentFamilies table_;
    std::unordered_map<int, std::vector<ParentFamily>> marked_;
};

// What a load keeps of the records it read, as the marks need it.
class KeptRecords {
public:
    virtual ~KeptRecords() = default;
    // The INDI record of individual `id`, its level-0 line first; empty when
    // nothing was kept for it.
    virtual std::span<const RecordLine> individualRecord(int id) const = 0;
    // The FAM record with the ID `familyId` ("@F5@"); empty when none.
    virtual std::span<const RecordLine> familyRecord(std::string_view familyId) const = 0;
    // The family number that record took in the tables; 0 when none.
    virtual int familyNumber(std::string_view familyId) const = 0;
};

// The parent families the search uses for the file in memory (the window
// and gorvane-cli both ask here): the marks the records kept from the file
// hold (kept_parent_records.h), and the table's for everyone else.
std::unique_ptr<ParentFamilies> parentFamiliesOfFile(const Database& database);

// The marks of every individual whose kept record says more than the table:
// a second parent family, or a family that is not natural on both sides.
MarkedParentFamilies markedParentFamilies(const Database& database, const KeptRecords& records);

}  // namespace gorvane
