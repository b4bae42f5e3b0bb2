// A small GEDCOM reader of the tests' own, apart from the program's reader
// and writer: it splits a file into records and lines, joins CONC and CONT
// lines into the value of the line above them, and gives each line a
// signature by which the same line is found again in another file.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace gorvane::test {

struct ParsedLine {
    int level = -1;     // -1: the line had no level number
    std::string xref;   // at level 0
    std::string tag;
    std::string value;  // with its CONC and CONT lines joined ("\n" for CONT)
    std::string path;   // the record's tag and the tags above the line: "INDI/BIRT/DATE"
};

struct ParsedRecord {
    std::string xref;
    std::string tag;
    std::vector<ParsedLine> lines;  // the level-0 line first
};

// Lines end in CR, LF, CR LF or LF CR; blank lines are skipped.
std::vector<ParsedRecord> parseGedcom(std::string_view utf8Text);

struct SignatureOptions {
    bool caseOfNamesAndDates = false;  // NAME and DATE values compared whatever their case
};

// What identifies a line apart from the numbers of its records: its path
// and its value, with every pointer set aside ("@I12@" becomes "@").
std::string signature(const ParsedLine& line, const SignatureOptions& options);

// Every signature of the file, counted; the header's lines a save writes
// itself and the trailer are left out.
std::map<std::string, int> signatures(const std::vector<ParsedRecord>& records, const SignatureOptions& options);

}  // namespace gorvane::test
