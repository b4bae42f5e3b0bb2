// The GEDCOM writer: the selected people and families as the text of a
// GEDCOM 5 file (lineage-linked, destination PAF), CR LF line ends.
//
// Writing edits the database on the way, as saving always has: every
// birth, death and marriage date is normalised and stored back, dates the
// normaliser cannot read go to the user through the date-check dialog (and
// may be moved into the notes), and the header's originator fields are the
// caller's. Nothing here touches a file; the save command does that.
//
// A text of pure ASCII is written under "1 CHAR IBMPC", as it always was;
// any other is written as UTF-8 under "1 CHAR UTF-8" (other programs read
// "IBMPC" as Latin-1).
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
    std::string date;         // the "1 DATE" text: today in the user's medium date form
    std::string fileName;     // the "1 FILE" text
    HeaderFields originator;  // the submitter record
};

struct GedcomText {
    std::string bytes;   // the file's bytes, in the declared character set
    bool ibmpc = false;  // true: pure ASCII, "1 CHAR IBMPC"; false: UTF-8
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
