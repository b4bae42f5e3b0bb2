/*
 * Turns a kept record's stored lines back into text for one save. renderKeptLines reads the
 * record's lines in order and handles each by its form. It copies a literal line, appends a
 * field's as-read value from the snapshot, rebuilds a NAME from the forenames and surname, splits
 * the hidden note into note pieces, or fills in the xref that SaveXrefs gives a pointer. A pointer
 * with no xref is flagged to drop.
 */
#include "files/gedcom/kept/kept_line_text.h"

#include "database/text.h"
#include "files/gedcom/kept/note_pieces.h"

namespace gorvane {

namespace {

// The field a line of this owner was made from, when it is one field.
bool fieldOf(LineOwner owner, KeptField& field) {
    // Owners that cover several fields, such as Name, Note or Birth, fall to the default and
    // return false.
    switch (owner) {
        case LineOwner::Alias: field = KeptField::Alias; return true;
        case LineOwner::Foreignname: field = KeptField::Foreignname; return true;
        case LineOwner::Sex: field = KeptField::Sex; return true;
        case LineOwner::Occupation: field = KeptField::Occupation; return true;
        case LineOwner::Address: field = KeptField::Address; return true;
        case LineOwner::Phone: field = KeptField::Phone; return true;
        case LineOwner::Birthdate: field = KeptField::Birthdate; return true;
        case LineOwner::Birthplace: field = KeptField::Birthplace; return true;
        case LineOwner::Birthsource: field = KeptField::Birthsource; return true;
        case LineOwner::Deathdate: field = KeptField::Deathdate; return true;
        case LineOwner::Deathplace: field = KeptField::Deathplace; return true;
        case LineOwner::Deathsource: field = KeptField::Deathsource; return true;
        case LineOwner::Burialplace: field = KeptField::Burialplace; return true;
        case LineOwner::Marriagedate: field = KeptField::Marriagedate; return true;
        case LineOwner::Marriageplace: field = KeptField::Marriageplace; return true;
        case LineOwner::Marriagesource: field = KeptField::Marriagesource; return true;
        case LineOwner::Familynote: field = KeptField::Familynote; return true;
        default: return false;
    }
}

}  // namespace

// "a@b" becomes "a@@b". Text without an @ is returned as a copy.
std::string escapeAt(std::string_view text) {
    if (text.find('@') == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size() + 4);
    for (char c : text) {
        out += c;
        if (c == '@') out += '@';
    }
    return out;
}

std::vector<RenderedLine> renderKeptLines(const KeptLines& kept, const std::uint8_t* record,
                                          const FieldSnapshot& snapshot, const SaveXrefs& xrefs,
                                          std::string_view recordXref) {
    std::vector<RenderedLine> lines;
    KeptRecordReader reader = kept.reader(record);
    KeptLine line;
    while (reader.next(line)) {
        RenderedLine out;
        out.level = line.level;
        out.owner = line.owner;
        switch (line.form) {
            case LineForm::Literal: out.text = line.text; break;
            case LineForm::FieldValue: {
                KeptField field{};
                out.text = line.text;
                // A FieldValue line whose owner maps to no field is written as its stored text
                // alone.
                if (fieldOf(line.owner, field)) out.text += snapshot.value(field);
                break;
            }
            // The stored text comes first, then forenames, " /", surname and "/". Forenames "John"
            // and surname "Smith" give "John /Smith/". Empty forenames give " /Smith/".
            case LineForm::NameValue:
                out.text = line.text;
                out.text += snapshot.value(KeptField::Forenames);
                out.text += " /";
                out.text += snapshot.value(KeptField::Surname);
                out.text += '/';
                break;
            case LineForm::NoteLines: {
                // Each note piece becomes a line of its own at the piece's level. The continue
                // skips the push below, so the NoteLines entry itself is never written.
                for (NotePiece& piece : notePieces(line, snapshot.value(KeptField::Hiddennote))) {
                    RenderedLine more;
                    more.level = piece.level;
                    more.owner = line.owner;
                    more.text = std::move(piece.text);
                    lines.push_back(std::move(more));
                }
                continue;
            }
            case LineForm::Pointer: {
                out.target = line.target;
                const std::optional<std::string> xref = xrefs.pointer(line.target, line.xref);
                out.text = line.text;
                // Without an xref the line keeps only its stored prefix and is marked drop.
                if (xref) {
                    out.text += *xref;
                } else {
                    out.drop = true;
                }
                break;
            }
            case LineForm::Record:
                out.target = line.target;
                // The record's own xref heads the line, then a space and the stored text when
                // there is one: "@I5@" and "INDI" give "@I5@ INDI".
                out.text = recordXref;
                if (!line.text.empty()) {
                    out.text += ' ';
                    out.text += line.text;
                }
                break;
        }
        lines.push_back(std::move(out));
    }
    return lines;
}

}  // namespace gorvane
