/*
 * Collects each record's lines as the reader hands them over and notes which lines the tables took
 * up. At the record's end, the lines are encoded into the database's kept store. openRecord()
 * stores the previous record and starts a new one. The own*() calls always mark the line added
 * last, so they must follow the addLine() they describe. storeRecord() lets continuations and name
 * pieces take their parent's owner, then gives each line a compact form: field value, name, note
 * run, pointer or literal text. Pointers unresolved while reading become fixups, which are
 * addresses inside stored records, and finish() fills them in. detachTemplates() rewrites a stored
 * record as literal lines before its fields change.
 */
#include "files/gedcom/kept/record_keeper.h"

#include <algorithm>

#include "database/text.h"
#include "files/gedcom/gedcom_writer_text.h"
#include "files/gedcom/kept/line_parts.h"
#include "files/gedcom/kept/note_pieces.h"

namespace gorvane {

namespace {

// "@I12@" or "@F3@" (either case, no leading zero): the number, else 0.
int canonicalNumber(std::string_view xref, char kind) {
    if (xref.size() < 4 || xref.front() != '@' || xref.back() != '@') return 0;
    // OR-ing 0x20 folds ASCII letter case. A '0' right after the kind letter rejects both a
    // leading zero and "@I0@".
    if ((xref[1] | 0x20) != (kind | 0x20) || xref[2] == '0') return 0;
    long number = 0;
    for (std::size_t k = 2; k + 1 < xref.size(); ++k) {
        // The bound is checked before each multiply, so a long digit run stops growing once it
        // passes kHighestNumber. Any non-digit gives 0, as in "@IX@".
        if (xref[k] < '0' || xref[k] > '9' || number > kHighestNumber) return 0;
        number = number * 10 + (xref[k] - '0');
    }
    return number <= kHighestNumber ? static_cast<int>(number) : 0;
}

// The name pieces under a NAME line: they go with the name.
bool isNamePiece(std::string_view tag) {
    return tag == "GIVN" || tag == "SURN" || tag == "NPFX" || tag == "NSFX" || tag == "SPFX";
}

bool isContinuation(std::string_view tag) { return tag == "CONT" || tag == "CONC"; }

// Owners whose value may name a source record: encodeLine keeps such a line literal when its value
// holds "@S".
bool isSourceOwner(LineOwner owner) {
    return owner == LineOwner::Birthsource || owner == LineOwner::Deathsource || owner == LineOwner::Marriagesource;
}

}  // namespace

RecordKeeper::RecordKeeper(Database& db, int idOffset, int familyOffset, bool keepHeader, bool numbersFromXrefs)
    : db_(db),
      kept_(db.kept),
      idOffset_(idOffset),
      familyOffset_(familyOffset),
      keepHeader_(keepHeader),
      numbersFromXrefs_(numbersFromXrefs) {}

void RecordKeeper::openRecord(KeptKind kind, int number, std::string_view line) {
    if (open_) storeRecord();
    // A number of zero or below, or a number already kept, is not stored as a person. A duplicate
    // ID then becomes an unheld record instead of overwriting the first one.
    if (kind == KeptKind::Individual && (number <= 0 || kept_.individual(number) != nullptr)) kind = KeptKind::Other;
    if (kind == KeptKind::Family && (number <= 0 || kept_.family(number) != nullptr)) kind = KeptKind::Other;
    // An append keeps the tables' own submitter, so the file's submitter is kept as an ordinary
    // record.
    if (kind == KeptKind::Submitter && !keepHeader_) kind = KeptKind::Other;
    kind_ = kind;
    number_ = number;
    open_ = true;
    // Decided at open: a record opened before peopleBegin() is stored among the records placed
    // before the individuals.
    beforePeople_ = !peopleBegun_;
    lines_.clear();
    // lines_[0] is always the record's level-0 line. The own*() loops start at 1 for this reason,
    // and the Pending views need the caller's text to stay alive until storeRecord().
    lines_.emplace_back(line);
    const std::string_view xref = lines_.back().parts.xref;
    if (xref.empty()) return;
    switch (kind) {
        case KeptKind::Individual:
            // With numbers taken from IDs, "@I12@" read with idOffset 100 as person 112 needs no
            // map entry, because targetOf() derives it. Only when the number differs (say 113) is
            // the xref mapped.
            if (!numbersFromXrefs_ || canonicalNumber(xref, 'I') + idOffset_ != number) {
                addXref(xref, {TargetKind::Individual, static_cast<std::uint32_t>(number)});
            }
            break;
        case KeptKind::Family:
            if (!numbersFromXrefs_ || canonicalNumber(xref, 'F') + familyOffset_ != number) {
                addXref(xref, {TargetKind::Family, static_cast<std::uint32_t>(number)});
            }
            break;
        case KeptKind::Header: break;
        // Other records, including submitters and records demoted above, point at the kept-record
        // count taken now. Because the previous record was stored first, that count is this
        // record's index when it is added.
        default: addXref(xref, {TargetKind::Record, static_cast<std::uint32_t>(kept_.recordCount())}); break;
    }
}

void RecordKeeper::addLine(std::string_view line) {
    if (!open_) openRecord(KeptKind::Header, 0, "0 HEAD");  // lines before any record go with the header
    // A line the tables hold goes with its value; a continuation under an
    // owned line belongs to the same owner unless the reader says otherwise.
    lines_.emplace_back(line);
}

// A record with only its level-0 line has nothing to own. That line is never owned.
void RecordKeeper::own(LineOwner owner) {
    if (lines_.size() > 1) lines_.back().owner = owner;
}

void RecordKeeper::ownAlone(LineOwner owner) {
    // Clears every earlier owned line but the record line and the last one. A second "2 DATE"
    // taken alone leaves the first DATE unowned, so it is kept literally.
    for (std::size_t k = 1; k + 1 < lines_.size(); ++k) {
        if (lines_[k].owner == owner) lines_[k].owner = LineOwner::None;
    }
    own(owner);
}

void RecordKeeper::ownLink(LineOwner owner, LineTarget target) {
    // A cleared link does not own the line. It stays literal text, and its pointer is resolved at
    // finish() like any unowned pointer.
    if (target.kind == TargetKind::None || target.value == 0) return;
    own(owner);
    lines_.back().target = target;
}

void RecordKeeper::ownLinkAlone(LineOwner owner, LineTarget target) {
    for (std::size_t k = 1; k + 1 < lines_.size(); ++k) {
        if (lines_[k].owner == owner) lines_[k].owner = LineOwner::None;
    }
    ownLink(owner, target);
}

// try_emplace keeps the first record under an upper-cased xref. A later record with the same ID
// does not replace it.
void RecordKeeper::addXref(std::string_view xref, LineTarget target) { xrefs_.try_emplace(upper(xref), target); }

// The note's lines, as the writer lays a note out: one "1 NOTE" line and
// the "2 CONT" / "2 CONC" lines right after it, holding the whole note.
// The note's lines are one run: a NOTE line and the CONT / CONC lines
// under it, whose values, put end to end, are the hidden note as read. The
// run is then kept as the lengths of its pieces, cut from the note.
bool RecordKeeper::noteTemplateFits(std::size_t& first, std::size_t& last) {
    first = 0;
    last = 0;
    // The owned NOTE lines must be one unbroken run. Any gap means the lines are kept as they
    // read.
    for (std::size_t k = 1; k < lines_.size(); ++k) {
        if (lines_[k].owner != LineOwner::Note) continue;
        if (first == 0) {
            first = k;
        } else if (k != last + 1) {
            return false;
        }
        last = k;
    }
    if (first == 0) return false;
    const Individual& person = db_.person(number_);
    if (!person.treenote.empty()) return false;
    const std::string_view note = person.hiddennote;
    const LineParts& head = lines_[first].parts;
    // The head must be a level-1-or-deeper NOTE with no xref. A "NOTE @N1@" record pointer or link
    // cannot be rebuilt from the hidden note.
    if (head.level < 1 || head.tag != "NOTE" || !head.xref.empty()) return false;
    notePieces_.clear();
    std::size_t at = 0;
    for (std::size_t k = first; k <= last; ++k) {
        const LineParts& parts = lines_[k].parts;
        if (k > first && (parts.level != head.level + 1 || (parts.tag != "CONT" && parts.tag != "CONC"))) return false;
        // at never passes note.size(): it only advances after a piece has matched, and a match
        // means the note held that many bytes there.
        if (note.substr(at, parts.value.size()) != parts.value) return false;
        const bool spaced = parts.valueStart > parts.tag.size();  // a space after the tag
        // Value length shifted left by 2, plus 2 for CONC and 1 for a space after the tag. A
        // 40-byte CONC value with a space gives 163, written as 0xA3 0x01.
        std::size_t piece = (parts.value.size() << 2) | (parts.tag == "CONC" ? 2u : 0u) | (spaced ? 1u : 0u);
        while (piece >= 0x80) {
            notePieces_ += static_cast<char>((piece & 0x7f) | 0x80);
            piece >>= 7;
        }
        notePieces_ += static_cast<char>(piece);
        at += parts.value.size();
    }
    // Note text left over after the run means the lines did not hold the whole note, so no
    // template is used.
    return at == note.size();
}

void RecordKeeper::storeRecord() {
    open_ = false;
    // An append keeps the tables' own header, so the file's header lines are dropped.
    if (kind_ == KeptKind::Header && !keepHeader_) return;
    // The program once wrote an empty record at a table's bound to carry its
    // reader over a gap in the numbers; it was never a person or a family,
    // and is not kept.
    if (ownFile_ && lines_.size() == 1) {
        // Only a record made of its level-0 line alone can be filler. A number on the bound's
        // growth steps is skipped only for the program's own files.
        const bool filler = kind_ == KeptKind::Individual
                                ? number_ >= kFirstIndividualBound && (number_ - kFirstIndividualBound) % kIndividualGrowth == 0
                                : kind_ == KeptKind::Family && number_ >= kFirstFamilyBound &&
                                      (number_ - kFirstFamilyBound) % kFamilyGrowth == 0;
        if (filler) return;
    }
    // Continuations and name pieces go with the owned line they sit under.
    for (std::size_t k = 1; k < lines_.size(); ++k) {
        const LineParts& parts = lines_[k].parts;
        if (lines_[k].owner != LineOwner::None || parts.level < 2) continue;
        // Walks up past levelless and deeper lines to the nearest shallower line. That line must
        // be exactly one level up, so a "3 CONC" under a "1" line inherits nothing.
        std::size_t parent = k - 1;
        while (parent >= 1 && (lines_[parent].parts.level < 0 || lines_[parent].parts.level >= parts.level)) --parent;
        if (parent == 0 || lines_[parent].parts.level != parts.level - 1) continue;
        const LineOwner above = lines_[parent].owner;
        // Links are left out: a CONT under an owned FAMC is not a field's text. Under an owned
        // NAME, "2 GIVN" takes Name. This must run before noteTemplateFits(), which needs the CONT
        // / CONC lines owned by Note.
        if (above != LineOwner::None && lines_[parent].target.kind == TargetKind::None &&
            (isContinuation(parts.tag) || (above == LineOwner::Name && isNamePiece(parts.tag)))) {
            lines_[k].owner = above;
        }
    }

    noteTemplate_ = kind_ == KeptKind::Individual && noteTemplateFits(noteFirst_, noteLast_);
    encoder_.clear();
    pendingTargets_.clear();
    pendingXrefs_.clear();
    for (std::size_t k = 0; k < lines_.size(); ++k) {
        // The header's own line is the writer's; a save changes what it must
        // of the lines under it (kept_record_writer.h).
        if (kind_ == KeptKind::Header && lines_[k].parts.level == 0) continue;
        // The run's later lines are not stored: their text comes back from the pieces on the NOTE
        // line.
        if (noteTemplate_ && k > noteFirst_ && k <= noteLast_) continue;
        encodeLine(lines_[k], k);
    }
    // A header with nothing under its own line leaves no header kept.
    if (kind_ == KeptKind::Header && encoder_.lineCount() == 0) return;
    std::uint8_t* stored = kept_.store(encoder_.record());
    for (std::size_t k = 0; k < pendingTargets_.size(); ++k) {
        // pendingTargets_ and pendingXrefs_ are filled together in encodeLine(), so index k pairs
        // a slot with its xref. Offsets within the encoded record become addresses in the stored
        // copy.
        fixups_.push_back(Fixup{stored + pendingTargets_[k], pendingXrefs_[k]});
    }
    switch (kind_) {
        case KeptKind::Header: kept_.setHeader(stored); break;
        case KeptKind::Individual: kept_.setIndividual(number_, stored); break;
        case KeptKind::Family: kept_.setFamily(number_, stored); break;
        case KeptKind::Submitter:
            // The submitter's originator is empty here. finish() sets it from the database once
            // the load is over.
            kept_.setSubmitter(static_cast<long>(kept_.addRecord(stored, beforePeople_)), {});
            break;
        case KeptKind::Other: kept_.addRecord(stored, beforePeople_); break;
    }
}

void RecordKeeper::encodeLine(const Pending& pending, std::size_t index) {
    const LineParts& parts = pending.parts;
    KeptLine line;
    line.owner = pending.owner;
    if (parts.level < 0) {
        // A levelless line keeps everything after its leading blanks and is counted for
        // linesWithoutLevel().
        line.level = kNoLevel;
        line.text = parts.rest;
        ++linesWithoutLevel_;
        encoder_.add(line, kNoHead);
        return;
    }
    line.level = parts.level;
    if (parts.level == 0) {
        // A level-0 line without an xref, such as a trailer, is kept as its text.
        if (parts.xref.empty()) {
            line.text = parts.rest;
            encoder_.add(line, kNoHead);
            return;
        }
        line.form = LineForm::Record;
        // The text after the xref and one space: "@I1@ INDI" keeps "INDI". The min gives an empty
        // text when the xref ends the line.
        line.text = parts.rest.substr(std::min(parts.rest.size(), parts.xref.size() + 1));
        // People and families point at their own number, so a save can give them new IDs. Other
        // records keep their xref as read.
        if (kind_ == KeptKind::Individual) {
            line.target = {TargetKind::Individual, static_cast<std::uint32_t>(number_)};
        } else if (kind_ == KeptKind::Family) {
            line.target = {TargetKind::Family, static_cast<std::uint32_t>(number_)};
        } else {
            line.target = {TargetKind::Record, static_cast<std::uint32_t>(kept_.recordCount())};
            line.xref = parts.xref;
        }
        encoder_.add(line, kNoHead);
        return;
    }
    const std::string_view head = parts.rest.substr(0, parts.valueStart);
    // The front check is a cheap test before isPointerValue(). The head is the text up to the
    // value, such as "FAMC ".
    if (!parts.value.empty() && parts.value.front() == '@' && parts.xref.empty() && isPointerValue(parts.value)) {
        line.form = LineForm::Pointer;
        line.text = head;
        // A link the tables hold already knows its target. Any other pointer stays unresolved, and
        // its slot's offset waits for finish().
        if (pending.owner != LineOwner::None && pending.target.kind != TargetKind::None) {
            line.target = pending.target;
            encoder_.add(line, headNumber(pending.owner, head));
        } else {
            line.target = {TargetKind::Unresolved, 0};
            line.xref = parts.value;
            const auto added = encoder_.add(line, headNumber(pending.owner, head));
            pendingTargets_.push_back(added.target);
            pendingXrefs_.push_back(parts.value);
        }
        return;
    }
    // Unowned lines, and lines carrying their own xref below level 0, are kept as their full text.
    if (!parts.xref.empty() || pending.owner == LineOwner::None) {
        line.text = parts.rest;
        encoder_.add(line, kNoHead);
        return;
    }
    // The first NOTE line stands for the whole run: its text is the tag, and its xref holds the
    // coded pieces.
    if (noteTemplate_ && index == noteFirst_) {
        line.form = LineForm::NoteLines;
        line.text = parts.tag;
        line.xref = notePieces_;
        encoder_.add(line, kept_.heads().intern(parts.tag));
        return;
    }
    bool single = true;
    const std::string_view held = heldValue(kind_, number_, pending.owner, single);
    // The split relies on the order of LineOwner: person fields come before Husband, and family
    // fields run from Husband to Familynote.
    const bool individualField = kind_ == KeptKind::Individual && pending.owner < LineOwner::Husband;
    const bool familyField = kind_ == KeptKind::Family && pending.owner >= LineOwner::Husband &&
                             pending.owner <= LineOwner::Familynote;
    const bool fieldOfRecord = individualField || familyField;
    // A source that names a source record is read again when the load ends:
    // its line is kept as it is.
    const bool resolvedLater = isSourceOwner(pending.owner) && parts.value.find("@S") != std::string_view::npos;
    // The stored line holds only its head, and the value is the field's, as detachTemplates()
    // rebuilds it. "2 DATE 1 JAN 1900" with birthdate "1 JAN 1900" keeps "DATE ". An empty field
    // or an unlisted owner (single false) never takes this form.
    if (fieldOfRecord && single && !resolvedLater && parts.value == held && !held.empty()) {
        line.form = LineForm::FieldValue;
        line.text = head;
        encoder_.add(line, headNumber(pending.owner, head));
        return;
    }
    if (fieldOfRecord && pending.owner == LineOwner::Name) {
        const Individual& person = db_.person(number_);
        const std::string_view forenames = person.forenames;
        const std::string_view surname = person.surname;
        const std::string_view value = parts.value;
        // The name form needs exactly "forenames /surname/". "John" and "Smith" need "John
        // /Smith/", which is 12 = 4 + 5 + 3 bytes.
        if (value.size() == forenames.size() + surname.size() + 3 && value.starts_with(forenames) &&
            value.substr(forenames.size(), 2) == " /" && value.substr(forenames.size() + 2, surname.size()) == surname &&
            value.back() == '/') {
            line.form = LineForm::NameValue;
            line.text = head;
            encoder_.add(line, headNumber(pending.owner, head));
            return;
        }
    }
    line.text = parts.rest;
    encoder_.add(line, kNoHead);
}

std::string_view RecordKeeper::heldValue(KeptKind kind, int number, LineOwner owner, bool& single) const {
    // single stays true only for the owners listed below. Any other owner returns an empty view
    // with single false.
    single = true;
    if (kind == KeptKind::Individual) {
        const Individual& p = db_.person(number);
        switch (owner) {
            case LineOwner::Alias: return p.alias;
            case LineOwner::Foreignname: return p.foreignname;
            case LineOwner::Sex: return p.sex;
            case LineOwner::Occupation: return p.occupation;
            case LineOwner::Address: return p.address;
            case LineOwner::Phone: return p.phone;
            case LineOwner::Birthdate: return p.birthdate;
            case LineOwner::Birthplace: return p.birthplace;
            case LineOwner::Birthsource: return p.birthsource;
            case LineOwner::Deathdate: return p.deathdate;
            case LineOwner::Deathplace: return p.deathplace;
            case LineOwner::Deathsource: return p.deathsource;
            case LineOwner::Burialplace: return p.burialplace;
            default: break;
        }
    } else if (kind == KeptKind::Family) {
        const Family& f = db_.family(number);
        switch (owner) {
            case LineOwner::Marriagedate: return f.marriagedate;
            case LineOwner::Marriageplace: return f.marriageplace;
            case LineOwner::Marriagesource: return f.marriagesource;
            case LineOwner::Familynote: return f.familynote;
            default: break;
        }
    }
    single = false;
    return {};
}

void RecordKeeper::detachTemplates(KeptKind kind, int number) {
    // The open record is skipped: its lines are encoded only when stored, so they read the fields'
    // values at that time.
    if (number <= 0 || (open_ && kind_ == kind && number_ == number)) return;
    const bool family = kind == KeptKind::Family;
    const std::uint8_t* old = family ? kept_.family(number) : kept_.individual(number);
    if (old == nullptr) return;
    const std::size_t oldSize = encodedRecordSize(old);
    // fixups_ is filled record by record in line order, so these are the old record's unresolved
    // pointers in the order they appear.
    std::vector<std::size_t> waiting;  // fixups of the old record, in order
    for (std::size_t k = 0; k < fixups_.size(); ++k) {
        if (fixups_[k].at >= old && fixups_[k].at < old + oldSize) waiting.push_back(k);
    }
    KeptRecordEncoder encoder;
    HeadTable& heads = kept_.heads();
    std::vector<std::size_t> targets;
    bool changed = false;
    KeptRecordReader reader = kept_.reader(old);
    KeptLine line;
    while (reader.next(line)) {
        KeptLine literal = line;
        literal.form = LineForm::Literal;
        switch (line.form) {
            // Head plus the field's current value, taken before the change, gives the line as it
            // read.
            case LineForm::FieldValue: {
                bool single = false;
                const std::string held(heldValue(kind, number, line.owner, single));
                const std::string text = std::string(line.text) + held;
                literal.text = text;
                encoder.add(literal, kNoHead);
                changed = true;
                continue;
            }
            case LineForm::NameValue: {
                const Individual& p = db_.person(number);
                const std::string text = std::string(line.text) + std::string(p.forenames) + " /" + std::string(p.surname) + "/";
                literal.text = text;
                encoder.add(literal, kNoHead);
                changed = true;
                continue;
            }
            case LineForm::NoteLines: {
                for (const NotePiece& piece : notePieces(line, db_.person(number).hiddennote)) {
                    literal.level = piece.level;
                    literal.text = piece.text;
                    encoder.add(literal, kNoHead);
                }
                changed = true;
                continue;
            }
            default: break;
        }
        // Pointer heads are interned again for the new record. Each unresolved slot's offset is
        // collected in line order.
        const bool headed = line.form == LineForm::Pointer;
        const auto added = encoder.add(line, headed ? heads.intern(line.text) : kNoHead);
        if (line.form == LineForm::Pointer && line.target.kind == TargetKind::Unresolved) targets.push_back(added.target);
    }
    // A record with no templated line does not depend on the fields, so it is left as stored.
    if (!changed) return;
    std::uint8_t* stored = kept_.store(encoder.record());
    // The k-th old fixup is moved to the k-th unresolved slot of the copy, since both are in line
    // order.
    for (std::size_t k = 0; k < waiting.size() && k < targets.size(); ++k) fixups_[waiting[k]].at = stored + targets[k];
    if (family) {
        kept_.setFamily(number, stored);
    } else {
        kept_.setIndividual(number, stored);
    }
}

std::uint16_t RecordKeeper::headNumber(LineOwner owner, std::string_view head) {
    LastHead& last = lastHeads_[static_cast<std::size_t>(owner)];
    // Most lines of an owner share one head, such as "DATE ". A match skips the intern lookup.
    if (last.number != kNoHead && last.head == head) return last.number;
    const std::uint16_t number = kept_.heads().intern(head);
    // The cached view is the table's head, not the line's text, so it stays valid after the line's
    // text goes. A failed intern (kNoHead) is not cached.
    if (number != kNoHead) last = LastHead{kept_.heads().head(number), number};
    return number;
}

LineTarget RecordKeeper::targetOf(std::string_view xref) const {
    if (!numbersFromXrefs_) {
        const auto found = xrefs_.find(upper(xref));
        return found == xrefs_.end() ? LineTarget{TargetKind::Unresolved, 0} : found->second;
    }
    // "@i12@" with idOffset 100 resolves to person 112 only if that person is kept. Otherwise the
    // family form is tried, then the map.
    if (const int n = canonicalNumber(xref, 'I'); n != 0 && kept_.individual(n + idOffset_) != nullptr) {
        return {TargetKind::Individual, static_cast<std::uint32_t>(n + idOffset_)};
    }
    if (const int n = canonicalNumber(xref, 'F'); n != 0 && kept_.family(n + familyOffset_) != nullptr) {
        return {TargetKind::Family, static_cast<std::uint32_t>(n + familyOffset_)};
    }
    const auto found = xrefs_.find(upper(xref));
    return found == xrefs_.end() ? LineTarget{TargetKind::Unresolved, 0} : found->second;
}

void RecordKeeper::finish() {
    if (open_) storeRecord();
    // Pointers that still find nothing keep their unresolved target and the xref they were stored
    // with.
    for (const Fixup& fixup : fixups_) {
        const LineTarget target = targetOf(fixup.xref);
        if (target.kind != TargetKind::Unresolved) storeTarget(fixup.at, target);
    }
    fixups_.clear();
    // The submitter gets the originator fields as they stand at the end, after the reader's
    // changes to them.
    if (keepHeader_ && kept_.submitterRecord() >= 0) {
        kept_.setSubmitter(kept_.submitterRecord(),
                           KeptOriginator{db_.originatorname, db_.originatoraddress, db_.originatorphone});
    }
}

}  // namespace gorvane
