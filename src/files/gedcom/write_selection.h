// Which people and families a GEDCOM save writes, in which order, and under
// which numbers.
//
// The ordinary save writes everything under the stored numbers; the
// compacted save renumbers 1, 2, 3 ... without gaps; a branch save writes
// the people and families its walk collected, either under their own
// numbers or numbered by their position in the walk. The writer only reads
// a selection; every pointer it writes goes through personNumber() and
// familyNumber(), and a pointer whose number is 0 is left out.
#pragma once

#include <cstdint>
#include <vector>

#include "database/tables.h"

namespace gorvane {

// A person the writer writes: anyone with a name or a link, whatever the
// sex. Only an empty slot and a deleted person (a blank name and no links)
// are left out.
bool qualifiesForWriting(const Individual& person);

// Whether a save writes the person or the family: as above, or (for a
// record read from a file) one that had no name or link, or no member, in
// its file and is written for the lines it held.
bool writtenBySave(const Database& database, int id);
bool familyWrittenBySave(const Database& database, int f);

struct WriteSelection {
    std::vector<int> people;    // IDs in writing order (each qualifies)
    std::vector<int> families;  // family numbers in writing order (each present)

    // Written number per stored ID / family number; 0 = not written, so a
    // pointer to it is left out. Empty vectors mean "the stored number".
    std::vector<int> personNumbers;
    std::vector<int> familyNumbers;

    // Branch saves: FAMS lines only for families in the selection, and no
    // FAMC line for this person (the first root of the branch).
    bool branch = false;
    int firstBranchPerson = 0;

    // Compacted save: the tag lists of the options file go through the map.
    bool renumberTags = false;

    int personNumber(int id) const;
    int familyNumber(int family) const;
};

// Every qualifying person 1..maxindividual and every present family
// 1..maxfamily, under their stored numbers.
WriteSelection ordinarySelection(const Database& database);

// As the ordinary save, renumbered 1, 2, 3 ... in ID and family order.
WriteSelection compactedSelection(const Database& database);

// A branch collected by a walk: `people` and `families` in the order the walk
// met them (the first person is the root). With `numberFromOne` they are
// written in that order and numbered by position; otherwise in ID and family
// order under their stored numbers. People who do not qualify and families
// that are not present are not written.
WriteSelection branchSelection(const Database& database, const std::vector<int>& people,
                               const std::vector<int>& families, bool numberFromOne);

// The old-ID -> new-ID map of a renumbering selection, for the options
// file's tag lists (entry 0 and unwritten IDs are 0).
std::vector<int16_t> tagRenumbering(const Database& database, const WriteSelection& selection);

}  // namespace gorvane
