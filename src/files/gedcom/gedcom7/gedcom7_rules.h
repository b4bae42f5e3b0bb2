// What sets a GEDCOM 7 file apart when it is read: the header says so
// ("1 GEDC" / "2 VERS 7.0"), "@VOID@" is a pointer to nothing (a link known
// to exist to someone not in the file), and "@@" is an escaped "@" only at
// the start of a line's payload ("me@@home" is "me@@home").
#pragma once

#include <string_view>

namespace gorvane {

// Whether the header's GEDC.VERS begins with "7" (7.0, 7.0.14, 7.1 ...).
// Only the header is looked at.
bool declaresGedcom7(std::string_view text);

inline bool isVoidPointer(std::string_view value) { return value == "@VOID@"; }

// The payload with a GEDCOM 7 leading "@@" read as "@"; the rest as it is.
inline std::string_view gedcom7Payload(std::string_view value) {
    return value.starts_with("@@") ? value.substr(1) : value;
}

}  // namespace gorvane
