// A FAM record's fields and the header's, and the partner and child
// pointers of a family.
#include <algorithm>

#include "database/text.h"
#include "files/gedcom/import/import_fields.h"
#include "files/gedcom/import/source_text.h"

namespace gorvane::import {

// Walks the record's direct children once. The first HUSB and the first WIFE that resolve to a
// non-zero number are kept, together with their line; any later ones are ignored. Children are
// collected in order without repeats, and only the first MARR is read as the marriage.
void readFamily(ImportContext& context, int record, Family& family, FamilyLinks& links) {
    ImportReport& report = context.report;
    int marriage = -1;
    bool divorce = false;
    forEachChild(context.gedcom, record, [&](int i) {
        const GedcomLine& line = context.line(i);
        const std::string_view tag = line.tag();
        if (tag == "HUSB" || tag == "WIFE") {
            // A pointer that resolves to 0 is not stored, and it does not take the slot, so a
            // later valid HUSB can still fill it.
            const int id = context.numbers.individual(trim(line.value), report);
            int& slot = tag == "HUSB" ? links.husband : links.wife;
            if (id != 0 && slot == 0) {
                slot = id;
                (tag == "HUSB" ? links.husbandLine : links.wifeLine) = i;
            }
        } else if (tag == "CHIL") {
            const int id = context.numbers.individual(trim(line.value), report);
            // A child listed twice is kept once. The search is linear in the number of children
            // already read.
            if (id != 0 && std::find(links.children.begin(), links.children.end(), id) == links.children.end()) {
                links.children.push_back(id);
                links.childLines.push_back({i, id});
            }
        } else if (tag == "MARR") {
            if (marriage < 0) marriage = i;
        } else if (tag == "DIV") {
            divorce = true;
            // The DIV line belongs to the family note, since the divorce is shown there as
            // "(div)".
            context.own(i, LineOwner::Familynote);
        } else if (tag == "NOTE" || tag == "SNOTE") {
            // Several notes are joined into one family note with a single space between them.
            appendText(family.familynote, noteText(context, line.value), " ");
            context.own(i, LineOwner::Familynote);
        }
    });
    EventFields fields;
    if (readEvent(context, marriage, fields,
                  {LineOwner::Marriage, LineOwner::Marriagedate, LineOwner::Marriageplace, LineOwner::Marriagesource})) {
        // The date is cut to kDateWidth by storeCut, which is also given the report.
        storeCut(family.marriagedate, fields.date, kDateWidth, report);
        family.marriageplace = fields.place;
        family.marriagesource = fields.source;
    }
    // Added only when the family does not already count as divorced, so the marker is not written
    // twice.
    if (divorce && !family.divorced()) family.familynote += "(div)";
}

// The submitter is the record named by the header's SUBM pointer when that record is a SUBM.
// Otherwise it is the SUBM record whose line comes first in the file, and if there is none, only
// the file date is read.
void readHeader(ImportContext& context, int header, Database& db) {
    db.filedate = oneLine(childValue(context.gedcom, header, "DATE"));
    int submitter = -1;
    if (const std::string_view pointer = trim(childValue(context.gedcom, header, "SUBM")); isPointer(pointer)) {
        const auto found = context.otherRecords.find(pointer);
        if (found != context.otherRecords.end() && context.line(found->second).tag() == "SUBM") submitter = found->second;
    }
    if (submitter < 0) {
        for (const auto& [id, line] : context.otherRecords) {
            if (context.line(line).tag() == "SUBM" && (submitter < 0 || line < submitter)) submitter = line;
        }
    }
    if (submitter < 0) return;
    // Marking the record used keeps importGedcom from counting it among the skipped records.
    context.used[static_cast<std::size_t>(submitter)] = true;
    context.submitter = submitter;
    const int name = childWithTag(context.gedcom, submitter, "NAME");
    const int address = childWithTag(context.gedcom, submitter, "ADDR");
    int phone = childWithTag(context.gedcom, submitter, "PHON");
    // When the submitter's own PHON is missing or empty, a PHON under its ADDR is used instead.
    if ((phone < 0 || context.line(phone).value.empty()) && address >= 0) phone = childWithTag(context.gedcom, address, "PHON");
    db.originatorname = name < 0 ? std::string() : oneLine(context.line(name).value);
    db.originatoraddress = address < 0 ? std::string() : oneLine(context.line(address).value);
    db.originatorphone = phone < 0 ? std::string() : oneLine(context.line(phone).value);
    context.own(name, LineOwner::OriginatorName);
    context.own(address, LineOwner::OriginatorAddress);
    context.own(phone, LineOwner::OriginatorPhone);
}

}  // namespace gorvane::import
