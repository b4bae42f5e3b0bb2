// An INDI record's fields. Where a table has one field and the file several
// values (occupations, notes, sources), the values are joined.
#include <algorithm>

#include "database/text.h"
#include "files/gedcom/name_parts.h"
#include "files/gedcom/import/import_fields.h"
#include "files/gedcom/import/source_text.h"

namespace gorvane::import {

namespace {

// The two parts that one NAME line yields, before they are cut to the table widths.
struct PersonName {
    std::string forenames;
    std::string surname;
};

// "Given /Surname/ suffix"; without slashes every word is a given name; an
// empty value takes its parts from NPFX, GIVN, NSFX, SPFX and SURN.
PersonName nameOf(const ImportContext& context, int line) {
    PersonName name;
    const std::string value = oneLine(context.line(line).value);
    const NameParts parts = splitName(value);
    name.forenames = parts.forenames;
    name.surname = std::string(parts.surname);
    // The pieces are read only when the slashed value gave neither part. An empty NAME with GIVN
    // John and SURN Smith gives "John" and "Smith". "John /Smith/" ignores any pieces under it.
    if (name.forenames.empty() && name.surname.empty()) {
        for (const char* part : {"NPFX", "GIVN", "NSFX"}) {
            appendText(name.forenames, oneLine(childValue(context.gedcom, line, part)), " ");
        }
        for (const char* part : {"SPFX", "SURN"}) {
            appendText(name.surname, oneLine(childValue(context.gedcom, line, part)), " ");
        }
    }
    return name;
}

// Forenames then surname with one space, used for an alias taken from a second NAME line.
std::string nameAsText(const PersonName& name) {
    std::string text = name.forenames;
    appendText(text, name.surname, " ");
    return text;
}

// Each slot is the line of the first child with that tag, or -1 when the record has none.
struct Events {
    int birth = -1;
    int christening = -1;
    int death = -1;
    int burial = -1;
    int cremation = -1;
    int address = -1;
    int residence = -1;
};

// Only the first line of a kind is kept. Later ones stay unread and unowned.
void keepFirst(int& slot, int line) {
    if (slot < 0) slot = line;
}

// ADDR's value and its CONT lines, or else its ADR1 .. CTRY parts.
std::string addressText(const ImportContext& context, int line) {
    std::string text = oneLine(context.line(line).value);
    if (!text.empty()) return text;
    for (const char* part : {"ADR1", "ADR2", "ADR3", "CITY", "STAE", "POST", "CTRY"}) {
        appendText(text, oneLine(childValue(context.gedcom, line, part)), ", ");
    }
    return text;
}

}  // namespace

// Walks the record's children once. Single-line fields are stored as they are met, event lines are
// only noted, and the events, address and phone are read after the walk, once every candidate line
// is known.
void readPerson(ImportContext& context, int record, Individual& person, PersonLinks& links) {
    ImportReport& report = context.report;
    Events events;
    int names = 0;
    std::vector<int> otherParents;
    forEachChild(context.gedcom, record, [&](int i) {
        const GedcomLine& line = context.line(i);
        const std::string_view tag = line.tag();
        if (tag == "NAME") {
            const PersonName name = nameOf(context, i);
            // The first NAME gives forenames and surname. A second gives the alias only if no ALIA
            // or earlier NAME has set one. Later names are skipped.
            if (names++ == 0) {
                storeCut(person.forenames, name.forenames, kForenamesWidth, report);
                storeCut(person.surname, name.surname, kSurnameWidth, report);
                context.own(i, LineOwner::Name);
                // The name's pieces are the name's, whether they gave it or not.
                forEachChild(context.gedcom, i, [&](int piece) {
                    const std::string_view part = context.line(piece).tag();
                    if (part == "GIVN" || part == "SURN" || part == "NPFX" || part == "NSFX" || part == "SPFX") {
                        context.own(piece, LineOwner::Name);
                    }
                });
            } else if (person.alias.empty()) {
                person.alias = nameAsText(name);
                context.own(i, LineOwner::Alias);
            }
        } else if (tag == "SEX") {
            const std::string_view sex = trim(line.value);
            // Only the first letter counts, in either case: "male" gives M, "F" gives F, and
            // anything else, or an empty value, gives U.
            const char letter = sex.empty() ? ' ' : sex.front();
            person.sex = letter == 'M' || letter == 'm' ? "M" : letter == 'F' || letter == 'f' ? "F" : "U";
            context.own(i, LineOwner::Sex);
        } else if (tag == "BIRT") {
            keepFirst(events.birth, i);
        } else if (tag == "CHR" || tag == "BAPM") {
            // CHR and BAPM share one slot; whichever comes first wins.
            keepFirst(events.christening, i);
        } else if (tag == "DEAT") {
            keepFirst(events.death, i);
        } else if (tag == "BURI") {
            keepFirst(events.burial, i);
        } else if (tag == "CREM") {
            keepFirst(events.cremation, i);
        } else if (tag == "ADDR") {
            keepFirst(events.address, i);
        } else if (tag == "RESI") {
            // A RESI counts only when it holds an ADDR or a PHON. It is used only when the record
            // has no ADDR of its own.
            if (childWithTag(context.gedcom, i, "ADDR") >= 0 || childWithTag(context.gedcom, i, "PHON") >= 0) {
                keepFirst(events.residence, i);
            }
        } else if (tag == "OCCU") {
            // All occupations are joined with "; ". Every OCCU line is owned, even one with an
            // empty value.
            appendText(person.occupation, oneLine(line.value), "; ");
            context.own(i, LineOwner::Occupation);
        } else if (tag == "PHON") {
            // Only the first PHON is taken.
            if (person.phone.empty()) {
                person.phone = oneLine(line.value);
                context.own(i, LineOwner::Phone);
            }
        } else if (tag == "NOTE" || tag == "SNOTE") {
            // Every note is joined with a space. Pointer values are resolved by noteText.
            appendText(person.hiddennote, noteText(context, line.value), " ");
            context.own(i, LineOwner::Note);
        } else if (tag == "ALIA") {
            // An ALIA whose value is a pointer to another record gives no alias text.
            if (!isPointer(trim(line.value)) && person.alias.empty()) {
                person.alias = oneLine(line.value);
                context.own(i, LineOwner::Alias);
            }
        } else if (tag == "FAMS") {
            // A pointer that gives 0 has already been counted in the report by family(). Its line
            // is skipped.
            if (const int f = context.numbers.family(trim(line.value), report); f != 0) {
                links.spouseFamilies.push_back(f);
                links.spouseLines.push_back({i, f});
            }
        } else if (tag == "FAMC") {
            if (const int f = context.numbers.family(trim(line.value), report); f != 0) {
                const std::string pedigree = upper(trim(childValue(context.gedcom, i, "PEDI")));
                (pedigree.empty() || pedigree == "BIRTH" ? links.parentFamilies : otherParents).push_back(f);
                links.parentLines.push_back({i, f});
            }
        }
    });
    // Appended after the walk, so a birth family comes before an adoptive one even when the file
    // lists it later.
    links.parentFamilies.insert(links.parentFamilies.end(), otherParents.begin(), otherParents.end());
    // A record with no SEX line also gets U.
    if (person.sex.empty()) person.sex = "U";

    EventFields fields;
    // With no BIRT the christening is read instead: a record with only a BAPM dated 1850 gets 1850
    // as its birth date.
    if (readEvent(context, events.birth >= 0 ? events.birth : events.christening, fields,
                  {LineOwner::Birth, LineOwner::Birthdate, LineOwner::Birthplace, LineOwner::Birthsource})) {
        storeCut(person.birthdate, fields.date, kDateWidth, report);
        person.birthplace = std::move(fields.place);
        person.birthsource = std::move(fields.source);
    }
    if (readEvent(context, events.death, fields,
                  {LineOwner::Death, LineOwner::Deathdate, LineOwner::Deathplace, LineOwner::Deathsource})) {
        storeCut(person.deathdate, fields.date, kDateWidth, report);
        person.deathplace = std::move(fields.place);
        person.deathsource = std::move(fields.source);
    }
    // The burial falls back to cremation. No burial date is stored, so its DATE owner is None. Its
    // sources are appended to the death sources with "; ".
    if (readEvent(context, events.burial >= 0 ? events.burial : events.cremation, fields,
                  {LineOwner::Burial, LineOwner::None, LineOwner::Burialplace, LineOwner::Deathsource})) {
        person.burialplace = std::move(fields.place);
        appendText(person.deathsource, fields.source, "; ");
    }
    int address = events.address;
    int phoneHolder = record;
    // The record's own ADDR wins. Otherwise the RESI's ADDR is used, and the RESI also becomes
    // where a phone is looked for.
    if (address < 0 && events.residence >= 0) {
        address = childWithTag(context.gedcom, events.residence, "ADDR");
        phoneHolder = events.residence;
    }
    if (address >= 0) {
        person.address = addressText(context, address);
        context.own(address, LineOwner::Address);
        // The address's parts are the address's when they gave it.
        if (oneLine(context.line(address).value).empty()) {
            forEachChild(context.gedcom, address, [&](int part) {
                const std::string_view tag = context.line(part).tag();
                if (tag == "ADR1" || tag == "ADR2" || tag == "ADR3" || tag == "CITY" || tag == "STAE" || tag == "POST" ||
                    tag == "CTRY") {
                    context.own(part, LineOwner::Address);
                }
            });
        }
    }
    if (person.phone.empty()) {
        int phoneLine = address >= 0 ? childWithTag(context.gedcom, address, "PHON") : -1;
        // A PHON under the address is preferred when it has a value. Otherwise a PHON directly
        // under the record or the RESI is used.
        if (phoneLine < 0 || context.line(phoneLine).value.empty()) phoneLine = childWithTag(context.gedcom, phoneHolder, "PHON");
        if (phoneLine >= 0) {
            person.phone = oneLine(context.line(phoneLine).value);
            context.own(phoneLine, LineOwner::Phone);
        }
    }
}

}  // namespace gorvane::import
