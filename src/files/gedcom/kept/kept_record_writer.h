// Writes the records a file held. A record whose fields are all as they
// were read is written as its kept lines (pointers renumbered for the
// save). A changed field is written in the writer's own form in place of
// its own lines, keeping the lines under them that the tables do not hold;
// a cleared field's lines go; a field new to the record goes where the
// writer puts it; lines the tables never held stay where they were.
#pragma once

#include <cstddef>

#include "database/tables.h"
#include "files/gedcom/gedcom_writer_dates.h"
#include "files/gedcom/gedcom_writer_lines.h"
#include "files/gedcom/kept/save_xrefs.h"
#include "files/gedcom/write_selection.h"

namespace gorvane {

struct HeaderFields;

struct KeptWriteContext {
    Database& db;
    const WriteSelection& selection;
    const SaveXrefs& xrefs;
    DateChecker& dates;
};

void writeKeptIndividual(GedcomLines& out, KeptWriteContext& context, int id);
void writeKeptFamily(GedcomLines& out, KeptWriteContext& context, int f);

// A record the tables do not hold, as it was read.
void writeKeptRecord(GedcomLines& out, const KeptWriteContext& context, std::size_t index);

// The header's lines that a save does not write itself, after its own.
void writeKeptHeaderLines(GedcomLines& out, const KeptWriteContext& context);

// The submitter record, from the file's submitter with the originator's
// changes; false when the file had none (the writer then writes its own).
bool writeKeptSubmitter(GedcomLines& out, const KeptWriteContext& context, const HeaderFields& originator);

}  // namespace gorvane
