/*
 * Turns an ImportReport into text: a report of several lines and a one-line summary, plus a test
 * for whether anything is not shown. All three walk the same list of kinds, so a kind added there
 * appears in each. Kinds with a count of zero are left out of both texts.
 */
#include "files/gedcom/import/import_report.h"

namespace gorvane::import {

namespace {

struct Kind {
    int count;
    const char* text;
};

// What the tables cannot show: it stays in the file's lines, which a save
// writes back.
std::vector<Kind> notShownKinds(const ImportReport& r) {
    // This order is the order in which the kinds appear in both texts. fieldsCut is not in the
    // list, so cut fields alone do not make anythingNotShown true.
    return {
        {r.missingPointers, "pointers to missing records"},
        {r.pointersToLeftOut, "pointers to records not shown"},
        {r.extraChildren, "children beyond the 20 a family can show"},
        {r.extraMarriages, "marriages beyond the 9 a person can show"},
        {r.extraParentFamilies, "parent families after a person's first"},
        {r.peopleBeyondLimit, "people beyond 32767"},
        {r.familiesBeyondLimit, "families beyond 32767"},
        {r.duplicatePeople, "people with an ID used before"},
        {r.duplicateFamilies, "families with an ID used before"},
        {r.unconfirmedLinks, "partner links to a family that had both partners"},
        {r.malformedLines, "lines without a level number"},
    };
}

}  // namespace

int ImportReport::skippedRecordCount() const {
    int total = 0;
    // Sums the counts by tag; 0 when no record was skipped.
    for (const auto& [tag, count] : recordsSkipped) total += count;
    return total;
}

std::string reportText(const ImportReport& report) {
    std::string text = "people " + std::to_string(report.people) + "\n";
    text += "families " + std::to_string(report.families) + "\n";
    text += "character set " + report.characterSet + "\n";
    if (report.gedcom7) text += "GEDCOM 7 file, saved as GEDCOM 7\n";
    text += report.numbersKept ? "record numbers kept from the file\n"
                               : "record numbers given anew, in the order of the file\n";
    for (const Kind& kind : notShownKinds(report)) {
        if (kind.count > 0) text += std::string(kind.text) + ": " + std::to_string(kind.count) + ", kept in the file\n";
    }
    if (const int skipped = report.skippedRecordCount(); skipped > 0) {
        // Example: SOUR 3 and NOTE 2 give "records kept as they were 5 (NOTE 2, SOUR 3)", with
        // tags in std::map order.
        text += "records kept as they were " + std::to_string(skipped) + " (";
        bool first = true;
        for (const auto& [tag, count] : report.recordsSkipped) {
            if (!first) text += ", ";
            text += tag + " " + std::to_string(count);
            first = false;
        }
        text += ")\n";
    }
    // Each named case is indented under the counts.
    for (const std::string& line : report.cases) text += "  " + line + "\n";
    text += "everything the file held is kept, and saved with the file\n";
    return text;
}

bool anythingNotShown(const ImportReport& report) {
    for (const Kind& kind : notShownKinds(report)) {
        if (kind.count > 0) return true;
    }
    // Named cases count even when every count is zero.
    return !report.cases.empty();
}

std::string reportSummary(const ImportReport& report) {
    std::string text = "Import complete: " + std::to_string(report.people) + " people, " +
                       std::to_string(report.families) + " families";
    std::string notShown;
    for (const Kind& kind : notShownKinds(report)) {
        if (kind.count <= 0) continue;
        if (!notShown.empty()) notShown += "; ";
        notShown += std::string(kind.text) + ": " + std::to_string(kind.count);
    }
    // With nothing not shown, the summary ends after the family count.
    if (!notShown.empty()) text += " (not shown, kept in the file: " + notShown + ")";
    return text;
}

}  // namespace gorvane::import
