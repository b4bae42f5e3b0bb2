#include "files/gedcom/import/import_report.h"

namespace gorvane::import {

namespace {

struct Kind {
    int count;
    const char* text;
};

std::vector<Kind> leftOutKinds(const ImportReport& r) {
    return {
        {r.missingPointers, "pointers to missing records dropped"},
        {r.pointersToLeftOut, "pointers to records not kept dropped"},
        {r.extraChildren, "children beyond 20 in a family (kept by a note)"},
        {r.extraMarriages, "marriages beyond 9 of a person (kept by a note)"},
        {r.extraParentFamilies, "parent families beyond the first (kept by a note)"},
        {r.peopleBeyondLimit, "people beyond 32767 not kept"},
        {r.familiesBeyondLimit, "families beyond 32767 not kept"},
        {r.duplicatePeople, "people with an ID used before not kept"},
        {r.duplicateFamilies, "families with an ID used before not kept"},
        {r.unconfirmedLinks, "partner links to a family that had both partners dropped"},
        {r.fieldsCut, "names and dates cut to their field's width"},
        {r.malformedLines, "lines not understood"},
    };
}

}  // namespace

int ImportReport::skippedRecordCount() const {
    int total = 0;
    for (const auto& [tag, count] : recordsSkipped) total += count;
    return total;
}

std::string reportText(const ImportReport& report) {
    std::string text = "people " + std::to_string(report.people) + "\n";
    text += "families " + std::to_string(report.families) + "\n";
    text += "character set " + report.characterSet + "\n";
    text += report.numbersKept ? "record numbers kept from the file\n"
                               : "record numbers given anew, in the order of the file\n";
    for (const Kind& kind : leftOutKinds(report)) {
        if (kind.count > 0) text += std::string(kind.text) + " " + std::to_string(kind.count) + "\n";
    }
    if (const int skipped = report.skippedRecordCount(); skipped > 0) {
        text += "records skipped " + std::to_string(skipped) + " (";
        bool first = true;
        for (const auto& [tag, count] : report.recordsSkipped) {
            if (!first) text += ", ";
            text += tag + " " + std::to_string(count);
            first = false;
        }
        text += ")\n";
    }
    for (const std::string& line : report.cases) text += "  " + line + "\n";
    return text;
}

std::string reportSummary(const ImportReport& report) {
    std::string text = "Import complete: " + std::to_string(report.people) + " people, " +
                       std::to_string(report.families) + " families";
    std::string notKept;
    for (const Kind& kind : leftOutKinds(report)) {
        if (kind.count <= 0) continue;
        if (!notKept.empty()) notKept += "; ";
        notKept += std::string(kind.text) + " " + std::to_string(kind.count);
    }
    if (const int skipped = report.skippedRecordCount(); skipped > 0) {
        if (!notKept.empty()) notKept += "; ";
        notKept += "records skipped " + std::to_string(skipped);
    }
    if (!notKept.empty()) text += " (" + notKept + ")";
    return text;
}

}  // namespace gorvane::import
