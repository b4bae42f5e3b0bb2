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

// One line of a written note. A line that continues a word cut hard is
// written "2 CONC" and read back joined without a space; any other
// continuation is written "2 CONT" and read back joined with one space.
struct NoteLine {
    std::string text;
    bool concatenated = false;

    bool operator==(const NoteLine&) const = default;
};

// A note's lines: the first for "1 NOTE", the others for "2 CONT" or
// "2 CONC". A note of up to 69 characters is one line, as it is. A longer
// one is cut at the last space at or before its 70th character, and the
// rest again, each "2 CONT" line starting with the space it was cut at;
// the reader trims the lines and joins them with one space. Runs of spaces
// in a long note are written as one space, so that a second save writes
// the same lines. Where no space can be found (a long word or web address)
// the line is cut hard after 69 characters and the rest follows on a
// "2 CONC" line, whose text the reader joins on without a space.
// `text` must be trimmed.
std::vector<NoteLine> noteLines(std::string_view text);

// The same lines as views, into `text` or into `collapsed` (which holds the
// text with its runs of spaces made one, when it has any): both must
// outlive the views. Nothing is allocated once the two have room.
struct NoteLineView {
    std::string_view text;
    bool concatenated = false;
};
void noteLineViews(std::string_view text, std::string& collapsed, std::vector<NoteLineView>& lines);

}  // namespace gorvane
