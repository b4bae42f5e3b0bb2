// The state one GEDCOM import shares between its steps: the lexed file, the
// record numbers, the records that INDI and FAM records point to, and the
// report being written.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "database/field_text.h"
#include "database/kept/line_owner.h"
#include "files/gedcom/import/gedcom_lexer.h"
#include "files/gedcom/import/import_report.h"
#include "files/gedcom/import/record_numbers.h"

namespace gorvane::import {

struct ImportContext {
    const LexedGedcom& gedcom;
    const RecordNumbers& numbers;
    ImportReport& report;
    // Level-0 records other than INDI and FAM, by ID.
    IdMap<int> otherRecords;
    // Whether each level-0 line's record gave something to the tables.
    std::vector<bool> used;
    // What the tables made of each line, and for a link line the ID or
    // family number the tables hold from it: the save writes a line back as
    // read while that is unchanged.
    std::vector<LineOwner> owners = std::vector<LineOwner>(gedcom.lines.size(), LineOwner::None);
    std::vector<int> linked = std::vector<int>(gedcom.lines.size(), 0);

    int submitter = -1;  // the header's submitter record, once read

    void own(int line, LineOwner owner) {
        if (line >= 0) owners[static_cast<std::size_t>(line)] = owner;
    }

    const GedcomLine& line(int i) const { return gedcom.lines[static_cast<std::size_t>(i)]; }

    // The record a pointer leads to when it has `tag` (SOUR, NOTE ...), or -1
    // (counted as a pointer to a missing record). The record counts as used.
    int pointedRecord(std::string_view pointer, std::string_view tag);
};

// A value as one line: line feeds from CONT become spaces; trimmed.
std::string oneLine(std::string_view value);

// Joins `text` to `field` with `separator` (nothing when either is empty).
template <typename Text>  // std::string or FieldText
void appendText(Text& field, std::string_view text, std::string_view separator) {
    if (text.empty()) return;
    if (!field.empty()) field += separator;
    field += text;
}

// Stores `text` in a fixed-width field, cut to `width`; a cut is counted.
void storeCut(FieldText& field, std::string_view text, std::size_t width, ImportReport& report);

}  // namespace gorvane::import
