// The parts of one GEDCOM line as read, for keeping it: its level, an xref
// at level 0, its tag and its value, as views into the line. Nothing is
// trimmed beyond the blanks before the level: the line is kept as it was.
#pragma once

#include <string_view>

namespace gorvane {

struct LineParts {
    int level = -1;           // -1: the line has no level number
    std::string_view rest;    // the line after its level and one space
    std::string_view xref;    // "@I1@" of "0 @I1@ INDI"; empty otherwise
    std::string_view tag;     // "INDI", "DATE" ...
    std::string_view value;   // after the tag and one space; may be empty
    std::size_t valueStart = 0;  // where the value begins in `rest`
};

LineParts splitLine(std::string_view line);

// A pointer value: "@...@", no blank inside, not an escape ("@#D...@").
bool isPointerValue(std::string_view value);

// IDs compare without regard to letter case, as files and their pointers
// do not always agree on it.
bool sameXref(std::string_view a, std::string_view b);

}  // namespace gorvane
