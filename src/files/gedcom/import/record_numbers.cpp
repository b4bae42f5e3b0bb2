/*
 * Gives each INDI and FAM record its number in the tables and turns pointer values into those
 * numbers. numberRecords collects both kinds in file order and decides once, for both together,
 * whether the numbers in the IDs can be kept. It then numbers each kind with assign, which fills
 * the case-blind ID maps that individual and family later search through resolve. Records left
 * without a number go into leftOutIds, so pointers to them are counted apart from pointers to
 * records the file lacks.
 */
#include "files/gedcom/import/record_numbers.h"

#include "database/tables.h"
#include "files/gedcom/gedcom7/gedcom7_rules.h"

namespace gorvane::import {

namespace {

// n of "@<letter><n>@", or 0 when the ID has another form.
int numberInId(std::string_view xref, char letter) {
    // At least one digit is needed, so "@I@" gives 0. Lower case is accepted too: "@i12@" gives
    // 12. The loop stops as soon as the value passes kHighestNumber, so the long never overflows.
    // "@I0@" also gives 0, which callers treat as not usable.
    if (xref.size() < 4 || xref[0] != '@' || xref.back() != '@') return 0;
    if (xref[1] != letter && xref[1] != letter + ('a' - 'A')) return 0;
    long value = 0;
    for (std::size_t i = 2; i + 1 < xref.size(); ++i) {
        const char c = xref[i];
        if (c < '0' || c > '9') return 0;
        value = value * 10 + (c - '0');
        if (value > kHighestNumber) return 0;
    }
    return static_cast<int>(value);
}

// Whether every record has a distinct number of its own in the given form.
bool numbersCanBeKept(const std::vector<NumberedRecord>& records, char letter, int offset) {
    // Indexed by the number in the ID. A zero, a repeated number, or a number that the offset
    // pushes past the limit makes the whole kind renumbered. For example, offset 100 with
    // "@I32700@" fails.
    std::vector<bool> seen(kHighestNumber + 1, false);
    for (const NumberedRecord& record : records) {
        const int n = numberInId(record.xref, letter);
        if (n == 0 || n + offset > kHighestNumber || seen[static_cast<std::size_t>(n)]) return false;
        seen[static_cast<std::size_t>(n)] = true;
    }
    return true;
}

void assign(std::vector<NumberedRecord>& records, bool kept, char letter, int offset,
            IdMap<int>& ids, IdMap<bool>& leftOut, int& highest,
            int& beyondLimit, int& duplicates, ImportReport& report, const char* what) {
    ids.reserve(records.size());
    // When renumbering, the first record gets offset + 1: with offset 100 the numbers are 101, 102
    // and so on.
    int next = offset;
    for (NumberedRecord& record : records) {
        const std::string_view xref = record.xref;
        const std::string_view key = xref;
        // Matching is case-blind, so "@i3@" repeats "@I3@". A repeat keeps number 0 and uses up no
        // new number.
        if (!key.empty() && ids.count(key) != 0) {
            ++duplicates;
            report.cases.push_back(std::string(what) + " " + std::string(xref) + " appears a second time; the second record is kept in the file, not shown");
            continue;
        }
        const int number = kept ? numberInId(xref, letter) + offset : ++next;
        // When renumbering, next keeps growing, so once one record passes the limit every later
        // one does too.
        if (number > kHighestNumber) {
            ++beyondLimit;
            report.cases.push_back(std::string(what) + " " + std::string(xref) + " is beyond " +
                                   std::to_string(kHighestNumber) + ", kept in the file, not shown");
            // A record without an xref cannot be pointed to, so it is neither mapped nor listed as
            // left out.
            if (!key.empty()) leftOut.emplace(key, true);
            continue;
        }
        record.number = number;
        if (number > highest) highest = number;
        if (!key.empty()) ids.emplace(key, number);
    }
}

int resolve(std::string_view pointer, const IdMap<int>& ids, const IdMap<bool>& leftOut, ImportReport& report) {
    if (const auto found = ids.find(pointer); found != ids.end()) return found->second;
    // A void pointer gives 0 without being counted.
    if (isVoidPointer(pointer)) return 0;  // a link to nobody in the file, not a missing record
    if (leftOut.count(pointer) != 0) {
        ++report.pointersToLeftOut;
    } else {
        ++report.missingPointers;
    }
    return 0;
}

}  // namespace

int RecordNumbers::individual(std::string_view pointer, ImportReport& report) const {
    return resolve(pointer, individualIds, leftOutIds, report);
}

int RecordNumbers::family(std::string_view pointer, ImportReport& report) const {
    return resolve(pointer, familyIds, leftOutIds, report);
}

RecordNumbers numberRecords(const LexedGedcom& gedcom, int idOffset, int familyOffset, ImportReport& report) {
    RecordNumbers numbers;
    for (const TopRecord& record : gedcom.records) {
        if (record.tag == "INDI") numbers.individuals.push_back({record.line, 0, record.xref});
        if (record.tag == "FAM") numbers.families.push_back({record.line, 0, record.xref});
    }
    // Both kinds must qualify. If either fails, individuals and families are both renumbered.
    numbers.kept = numbersCanBeKept(numbers.individuals, 'I', idOffset) &&
                   numbersCanBeKept(numbers.families, 'F', familyOffset);
    assign(numbers.individuals, numbers.kept, 'I', idOffset, numbers.individualIds, numbers.leftOutIds,
           numbers.highestIndividual, report.peopleBeyondLimit, report.duplicatePeople, report, "person");
    assign(numbers.families, numbers.kept, 'F', familyOffset, numbers.familyIds, numbers.leftOutIds,
           numbers.highestFamily, report.familiesBeyondLimit, report.duplicateFamilies, report, "family");
    return numbers;
}

}  // namespace gorvane::import
