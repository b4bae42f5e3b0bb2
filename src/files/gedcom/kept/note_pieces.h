// A note kept as a run of lines cut from the hidden note as read: a NOTE
// line, then CONT and CONC lines, whose values end to end are the note.
// The run's first line holds the tag ("NOTE") and, as its `xref`, the
// pieces: each one's length, whether it is a CONC line, and whether a space
// follows its tag.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "database/kept/kept_record.h"

namespace gorvane {

struct NotePiece {
    int level = 0;
    std::string text;  // the line after its level and one space
};

// The run's lines, cut from `note` (the hidden note as read).
std::vector<NotePiece> notePieces(const KeptLine& line, std::string_view note);

}  // namespace gorvane
