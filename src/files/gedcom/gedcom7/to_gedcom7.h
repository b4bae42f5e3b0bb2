// GEDCOM 5.5.1 to GEDCOM 7.0, by the rules the 7.0 specification gives for
// it, on the whole tree of a written file:
//  - the header says 7.0; CHAR, FILE, FORM and the submission record go
//    (7 is UTF-8 only); the program's address moves under HEAD.SOUR.CORP;
//    a header date that is not a GEDCOM date becomes today's;
//  - CONC lines are joined to their line; "@@" is an escape only at the
//    start of a payload; date escapes become calendar names;
//  - NOTE records become SNOTE records, and pointers to them SNOTE lines;
//  - a date 7 cannot read keeps its text as the date's PHRASE ("(...)"
//    phrases and interpreted dates too); ages get their units ("72" is
//    "72y"; "CHILD", "INFANT", "STILLBORN" are phrases);
//  - FONE and ROMN become TRAN with a LANG; AFN, RFN and RIN become EXID
//    with their defined TYPE;
//  - file paths become URIs ("C:\a b.jpg" is "file:///C:/a%20b.jpg") and a
//    media FORM its media type;
//  - an address and phone directly under a person go under a residence
//    (RESI); a phone under an address becomes its sibling;
//  - a source citation without a source record cites @VOID@ with its text
//    as a note;
//  - any other tag 7 does not define becomes an extension tag ("_NAMR"),
//    and every extension tag used is declared in HEAD.SCHMA.
#pragma once

#include <string>

#include "files/dates/today.h"
#include "files/gedcom/tree/gedcom_tree.h"

namespace gorvane {

using Gedcom7Date = CalendarDate;

// `today` is the header date when the one written cannot be read.
// `payloadsAsRead`: the payloads already follow GEDCOM 7's "@" rules (the
// lines of a file read as GEDCOM 7) and are left as they are.
void convertToGedcom7(GedcomTree& tree, const Gedcom7Date& today, bool payloadsAsRead = false);

// A plain save of a file read as GEDCOM 7 stays GEDCOM 7: when the written
// header has the GEDC of version 7 kept from the file read, the header is
// made a GEDCOM 7 header and the records are left as the writer wrote them
// (as read, bar what the user changed); else the text is as it is.
std::string keepGedcom7(std::string text, const Gedcom7Date& today);

// Whether a DATE payload is a GEDCOM 7 date value (without a phrase).
bool isGedcom7Date(std::string_view value);

// Whether GEDCOM 7.0 defines the tag (extension tags begin with "_").
bool isGedcom7Tag(std::string_view tag);

// Whether an AGE payload is a GEDCOM 7 age.
bool isGedcom7Age(std::string_view value);

// The file path as a URI reference.
std::string fileUri(std::string_view path);

// The URI under which the program declares an extension tag in HEAD.SCHMA.
std::string extensionUri(std::string_view tag);

}  // namespace gorvane
