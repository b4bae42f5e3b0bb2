// GEDCOM 7.0 structures back to GEDCOM 5.5.1, for older programs: what a
// file read as GEDCOM 7 keeps in its lines, written for a reader of 5.5.1.
//  - SNOTE records are NOTE records and their pointers NOTE lines;
//  - a pointer to @VOID@ goes, except a citation, which keeps its note as
//    the citation's text;
//  - "@" in a payload is "@@" again; calendar names are date escapes
//    ("JULIAN" is "@#DJULIAN@"); a date's PHRASE is its "(...)" phrase or
//    an interpreted date ("INT 1900 (phrase)");
//  - EXID of type AFN, RFN or RIN is that tag again; a TRAN in Latin
//    letters is ROMN, one in phonetic letters FONE;
//  - file URIs are paths again and media types file formats ("jpg");
//  - SEX X is U; every other tag 5.5.1 does not define (CREA, UID, NO,
//    SDATE, INIL, MIME, SCHMA ...) is kept as an extension tag ("_CREA").
#pragma once

#include "files/gedcom/tree/gedcom_tree.h"

namespace gorvane {

// Whether the tree holds structures only GEDCOM 7 has, or a header's GEDC
// of version 7 (kept from a file read as GEDCOM 7).
bool holdsGedcom7Structures(const GedcomTree& tree);

// Whether the header has a GEDC structure of version 7.
bool saysGedcom7(const GedcomNode& head);

void convertToGedcom5(GedcomTree& tree);

}  // namespace gorvane
