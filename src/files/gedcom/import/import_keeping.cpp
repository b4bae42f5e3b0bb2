/*
 * Hands every raw line of a lexed file, in file order, to a RecordKeeper, with each record's kind
 * and table number and what the tables made of each line. Kinds and numbers are first laid out by
 * each record's first line. Then the header's SOUR decides whether the file counts as the
 * program's own. Then each raw line either opens a record or is added and, where the import marked
 * it, owned.
 */
#include "files/gedcom/import/import_keeping.h"

#include <vector>

#include "database/text.h"
#include "files/gedcom/kept/record_keeper.h"

namespace gorvane::import {

namespace {

bool isLink(LineOwner owner) {
    return owner == LineOwner::SpouseFamily || owner == LineOwner::ParentFamily || owner == LineOwner::Husband ||
           owner == LineOwner::Wife || owner == LineOwner::Child;
}

}  // namespace

void keepImportedLines(const ImportContext& context, int idOffset, int familyOffset, bool keepHeader, Database& db) {
    const LexedGedcom& gedcom = context.gedcom;
    // Each record's kind and number, by its first line.
    std::vector<KeptKind> kinds(gedcom.lines.size(), KeptKind::Other);
    std::vector<int> numbers(gedcom.lines.size(), 0);
    for (const NumberedRecord& record : context.numbers.individuals) {
        // A record without a number keeps the kind Other.
        if (record.number == 0) continue;
        kinds[static_cast<std::size_t>(record.line)] = KeptKind::Individual;
        numbers[static_cast<std::size_t>(record.line)] = record.number;
    }
    for (const NumberedRecord& record : context.numbers.families) {
        if (record.number == 0) continue;
        kinds[static_cast<std::size_t>(record.line)] = KeptKind::Family;
        numbers[static_cast<std::size_t>(record.line)] = record.number;
    }
    for (const TopRecord& record : gedcom.records) {
        if (record.tag == "HEAD") {
            kinds[static_cast<std::size_t>(record.line)] = KeptKind::Header;
            // Only the first HEAD is marked.
            break;
        }
    }
    if (context.submitter >= 0) kinds[static_cast<std::size_t>(context.submitter)] = KeptKind::Submitter;

    // A guess of eight bytes for each raw line.
    db.kept.expectBytes(gedcom.raw.size() * 8);
    RecordKeeper keeper(db, idOffset, familyOffset, keepHeader, false);
    for (const TopRecord& record : gedcom.records) {
        if (record.tag == "HEAD") {
            if (trim(childValue(gedcom, record.line, "SOUR")) == "GOR") keeper.ownFile();
            break;
        }
    }
    // -2 differs from every raw.line, -1 included, so the first raw line always counts as first.
    int previous = -2;
    for (const RawLine& raw : gedcom.raw) {
        const bool first = raw.line != previous;
        previous = raw.line;
        // Lines before the first lexed line belong to no record.
        if (raw.line < 0) {
            keeper.addLine(raw.text);
            continue;
        }
        const auto index = static_cast<std::size_t>(raw.line);
        const GedcomLine& line = gedcom.lines[index];
        // Only the first raw line of a level-0 line opens the record. A malformed line after it
        // shares its index and is added as a plain line.
        if (first && line.level == 0) {
            if (line.tag() == "INDI") keeper.peopleBegin();
            keeper.openRecord(kinds[index], numbers[index], raw.text);
            continue;
        }
        keeper.addLine(raw.text);
        const LineOwner owner = context.owners[index];
        if (owner == LineOwner::None) continue;
        if (!isLink(owner)) {
            keeper.own(owner);
        } else if (first) {
            const TargetKind kind = owner == LineOwner::SpouseFamily || owner == LineOwner::ParentFamily
                                        ? TargetKind::Family
                                        : TargetKind::Individual;
            keeper.ownLink(owner, {kind, static_cast<std::uint32_t>(context.linked[index])});
        }
    }
    keeper.finish();
}

}  // namespace gorvane::import
