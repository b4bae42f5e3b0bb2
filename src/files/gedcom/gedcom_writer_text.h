// Text helpers of the GEDCOM writer: values made safe for one GEDCOM line,
// surnames in capitals, and long notes cut into lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gorvane {

// The text with every line break (CR LF, CR or LF) replaced by one space:
// a value typed in a multi-line box must not start a line of its own.
std::string oneLine(std::string_view text);
bool hasLineBreak(std::string_view text);

// Capitals for ASCII and the accented Latin, Greek and Cyrillic letters
// (UTF-8 in, UTF-8 out; "Müller" -> "MÜLLER"). Other characters unchanged.
std::string upperName(std::string_view text);
void appendUpperName(std::string& out, std::string_view text);

// The longest note line: a note is cut into pieces of at most 69 characters.
constexpr std::size_t kNoteLineChars = 69;

// A note's lines: the first for "1 NOTE", the others for "2 CONT". A note
// of up to 69 characters is one line, as it is. A longer one is cut at the
// last space at or before its 70th character, and the rest again, each
// continuation starting with the space it was cut at. The reader trims the
// lines and joins them with one space, so that this layout reads back as
// it was written and a second save writes the same lines:
//  - runs of spaces in a long note are written as one space;
//  - where no space can be found (a long word or web address) the line is
//    cut hard at 69 characters and the next one starts with a space all
//    the same, the space the reader puts there.
// `text` must be trimmed.
std::vector<std::string> noteLines(std::string_view text);

}  // namespace gorvane
