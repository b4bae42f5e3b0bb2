// Writes the records a file held. A record whose fields are all as they
// were read is written as its kept lines (pointers renumbered for the
// save). A changed field is written in the writer's own form in place of
// its own lines, keeping the lines under them that the tables do not hold;
// a cleared field's lines go; a field new to the record goes where the
// writer puts it; lines the tables never held stay where they were.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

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

// The header lines whose text a save gives itself: its own program (SOUR),
// the date, the character set, the file's name and the GEDCOM form.
bool headerLineOfTheSave(std::string_view tag);

// The file's header, in its own order, with every line of the save's own
// (headerLineOfTheSave) written by `own(tag)` in place of the file's (and
// of everything under it); `own` is called once for each such tag, for
// those the file lacks after the file's lines (and for SUBM when the file
// names no submitter). `ownSubmitter`: the save
// writes its own submitter, so the file's SUBM line is the save's too.
// Returns the file's "1 CHAR" value ("" when none).
std::string writeKeptHeader(GedcomLines& out, const KeptWriteContext& context, bool ownSubmitter,
                            const std::function<void(std::string_view tag)>& own);

// The submitter record, from the file's submitter (kept record `index`)
// with the originator's changes.
void writeKeptSubmitter(GedcomLines& out, const KeptWriteContext& context, std::size_t index,
                        const HeaderFields& originator);

}  // namespace gorvane
