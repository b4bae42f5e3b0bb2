// The text of kept lines for one save: a line made from a field's as-read
// value gets that value back, a note kept as the writer's layout gets its
// lines back, a pointer gets the xref the save gives its record.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "database/kept/kept_lines.h"
#include "files/gedcom/kept/save_xrefs.h"

namespace gorvane {

struct RenderedLine {
    int level = 0;  // kNoLevel for a line that had none
    std::string text;  // the line after its level and one space
    LineOwner owner = LineOwner::None;
    LineTarget target;  // a pointer line's
    bool drop = false;  // its pointer is left out by this save: the line goes, with the lines under it
};

// `recordXref` is the xref the save writes for the record itself.
std::vector<RenderedLine> renderKeptLines(const KeptLines& kept, const std::uint8_t* record,
                                          const FieldSnapshot& snapshot, const SaveXrefs& xrefs,
                                          std::string_view recordXref);

// The same, one at a time, for the records written as they were read.
template <typename Emit>
void forEachRenderedLine(const KeptLines& kept, const std::uint8_t* record, const FieldSnapshot& snapshot,
                         const SaveXrefs& xrefs, std::string_view recordXref, Emit emit) {
    for (const RenderedLine& line : renderKeptLines(kept, record, snapshot, xrefs, recordXref)) emit(line);
}

// "@" written "@@", as GEDCOM has it in a text.
std::string escapeAt(std::string_view text);

}  // namespace gorvane
