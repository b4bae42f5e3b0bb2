// The lines an import keeps: every record of the file, as the program's own
// reader keeps them (see kept/record_keeper.h), with what the import made of
// each line and the numbers it gave the records.
#pragma once

#include "database/tables.h"
#include "files/gedcom/import/import_context.h"

namespace gorvane::import {

// After the import has filled the tables and marked its lines. `keepHeader`:
// an import into empty tables keeps the file's header and submitter.
void keepImportedLines(const ImportContext& context, int idOffset, int familyOffset, bool keepHeader, Database& db);

}  // namespace gorvane::import
