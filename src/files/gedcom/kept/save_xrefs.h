// The xrefs one save writes for the records a file held: individuals and
// families under the numbers of the selection, every other kept record
// (the header's submitter too) under its own xref unless another record of
// the save already has it; "@SUBM@" is the writer's own submitter's when
// the file had none. A pointer to a person or family the
// selection gives no number (a branch or compacted save leaves it out), to
// a person the save leaves out (deleted), or to a kept record the save
// does not write is left out with its line, and
// so is a pointer the file itself could not resolve, except in an ordinary
// save, which writes that as it was read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/tables.h"
#include "files/gedcom/write_selection.h"

namespace gorvane {

inline constexpr std::string_view kSubmitterXref = "@SUBM@";  // the writer's own submitter

class SaveXrefs {
public:
    // `ordinary`: the save writes everything under its stored numbers
    // (no branch, no renumbering).
    SaveXrefs(const Database& db, const WriteSelection& selection, bool ordinary);

    // The xref a pointer is written with; nothing when its line is left out.
    std::optional<std::string> pointer(LineTarget target, std::string_view asRead) const;
    // Whether the save writes kept record `index`, and its xref.
    bool writesRecord(std::size_t index) const { return !recordXrefs_[index].empty(); }
    const std::string& recordXref(std::size_t index) const { return recordXrefs_[index]; }

private:
    void chooseRecordXrefs(const Database& db, const std::vector<bool>& written);

    const WriteSelection& selection_;
    // By stored ID: a person the tables hold whom this save leaves out (a
    // deleted one). An ordinary save writes a pointer to any other number
    // as it is, as the writer always has.
    std::vector<bool> personLeftOut_;
    std::vector<std::string> recordXrefs_;  // "" for a record not written
    bool ordinary_;
};

// Which kept records a save writes: all of them in an ordinary or compacted
// save; in a branch save, those its people, families and header point to,
// and those these point to in turn.
std::vector<bool> recordsToWrite(const Database& db, const WriteSelection& selection);

// Whether the person or family is written for the lines it was read from
// alone: a record that had no name and no link (or no member) in its file.
bool writtenForKeptLines(const Database& db, int id);
bool familyWrittenForKeptLines(const Database& db, int f);

}  // namespace gorvane
