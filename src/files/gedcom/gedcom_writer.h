// The GEDCOM writer: the selected people and families as the text of a
// GEDCOM 5.5.1 file (lineage-linked, destination PAF), with the line ends
// and byte-order mark of the file the tables were read from (CR LF and no
// mark for a file the program makes).
//
// Writing edits the database on the way, as saving always has: every
// birth, death and marriage date is normalised and stored back, dates the
// normaliser cannot read go to the user through the date-check dialog (and
// may be moved into the notes), and the header's originator fields are the
// caller's. Nothing here touches a file; the save command does that.
//
// A text of pure ASCII is written under the file's own character set
// where ASCII reads the same under it, else "1 CHAR IBMPC", as it always
// was; any other is written as UTF-8 under "1 CHAR UTF-8" (other programs
// read "IBMPC" as Latin-1).
//
// The header read from a file is written as it was, with the lines that
// say who wrote the file, when, in which character set, under which name
// and in which GEDCOM form made the save's own; the file's submitter keeps
// its xref and lines.
//
// Records read from a file are written as the lines they were read from,
// with what the user changed rewritten (see kept/kept_record_writer.h);
// the records the tables do not hold follow the families.
#pragma once

#include <string>
#include <string_view>

#include "database/tables.h"
#include "files/gedcom/gedcom_writer_dates.h"
#include "interfaces/prompter.h"
#include "files/gedcom/write_selection.h"

namespace gorvane {

struct GedcomHeader {
    std::string date;         // the "1 DATE" text: today in GEDCOM form ("14 DEC 2026")
    std::string fileName;     // the "1 FILE" text: the name of the file written
    HeaderFields originator;  // the submitter record
    std::string time{};       // the "2 TIME" text under the date ("13:45:07"); none when empty
};

struct GedcomText {
    std::string bytes;   // the file's bytes, in the declared character set
    bool ibmpc = false;  // true: pure ASCII under "1 CHAR IBMPC"
};

// `progress`, when given, hears how many of the records are written so far.
GedcomText writeGedcomText(Database& database, const WriteSelection& selection, const GedcomHeader& header,
                           DateChecker& dates, Prompter* progress = nullptr);

// "12-Jan-99": the medium date form the header date takes by default.
std::string mediumDate(int year, int month, int day);

// The "1 FILE" text: a name less its last three characters, plus "GED".
std::string headerFileName(std::string_view name);

// The name as the "1 NAME" line carries it: forenames, " /", the surname in
// capitals, "/" ("John /SMITH/"; no forenames gives " /SMITH/").
std::string writtenName(const Individual& person);

}  // namespace gorvane
