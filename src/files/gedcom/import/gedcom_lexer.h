// The lexer of the GEDCOM import: decoded text to a flat list of lines,
// each with its level, optional cross-reference ID, tag and value.
//
// Lines may end in CR, LF, CR LF or LF CR, may begin with blanks and may be
// of any length. A CONC line's value is joined to its superior's value as
// it stands; a CONT line's value is joined after a line feed; neither
// appears in the list. "@@" in a value stands for one "@". A line without a
// level number is counted as malformed and left out of the list, as is
// everything after "0 TRLR".
//
// Every line of the file up to the trailer but blank ones is also kept as
// it was read (`raw`), with the line of the list it belongs to: its own, or
// for a continuation or a malformed line the line before it.
//
// Values and IDs view the decoded text or the lexer's own storage (for
// joined or unescaped values): the LexedGedcom must outlive every view, and
// the text must outlive the LexedGedcom.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace gorvane::import {

// One line, kept small: a large file has hundreds of thousands. A record's
// ID is in its TopRecord.
struct GedcomLine {
    std::string_view value;         // may hold line feeds from CONT
    const char* tagData = nullptr;  // the tag as written ("INDI", "_UID")
    std::uint16_t tagSize = 0;
    std::int16_t level = 0;
    int end = 0;  // index of the first line after this line's substructures

    std::string_view tag() const { return {tagData, tagSize}; }
};

// A level-0 line: the start of a record.
struct TopRecord {
    int line = 0;
    std::string_view xref;
    std::string_view tag;
};

// A line of the file as it was read, for keeping it.
struct RawLine {
    std::string_view text;
    int line = -1;  // the line of the list it belongs to; -1 before the first
};

struct LexedGedcom {
    std::vector<GedcomLine> lines;
    std::vector<RawLine> raw;
    std::vector<TopRecord> records;  // every level-0 line, in file order
    int malformedLines = 0;
    std::deque<std::string> storage;  // joined and unescaped values
};

// Splits one physical line into its level, cross-reference ID, tag and value:
// blanks (spaces or tabs) before the level and between level, ID and tag are
// skipped; one blank ends the tag, the rest is the value as written (its
// "@@" not yet read as "@"). False when the line has no level number. Every
// reader of GEDCOM lines (the import and Open) reads them through this.
bool lexLine(std::string_view raw, GedcomLine& line, std::string_view& xref);

// The lines and records point into `text` (and into the result's own
// storage): `text` must outlive the result.
// `gedcom7`: the file is GEDCOM 7, where only a leading "@@" is an escape.
LexedGedcom lexGedcom(std::string_view text, bool gedcom7 = false);

// Whether a value is a pointer to a record ("@N12@"); "@#D..." escapes are not.
bool isPointer(std::string_view value);

// Calls f(index) for each direct substructure of line `parent`.
template <typename F>
void forEachChild(const LexedGedcom& gedcom, int parent, F f) {
    const GedcomLine& line = gedcom.lines[static_cast<std::size_t>(parent)];
    for (int i = parent + 1; i < line.end; i = gedcom.lines[static_cast<std::size_t>(i)].end) f(i);
}

// The first direct substructure of `parent` with `tag`, or -1.
int childWithTag(const LexedGedcom& gedcom, int parent, std::string_view tag);

// The value of that substructure ("" when there is none).
std::string_view childValue(const LexedGedcom& gedcom, int parent, std::string_view tag);

}  // namespace gorvane::import
