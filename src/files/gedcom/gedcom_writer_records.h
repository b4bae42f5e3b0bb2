// The individual and family records of a GEDCOM save. Each appends its
// lines to the output and stores checked dates (and transferred notes)
// back into the record it writes.
#pragma once

#include "database/tables.h"
#include "files/gedcom/gedcom_writer_dates.h"
#include "files/gedcom/gedcom_writer_lines.h"
#include "files/gedcom/write_selection.h"

namespace gorvane {

void writeIndividualRecord(GedcomLines& out, Individual& person, int id, const WriteSelection& selection,
                           DateChecker& dates);

void writeFamilyRecord(GedcomLines& out, Family& family, int number, const WriteSelection& selection,
                       DateChecker& dates);

}  // namespace gorvane
