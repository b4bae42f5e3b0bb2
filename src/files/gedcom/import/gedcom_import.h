// The GEDCOM import: a reader of GEDCOM 5.5 and 5.5.1 files as any
// genealogy program writes them, separate from the program's own reader
// (gedcom_reader.h), which reads its own files line by line.
//
// Records may come in any order; INDI and FAM records fill the tables, and
// SOUR, NOTE and SUBM records give the texts they point to (a source's
// title, a shared note, the submitter). Record numbers follow
// record_numbers.h, links import_links.h. Every line of the file is kept
// with the tables (database/kept), for a save to write back; the report
// counts every kind of thing the tables cannot show.
//
// Open: the caller passes empty tables (Database::createEmpty(0, 0)) and
// zero offsets. Append: the database in memory with its maxindividual and
// maxfamily as offsets. The import never fails: a file with nothing in it
// gives empty tables and a report saying so. The tables' file state
// (currentfile, datachanged) is left to the caller.
#pragma once

#include <string_view>

#include "database/tables.h"
#include "files/gedcom/import/import_report.h"

namespace gorvane::import {

struct ImportOffsets {
    int idOffset = 0;
    int familyOffset = 0;
};

ImportReport importGedcom(std::string_view fileBytes, Database& db, const ImportOffsets& offsets = {});

}  // namespace gorvane::import
