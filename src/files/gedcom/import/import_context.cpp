/*
 * Resolves pointers to non-INDI/FAM records and marks them used. The two helpers flatten
 * multi-line values and store text in fixed-width fields. Failed lookups and cuts are counted in
 * the import report.
 */
#include "files/gedcom/import/import_context.h"

#include "database/text.h"

namespace gorvane::import {

int ImportContext::pointedRecord(std::string_view pointer, std::string_view tag) {
    const auto found = otherRecords.find(pointer);
    // A known ID whose record has another tag counts as missing, just like an unknown ID.
    if (found == otherRecords.end() || line(found->second).tag() != tag) {
        ++report.missingPointers;
        return -1;
    }
    used[static_cast<std::size_t>(found->second)] = true;
    return found->second;
}

std::string oneLine(std::string_view value) {
    std::string text(trim(value));
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return text;
}

void storeCut(FieldText& field, std::string_view text, std::size_t width, ImportReport& report) {
    const std::string_view trimmed = trim(text);
    field = cutToWidth(trimmed, width);
    // Trailing blanks left by the cut are dropped.
    field.resize(trimRight(field).size());
    if (field.size() < trimmed.size()) ++report.fieldsCut;
}

}  // namespace gorvane::import
