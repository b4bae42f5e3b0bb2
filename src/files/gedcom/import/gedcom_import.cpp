/*
 * Turns a GEDCOM file's bytes into table records. The bytes are decoded, lexed into lines and
 * numbered; INDI and FAM records are then read into the tables while their pointers are collected
 * in PersonLinks and FamilyLinks. The links are stored only after every record is read, because a
 * pointer may name a record that comes later in the file. The order of the later steps matters:
 * readHeader marks the submitter used before the skipped records are counted, and the lines are
 * kept only after every reader has claimed its own.
 */
#include "files/gedcom/import/gedcom_import.h"

#include <algorithm>
#include <vector>

#include "files/gedcom/gedcom7/gedcom7_rules.h"
#include "files/gedcom/import/gedcom_lexer.h"
#include "files/gedcom/import/import_context.h"
#include "database/kept/record_snapshot.h"
#include "files/gedcom/import/import_fields.h"
#include "files/gedcom/import/import_keeping.h"
#include "files/gedcom/import/import_links.h"
#include "files/gedcom/import/record_numbers.h"
#include "files/gedcom/kept/file_layout.h"
#include "files/gedcom/text_encoding.h"

namespace gorvane::import {

namespace {

// Tables reaching `highest`, grown by the tables' own steps; the room is
// reserved first so that the records are not moved at every step.
void makeRoom(Database& db, int highestId, int highestFamily) {
    // The growth loops below start from the sizes of the tables, so an empty database is first
    // given its empty tables.
    if (db.empty()) db.createEmpty(0, 0);
    // The loops step the sizes by the tables' own growth until the last index, size - 1, is above
    // the highest number. That way one reserve call holds every later grow call.
    std::size_t individuals = db.individuals.size();
    while (static_cast<int>(individuals) - 1 <= highestId) individuals += kIndividualGrowth;
    std::size_t families = db.families.size();
    while (static_cast<int>(families) - 1 <= highestFamily) families += kFamilyGrowth;
    db.individuals.reserve(individuals);
    db.families.reserve(families);
    while (db.individualBound() <= highestId) db.growIndividuals();
    while (db.familyBound() <= highestFamily) db.growFamilies();
}

}  // namespace

ImportReport importGedcom(std::string_view fileBytes, Database& db, const ImportOffsets& offsets) {
    ImportReport report;
    const DecodedText decoded = decodeFileBytes(fileBytes);
    report.characterSet = std::string(encodingName(decoded.encoding));
    if (!decoded.charset.empty()) report.characterSet += " (declared " + decoded.charset + ")";

    // The GEDCOM 7 flag changes how the lexer unescapes values.
    report.gedcom7 = declaresGedcom7(decoded.text());
    const LexedGedcom gedcom = lexGedcom(decoded.text(), report.gedcom7);
    report.malformedLines = gedcom.malformedLines;
    const RecordNumbers numbers = numberRecords(gedcom, offsets.idOffset, offsets.familyOffset, report);
    report.numbersKept = numbers.kept;

    // used holds one flag per lexed line; readers set it for lines they take, and the skip count
    // reads it.
    ImportContext context{gedcom, numbers, report, {}, std::vector<bool>(gedcom.lines.size(), false)};
    context.otherRecords.reserve(64);
    int header = -1;
    // Only the first HEAD is read. Other records with an xref are indexed by it, and emplace keeps
    // the first record of a repeated xref.
    for (const TopRecord& record : gedcom.records) {
        if (record.tag == "INDI" || record.tag == "FAM") continue;
        if (record.tag == "HEAD" && header < 0) {
            header = record.line;
        } else if (!record.xref.empty()) {
            context.otherRecords.emplace(record.xref, record.line);
        }
    }

    makeRoom(db, numbers.highestIndividual, numbers.highestFamily);
    // Indexed by record number, so the size is highest + 1; index 0 stays unused.
    std::vector<PersonLinks> people(static_cast<std::size_t>(numbers.highestIndividual) + 1);
    std::vector<FamilyLinks> families(static_cast<std::size_t>(numbers.highestFamily) + 1);
    for (const NumberedRecord& record : numbers.individuals) {
        // A record numbered 0 is neither read nor counted.
        if (record.number == 0) continue;
        readPerson(context, record.line, db.person(record.number), people[static_cast<std::size_t>(record.number)]);
        ++report.people;
    }
    for (const NumberedRecord& record : numbers.families) {
        if (record.number == 0) continue;
        readFamily(context, record.line, db.family(record.number), families[static_cast<std::size_t>(record.number)]);
        ++report.families;
    }
    // offset + 1 is the first number this import gives, so links are stored only for the imported
    // records.
    storeLinks(people, families, offsets.idOffset + 1, offsets.familyOffset + 1, db, report);
    ownLinkLines(context, people, families, offsets.idOffset + 1, offsets.familyOffset + 1, db);
    // An append keeps the header details of the database it joins.
    const bool fresh = offsets.idOffset == 0 && offsets.familyOffset == 0;
    if (header >= 0 && fresh) readHeader(context, header, db);

    for (const TopRecord& record : gedcom.records) {
        if (record.tag == "INDI" || record.tag == "FAM" || record.tag == "HEAD" ||
            context.used[static_cast<std::size_t>(record.line)]) {
            continue;
        }
        // Skipped records are counted per tag, with the key cut to 20 bytes.
        ++report.recordsSkipped[std::string(record.tag.substr(0, 20))];
    }

    // Each maximum only grows, so appending a smaller file keeps the database's own highest
    // numbers.
    db.maxindividual = static_cast<int16_t>(std::max<int>(db.maxindividual, numbers.highestIndividual));
    db.maxfamily = static_cast<int16_t>(std::max<int>(db.maxfamily, numbers.highestFamily));
    // Every line of the file is kept, for the save to write back.
    keepImportedLines(context, offsets.idOffset, offsets.familyOffset, fresh, db);
    snapshotLoadedRecords(db, offsets.idOffset + 1, offsets.familyOffset + 1);
    // The file's layout is taken only on a fresh open; an append keeps the one it joins.
    if (fresh) db.kept.setLayout(fileLayoutOf(fileBytes, decoded.text()));
    return report;
}

}  // namespace gorvane::import
