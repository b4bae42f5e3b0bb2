// A FAM record's fields and the header's, and the partner and child
// pointers of a family.
#include <algorithm>

#include "database/text.h"
#include "files/gedcom/import/import_fields.h"
#include "files/gedcom/import/source_text.h"

namespace gorvane::import {

void readFamily(ImportContext& context, int record, Family& family, FamilyLinks& links) {
    ImportReport& report = context.report;
    int marriage = -1;
    bool divorce = false;
    forEachChild(context.gedcom, record, [&](int i) {
        const GedcomLine& line = context.line(i);
        const std::string_view tag = line.tag();
        if (tag == "HUSB" || tag == "WIFE") {
            const int id = context.numbers.individual(trim(line.value), report);
            int& slot = tag == "HUSB" ? links.husband : links.wife;
            if (id != 0 && slot == 0) slot = id;
        } else if (tag == "CHIL") {
            const int id = context.numbers.individual(trim(line.value), report);
            if (id != 0 && std::find(links.children.begin(), links.children.end(), id) == links.children.end()) {
                links.children.push_back(id);
            }
        } else if (tag == "MARR") {
            if (marriage < 0) marriage = i;
        } else if (tag == "DIV") {
            divorce = true;
        } else if (tag == "NOTE") {
            appendText(family.familynote, noteText(context, line.value), " ");
        }
    });
    EventFields fields;
    if (readEvent(context, marriage, fields)) {
        storeCut(family.marriagedate, fields.date, kDateWidth, report);
        family.marriageplace = fields.place;
        family.marriagesource = fields.source;
    }
    if (divorce && !family.divorced()) family.familynote += "(div)";
}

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
    context.used[static_cast<std::size_t>(submitter)] = true;
    db.originatorname = oneLine(childValue(context.gedcom, submitter, "NAME"));
    db.originatoraddress = oneLine(childValue(context.gedcom, submitter, "ADDR"));
    std::string_view phone = childValue(context.gedcom, submitter, "PHON");
    if (const int address = childWithTag(context.gedcom, submitter, "ADDR"); phone.empty() && address >= 0) {
        phone = childValue(context.gedcom, address, "PHON");
    }
    db.originatorphone = oneLine(phone);
}

}  // namespace gorvane::import
