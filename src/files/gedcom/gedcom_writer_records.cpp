/*
 * Writes one person as an INDI record and one family as a FAM record, appending lines through
 * GedcomLines. Record numbers and pointers are mapped through WriteSelection's personNumber and
 * familyNumber, so the written numbers can differ from the table numbers. Dates pass through
 * DateChecker before anything that reads the note fields is written, because a checked date may be
 * stored back into its field and an unreadable one moved into treenote or familynote.
 */
#include "files/gedcom/gedcom_writer_records.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "database/text.h"
#include "files/gedcom/gedcom_writer.h"
#include "files/gedcom/gedcom_writer_text.h"
#include "files/gedcom/kept/kept_line_text.h"

namespace gorvane {

namespace {

// Text made only of what trim removes counts as blank, so such a place or source writes no line.
bool blank(std::string_view text) { return trim(text).empty(); }

// "1 BIRT" or "1 DEAT" with its date, place and source. An event with only
// a source is written too, so that the source is not lost on saving.
void writeEvent(GedcomLines& out, const char* tag, std::string_view date, std::string_view place,
                std::string_view source) {
    // The date comes already checked from DateChecker, so an empty view here means there is no
    // date to write.
    if (date.empty() && blank(place) && blank(source)) return;
    out.line(tag);
    if (!date.empty()) out.line("2 DATE ", date);
    if (!blank(place)) out.line("2 PLAC ", escapeAt(trimRight(place)));
    if (!blank(source)) out.line("2 SOUR ", escapeAt(trim(source)));
}

// Tree note, "/", hidden note: one "1 NOTE" line, or cut below 70
// characters with "2 CONT" and "2 CONC" lines.
void writeNote(GedcomLines& out, const Individual& person) {
    // If treenote is empty the hidden note is written alone, without a slash; otherwise the slash
    // is always added, so treenote "born abroad" with no hidden note gives "born abroad/".
    const std::string_view treenote = trim(person.treenote);
    const std::string_view hiddennote = trim(person.hiddennote);
    std::string joined;
    std::string_view text = hiddennote;
    if (!treenote.empty()) {
        joined.reserve(treenote.size() + 1 + hiddennote.size());
        joined += treenote;
        joined += '/';
        joined += hiddennote;
        text = joined;
    }
    if (text.empty()) return;
    // oneLine builds its result before joined is assigned, so text may still view joined here. The
    // second trim removes the space a break at either end turns into.
    if (hasLineBreak(text)) {
        joined = oneLine(text);
        text = trim(joined);
    }
    // escaped is a named string so that text can go on viewing it until the lines are written.
    const std::string escaped = escapeAt(text);
    text = escaped;
    if (text.size() <= kNoteLineChars) {  // bytes: no more characters than that either
        out.line("1 NOTE ", text);
        return;
    }
    // noteLines always yields at least one line, so front() is safe.
    const std::vector<NoteLine> lines = noteLines(text);
    out.line("1 NOTE ", lines.front().text);
    for (std::size_t k = 1; k < lines.size(); ++k) {
        out.line(lines[k].concatenated ? "2 CONC " : "2 CONT ", lines[k].text);
    }
}

// Zero means no link, and nothing is written; number 12 with prefix "1 FAMS @F" gives "1 FAMS
// @F12@".
void writePointer(GedcomLines& out, const char* prefix, int number) {
    if (number != 0) out.line(prefix, number, "@");
}

}  // namespace

void writeIndividualRecord(GedcomLines& out, Individual& person, int id, const WriteSelection& selection,
                           DateChecker& dates) {
    out.line("0 @I", selection.personNumber(id), "@ INDI");
    // Computed once and used both for NAME and for the date-check dialog messages below.
    const std::string name = writtenName(person);
    out.line("1 NAME ", escapeAt(name));
    if (!blank(person.alias)) out.line("1 ALIA ", escapeAt(trim(person.alias)));
    if (!blank(person.foreignname)) out.line("1 NAMR ", escapeAt(trim(person.foreignname)));
    // Any value other than M or F, including an empty one, is written as kUnknownSex.
    const bool knownSex = person.sex == "M" || person.sex == "F";
    out.line("1 SEX ", knownSex ? std::string_view(person.sex) : kUnknownSex);
    if (!blank(person.occupation)) out.line("1 OCCU ", escapeAt(trimRight(person.occupation)));
    if (!blank(person.address)) out.line("1 ADDR ", escapeAt(trimRight(person.address)));
    if (!blank(person.phone)) out.line("2 PHON ", escapeAt(trimRight(person.phone)));

    // Both checks must come before writeNote: check may append a date it could not read to
    // person.treenote, and writeNote must see it.
    const std::string_view birth = dates.check(person.birthdate, DateKind::Birth, name, person.treenote);
    const std::string_view death = dates.check(person.deathdate, DateKind::Death, name, person.treenote);
    writeEvent(out, "1 BIRT", birth, person.birthplace, person.birthsource);
    writeEvent(out, "1 DEAT", death, person.deathplace, person.deathsource);
    if (!blank(person.burialplace)) {
        out.line("1 BURI ");
        out.line("2 PLAC ", escapeAt(trimRight(person.burialplace)));
    }
    writeNote(out, person);

    // Spouse slots count from 1, and the count is capped at kMaxSpouseFamilies; a zero slot is
    // skipped, so that familyNumber is never asked for family 0.
    const int spouses = std::min<int>(person.spousecount, kMaxSpouseFamilies);
    for (int k = 1; k <= spouses; ++k) {
        const int family = person.spousefamilies[static_cast<std::size_t>(k)];
        if (family != 0) writePointer(out, "1 FAMS @F", selection.familyNumber(family));
    }
    // In a branch save, the first person of the branch is written with no FAMC pointer.
    if (person.parentfamily != 0 && !(selection.branch && id == selection.firstBranchPerson)) {
        writePointer(out, "1 FAMC @F", selection.familyNumber(person.parentfamily));
    }
}

void writeFamilyRecord(GedcomLines& out, Family& family, int number, const WriteSelection& selection,
                       DateChecker& dates) {
    out.line("0 @F", selection.familyNumber(number), "@ FAM");
    if (family.husband() != 0) writePointer(out, "1 HUSB @I", selection.personNumber(family.husband()));
    if (family.wife() != 0) writePointer(out, "1 WIFE @I", selection.personNumber(family.wife()));
    // Every child slot is looked at; a zero slot in the middle does not end the list.
    for (int k = 1; k <= kMaxChildren; ++k) {
        if (family.child(k) != 0) writePointer(out, "1 CHIL @I", selection.personNumber(family.child(k)));
    }
    // A family note alone is enough to write an empty "1 MARR" line, even though the note itself
    // is written at level 1 after it.
    if (!datePresent(family.marriagedate) && blank(family.familynote) && blank(family.marriageplace) &&
        blank(family.marriagesource)) {
        return;
    }
    out.line("1 MARR");
    // Checked only now, after the early return. A date moved into familynote is therefore still
    // written by the NOTE line below.
    const std::string_view date = dates.check(family.marriagedate, DateKind::Marriage, {}, family.familynote);
    if (!date.empty()) out.line("2 DATE ", date);
    if (!blank(family.marriageplace)) out.line("2 PLAC ", escapeAt(trim(family.marriageplace)));
    if (!blank(family.marriagesource)) out.line("2 SOUR ", escapeAt(trim(family.marriagesource)));
    if (!blank(family.familynote)) out.line("1 NOTE ", escapeAt(trim(family.familynote)));
    if (family.divorced()) out.line("1 DIV ");
}

}  // namespace gorvane
