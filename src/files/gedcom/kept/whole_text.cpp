/*
 * Finds the longer text a file gave a name or date field that the tables hold cut short.
 * wholeFileText and wholeFamilyFileText return "" as soon as the field differs from its snapshot;
 * for a name, a change to either part counts. Otherwise wholeText takes the field's part of the
 * last matching literal line in the kept record. It returns that text only when it is longer than
 * the held value and begins with it. wholeTextHover turns such a text into a form's hover message.
 */
#include "files/gedcom/kept/whole_text.h"

#include "database/kept/record_snapshot.h"
#include "database/text.h"
#include "files/gedcom/kept/line_parts.h"

namespace gorvane {

namespace {

LineOwner ownerOf(KeptField field) {
    switch (field) {
        case KeptField::Forenames:
        // Both name parts share one owner because they come from one NAME line.
        case KeptField::Surname: return LineOwner::Name;
        case KeptField::Birthdate: return LineOwner::Birthdate;
        case KeptField::Deathdate: return LineOwner::Deathdate;
        case KeptField::Marriagedate: return LineOwner::Marriagedate;
        // Any other field gets None, which makes wholeText return "".
        default: return LineOwner::None;
    }
}

// The part of a line's value the field was read from.
std::string partOf(std::string_view value, KeptField field) {
    if (field != KeptField::Forenames && field != KeptField::Surname) return std::string(trim(value));
    const std::size_t slash = value.find('/');
    // Without a slash the value is all forenames, so the surname part is empty.
    if (slash == std::string_view::npos) return field == KeptField::Forenames ? std::string(trim(value)) : std::string();
    if (field == KeptField::Forenames) return std::string(trim(value.substr(0, slash)));
    std::string_view rest = value.substr(slash + 1);
    // The surname runs from the first slash to the next one, or to the end. Example: "John /Smith/
    // Jr" gives "Smith".
    return std::string(trim(rest.substr(0, rest.find('/'))));
}

std::string wholeText(const KeptLines& kept, const std::uint8_t* record, std::string_view held, KeptField field) {
    const LineOwner owner = ownerOf(field);
    if (record == nullptr || owner == LineOwner::None) return {};
    KeptRecordReader reader = kept.reader(record);
    KeptLine line;
    std::string found;
    while (reader.next(line)) {
        // A line whose value is the field's own holds nothing more.
        if (line.owner != owner || line.form != LineForm::Literal || line.level == kNoLevel) continue;
        // A level is put in front so splitLine reads the stored text as a line. A later matching
        // line replaces an earlier one, so the last wins.
        found = partOf(splitLine("1 " + std::string(line.text)).value, field);
    }
    const std::string_view whole = trimRight(found);
    // Counts characters, not bytes. Example: held "Maximilian Alexander" (20) and file "Maximilian
    // Alexander Ferdinand" gives the longer text; an equal-length or differently-starting text
    // gives "".
    if (charCount(whole) <= charCount(trimRight(held)) || !whole.starts_with(trimRight(held))) return {};
    return std::string(whole);
}

}  // namespace

std::string wholeFileText(const Database& db, int id, KeptField field) {
    if (!db.isValidPerson(id)) return {};
    const FieldSnapshot snapshot = db.kept.individualSnapshot(id);
    const Individual& person = db.person(id);
    if (fieldChanged(person, snapshot, field)) return {};
    // The name is written as one line: a change to either part rewrites both.
    const bool name = field == KeptField::Forenames || field == KeptField::Surname;
    if (name && (fieldChanged(person, snapshot, KeptField::Forenames) || fieldChanged(person, snapshot, KeptField::Surname))) {
        return {};
    }
    return wholeText(db.kept, db.kept.individual(id), keptField(person, field), field);
}

std::string wholeFamilyFileText(const Database& db, int f, KeptField field) {
    // Family IDs outside 1..familyBound give "".
    if (f <= 0 || f > db.familyBound()) return {};
    const FieldSnapshot snapshot = db.kept.familySnapshot(f);
    const Family& family = db.family(f);
    if (fieldChanged(family, snapshot, field)) return {};
    return wholeText(db.kept, db.kept.family(f), keptField(family, field), field);
}

std::string wholeTextHover(std::string_view whole) {
    if (whole.empty()) return {};
    return "The file holds \"" + std::string(whole) + "\" whole; it is saved whole while this box is not changed";
}

}  // namespace gorvane
