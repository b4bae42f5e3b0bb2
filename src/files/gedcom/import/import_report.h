// What a GEDCOM import brought in, and what of the file the tables cannot
// show. Nothing of the file is lost: every line is kept and written back
// by a save. Each kind of thing not shown is counted; each case the tables
// had no room for (a 21st child, a 10th marriage, a second parent family,
// people or families beyond 32767) is also named on a line of its own.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace gorvane::import {

struct ImportReport {
    int people = 0;    // INDI records kept
    int families = 0;  // FAM records kept
    bool numbersKept = false;  // the file's @I<n>@ / @F<n>@ numbers were kept
    std::string characterSet;  // how the bytes were read ("UTF-8", "ANSEL" ...)
    bool gedcom7 = false;      // the header says GEDCOM 7

    int missingPointers = 0;      // pointers to records the file does not have
    int pointersToLeftOut = 0;    // pointers to records not kept (beyond 32767, duplicates)
    int extraChildren = 0;        // children beyond the 20 a family shows
    int extraMarriages = 0;       // partner families beyond 9 of a person
    int extraParentFamilies = 0;  // second and later parent families of a person
    int peopleBeyondLimit = 0;    // INDI records beyond 32767
    int familiesBeyondLimit = 0;  // FAM records beyond 32767
    int duplicatePeople = 0;      // INDI records whose ID an earlier one had
    int duplicateFamilies = 0;
    int unconfirmedLinks = 0;     // FAMS pointers whose family already had both partners
    int fieldsCut = 0;            // names and dates longer than their field (shown cut, kept whole)
    int malformedLines = 0;       // lines without a level, stray CONC/CONT (kept as they were)
    std::map<std::string, int> recordsSkipped;  // records the tables do not hold, kept as they were, by tag
    std::vector<std::string> cases;             // one line per overflow case

    int skippedRecordCount() const;
    // INDI and FAM records of the file that were not kept.
    int peopleLeftOut() const { return peopleBeyondLimit + duplicatePeople; }
    int familiesLeftOut() const { return familiesBeyondLimit + duplicateFamilies; }
};

// The report as lines ending in "\n", beginning "people N" and "families N".
std::string reportText(const ImportReport& report);

// Whether anything of the file is kept in its lines but not shown.
bool anythingNotShown(const ImportReport& report);

// One line for the prompt line: the counts and what is not shown.
std::string reportSummary(const ImportReport& report);

}  // namespace gorvane::import
