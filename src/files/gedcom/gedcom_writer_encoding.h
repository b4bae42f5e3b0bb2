// The character set of a written GEDCOM file: code page 437 when every
// character has a byte there, else UTF-8. A file is mostly ASCII, which
// both share, so only the runs of other characters are looked at.
#pragma once

#include <string>
#include <string_view>

namespace gorvane {

bool isAscii(std::string_view text);
bool fitsCodePage437(std::string_view utf8);

// The text in code page 437 (every character must fit: see fitsCodePage437).
std::string toCodePage437(std::string_view utf8);

}  // namespace gorvane
