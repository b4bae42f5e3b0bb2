/*
 * Writes and reads the journal's text, a line-based format of space-separated words in which
 * numbers are decimal and every text value is one word, "=" followed by percent-escaped bytes, so
 * no value can hold a space or newline. An entry is a head line (step letter, time, and for an
 * edit the changes-file flag and name), then for an edit a count line and one line per person and
 * family image on the B and A sides, then a "Z" line whose hash covers the entry's bytes.
 * parseJournal reads the heading, then entries, keeping a damaged last entry out and rejecting
 * damage anywhere else.
 */
#include "editing/journal_format.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace gorvane {

namespace {

// A marker the images use for "the lines the file gave this record".
const std::uint8_t kFromFileMarker = 0;

// FNV-1a: each byte is xored in, then the value is multiplied by the standard 64-bit FNV prime,
// starting from the standard offset basis.
std::uint64_t fnv(std::string_view bytes) {
    std::uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

// Always 16 lowercase hex digits, zero-padded; the 17th char is the terminating NUL.
std::string hex(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// Text as one word: "=" then the bytes, with space, '%', control bytes and
// DEL written as %XX.
void putText(std::string& out, std::string_view text) {
    // The leading space separates the word from the one before; an empty text is the bare "=",
    // read back as empty. Example: "a b%" becomes " =a%20b%25". Bytes from 0x80 up pass through
    // unchanged.
    out += " =";
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b <= 0x20 || b == 0x7F || c == '%') {
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", b);
            out += escape;
        } else {
            out += c;
        }
    }
}

void putNumber(std::string& out, long long n) {
    out += ' ';
    out += std::to_string(n);
}

// Splits one line into words at runs of spaces; each call consumes the next word.
class Words {
public:
    explicit Words(std::string_view line) : rest_(line) {}
    std::optional<std::string_view> word() {
        while (!rest_.empty() && rest_.front() == ' ') rest_.remove_prefix(1);
        if (rest_.empty()) return std::nullopt;
        // With no further space the word runs to the end of the line.
        const std::size_t end = rest_.find(' ');
        const std::string_view w = rest_.substr(0, end);
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end);
        return w;
    }
    // The whole word must be a decimal number: "12x" fails.
    bool number(long long& n) {
        const auto w = word();
        if (!w) return false;
        const auto result = std::from_chars(w->data(), w->data() + w->size(), n);
        return result.ec == std::errc() && result.ptr == w->data() + w->size();
    }
    template <typename Int>
    bool small(Int& n) {
        long long value = 0;
        if (!number(value)) return false;
        n = static_cast<Int>(value);
        return static_cast<long long>(n) == value;
    }
    // The word must start with '='; each '%' needs exactly two hex digits after it, so a trailing
    // "%4" fails.
    bool text(std::string& out) {
        const auto w = word();
        if (!w || w->empty() || w->front() != '=') return false;
        out.clear();
        for (std::size_t k = 1; k < w->size(); ++k) {
            if ((*w)[k] != '%') {
                out += (*w)[k];
                continue;
            }
            if (k + 2 >= w->size()) return false;
            unsigned value = 0;
            const auto r = std::from_chars(w->data() + k + 1, w->data() + k + 3, value, 16);
            if (r.ec != std::errc() || r.ptr != w->data() + k + 3) return false;
            out += static_cast<char>(value);
            k += 2;
        }
        return true;
    }
    bool field(FieldText& field) {
        std::string t;
        if (!text(t)) return false;
        field = t;
        return true;
    }
    // True only when nothing is left, so extra words make a line bad.
    bool done() { return !word().has_value(); }

private:
    std::string_view rest_;
};

char stepLetter(HistoryStep step) {
    switch (step) {
        case HistoryStep::Edit: return 'E';
        case HistoryStep::Undo: return 'U';
        case HistoryStep::Redo: return 'R';
        default: return '?';
    }
}

// A record writes 1 only when its ref is non-null and equals the ref the file's kept lines give
// that record now; lines taken away or replaced write 0.
bool fromFile(KeptLines::Ref ref, KeptLines::Ref fileRef) { return ref.lines != nullptr && ref == fileRef; }

// The order of numbers and texts here must match readPerson word for word.
void putPerson(std::string& out, char side, const PersonImage& p, const KeptLines& file) {
    out += side;
    out += " P";
    putNumber(out, p.id);
    putNumber(out, fromFile(p.kept, file.individualRef(p.id)) ? 1 : 0);
    const Individual& r = p.record;
    putNumber(out, r.parentfamily);
    putNumber(out, r.spousecount);
    putNumber(out, r.tagflags);
    // The spouse-family list is 1-based; every slot up to kMaxSpouseFamilies is written, unused
    // ones as 0.
    for (int k = 1; k <= kMaxSpouseFamilies; ++k) putNumber(out, r.spousefamilies[static_cast<std::size_t>(k)]);
    for (const FieldText* f : {&r.sex, &r.forenames, &r.surname, &r.birthdate, &r.deathdate, &r.birthplace,
                               &r.deathplace, &r.burialplace, &r.birthsource, &r.deathsource, &r.occupation,
                               &r.address, &r.phone, &r.alias, &r.foreignname, &r.treenote, &r.hiddennote})
        putText(out, *f);
    out += '\n';
}

bool readPerson(Words& w, PersonImage& p) {
    int fileLines = 0;
    Individual& r = p.record;
    if (!w.small(p.id) || !w.small(fileLines) || !w.small(r.parentfamily) || !w.small(r.spousecount) ||
        !w.small(r.tagflags))
        return false;
    for (int k = 1; k <= kMaxSpouseFamilies; ++k) {
        if (!w.small(r.spousefamilies[static_cast<std::size_t>(k)])) return false;
    }
    for (FieldText* f : {&r.sex, &r.forenames, &r.surname, &r.birthdate, &r.deathdate, &r.birthplace, &r.deathplace,
                         &r.burialplace, &r.birthsource, &r.deathsource, &r.occupation, &r.address, &r.phone,
                         &r.alias, &r.foreignname, &r.treenote, &r.hiddennote}) {
        if (!w.field(*f)) return false;
    }
    // A flag of 1 becomes a ref pointing at kFromFileMarker; only its non-null lines pointer
    // matters until attachKeptLines puts real refs in.
    p.kept = fileLines ? KeptLines::Ref{&kFromFileMarker, nullptr} : KeptLines::Ref{};
    // A negative id or any word left over rejects the line.
    return p.id >= 0 && w.done();
}

void putFamily(std::string& out, char side, const FamilyImage& f, const KeptLines& file) {
    out += side;
    out += " F";
    putNumber(out, f.number);
    putNumber(out, fromFile(f.kept, file.familyRef(f.number)) ? 1 : 0);
    const Family& r = f.record;
    putNumber(out, r.childcount);
    // Every member slot from husband through the last child slot is written, whatever childcount
    // is.
    for (int k = kHusbandSlot; k <= kLastMemberSlot; ++k) putNumber(out, r.members[static_cast<std::size_t>(k)]);
    for (const FieldText* t : {&r.marriagedate, &r.marriageplace, &r.marriagesource, &r.familynote}) putText(out, *t);
    out += '\n';
}

bool readFamily(Words& w, FamilyImage& f) {
    int fileLines = 0;
    Family& r = f.record;
    if (!w.small(f.number) || !w.small(fileLines) || !w.small(r.childcount)) return false;
    for (int k = kHusbandSlot; k <= kLastMemberSlot; ++k) {
        if (!w.small(r.members[static_cast<std::size_t>(k)])) return false;
    }
    for (FieldText* t : {&r.marriagedate, &r.marriageplace, &r.marriagesource, &r.familynote}) {
        if (!w.field(*t)) return false;
    }
    f.kept = fileLines ? KeptLines::Ref{&kFromFileMarker, nullptr} : KeptLines::Ref{};
    return f.number >= 0 && w.done();
}

// The C line with the maxima comes first, then people, then families; the parser also accepts them
// in any order.
void putImage(std::string& out, char side, const TablesImage& image, const KeptLines& file) {
    out += side;
    out += " C";
    putNumber(out, image.maxindividual);
    putNumber(out, image.maxfamily);
    out += '\n';
    for (const PersonImage& p : image.people) putPerson(out, side, p, file);
    for (const FamilyImage& f : image.families) putFamily(out, side, f, file);
}

// A whole-file edit is written as images of every record either side holds.
Edit imagesOfWholeFile(const Database& after, const Database& before) {
    Edit edit;
    // The name written to the journal comes from the original edit, not from this one.
    edit.name = "";
    RecordCapture capture(before);
    const int people = std::max<int>(std::min<int>(before.maxindividual, before.individualBound()),
                                     std::min<int>(after.maxindividual, after.individualBound()));
    const int families = std::max<int>(std::min<int>(before.maxfamily, before.familyBound()),
                                       std::min<int>(after.maxfamily, after.familyBound()));
    for (int id = 1; id <= people; ++id) capture.person(before, id);
    for (int f = 1; f <= families; ++f) capture.family(before, f);
    edit.before = capture.takeBefore();
    edit.after = imageNow(after, edit.before);
    dropUnchanged(edit.before, edit.after);
    return edit;
}

}  // namespace

std::string contentHash(std::string_view bytes) { return hex(fnv(bytes)); }

std::string journalHeaderText(const JournalHeader& header) {
    // The magic line and the file line always; the import line only for imported work.
    std::string out(kJournalMagic);
    out += '\n';
    out += "file";
    putText(out, header.filePath);
    putText(out, header.fileHash);
    out += '\n';
    if (header.start == JournalStart::Imported) {
        // The bytes are checked by their hash: a torn line is a damaged heading.
        out += "import";
        putText(out, header.importedPath);
        putText(out, contentHash(header.importedBytes));
        putText(out, header.importedBytes);
        out += '\n';
    }
    return out;
}

std::string journalEntryText(HistoryStep step, std::time_t time, const Edit* edit, const Database& db,
                             const KeptLines& fromFile) {
    std::string out;
    out += stepLetter(step);
    putNumber(out, static_cast<long long>(time));
    // An undo or a redo writes only its head line.
    if (step == HistoryStep::Edit && edit != nullptr) {
        putNumber(out, edit->changesFile ? 1 : 0);
        putText(out, edit->name);
        out += '\n';
        const Edit* written = edit;
        Edit whole;
        // A whole-file edit is written as record images made against edit->other.
        if (edit->wholeFile()) {
            // Just applied: the other tables are the ones from before it.
            whole = imagesOfWholeFile(db, *edit->other);
            written = &whole;
        }
        putImage(out, 'B', written->before, fromFile);
        putImage(out, 'A', written->after, fromFile);
    } else {
        out += '\n';
    }
    // The hash covers every byte from the step letter through "Z ". Example: an undo at time 100
    // hashes "U 100\nZ ".
    out += "Z ";
    out += hex(fnv(out));
    out += '\n';
    return out;
}

JournalContents parseJournal(std::string_view text) {
    JournalContents contents;
    // A final piece with no newline is never returned, so a half-written last line is not parsed.
    auto nextLine = [&text]() -> std::optional<std::string_view> {
        if (text.empty()) return std::nullopt;
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {  // no newline: a cut-short line
            text = {};
            return std::nullopt;
        }
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        return line;
    };
    const auto magic = nextLine();
    const auto file = nextLine();
    // A first-form journal is read like the second but never has an import line.
    if (!magic || (*magic != kJournalMagic && *magic != kFirstJournalMagic) || !file) {
        contents.fault = "it is not a journal this program can read";
        return contents;
    }
    {
        Words w(*file);
        const auto tag = w.word();
        if (!tag || *tag != "file" || !w.text(contents.header.filePath) || !w.text(contents.header.fileHash) ||
            !w.done()) {
            contents.fault = "its heading is damaged";
            return contents;
        }
    }
    // Decided by the remaining text's start; w.word() then skips the "import" tag.
    if (*magic == kJournalMagic && text.starts_with("import ")) {
        const auto line = nextLine();
        Words w(line.value_or(std::string_view()));
        std::string hash;
        JournalHeader& header = contents.header;
        w.word();
        // The stored bytes must hash to the stored value, so a torn or altered import line fails
        // the heading.
        if (!line || !w.text(header.importedPath) || !w.text(hash) || !w.text(header.importedBytes) || !w.done() ||
            hash != contentHash(header.importedBytes)) {
            contents.fault = "its heading is damaged";
            return contents;
        }
        header.start = JournalStart::Imported;
    }
    while (!text.empty()) {
        // Kept so that the checksum is taken over the entry's raw bytes as read.
        const char* entryStart = text.data();
        JournalEntry entry;
        bool good = false;
        bool complete = false;
        auto head = nextLine();
        // A blank line or the end of text stops reading; anything after a blank line is ignored
        // and the journal still counts as readable.
        if (!head || head->empty()) break;
        {
            Words w(*head);
            const auto kind = w.word();
            long long time = 0;
            // The head must be a one-character step letter and a number; an unknown letter leaves
            // good false.
            if (kind && kind->size() == 1 && w.number(time)) {
                entry.time = static_cast<std::time_t>(time);
                const char k = kind->front();
                if (k == 'U' || k == 'R') {
                    entry.step = k == 'U' ? HistoryStep::Undo : HistoryStep::Redo;
                    good = w.done();
                } else if (k == 'E') {
                    int changes = 0;
                    good = w.small(changes) && w.text(entry.edit.name) && w.done();
                    entry.edit.changesFile = changes != 0;
                }
            }
        }
        // Body lines are read until the Z line; any malformed line, or running out of lines, ends
        // the entry as bad.
        while (good) {
            const auto line = nextLine();
            if (!line) {
                good = false;
                break;
            }
            if (line->starts_with("Z ")) {
                const std::string_view body(entryStart, static_cast<std::size_t>(line->data() - entryStart));
                // Hashes exactly the bytes from entryStart to the Z line plus "Z ", the same
                // prefix journalEntryText hashed.
                good = line->substr(2) == hex(fnv(std::string(body) + "Z "));
                complete = good;
                break;
            }
            Words w(*line);
            const auto side = w.word();
            const auto kind = w.word();
            if (!side || !kind || (*side != "B" && *side != "A")) {
                good = false;
                break;
            }
            TablesImage& image = *side == "B" ? entry.edit.before : entry.edit.after;
            if (*kind == "C") {
                good = w.small(image.maxindividual) && w.small(image.maxfamily) && w.done();
            } else if (*kind == "P") {
                image.people.emplace_back();
                good = readPerson(w, image.people.back());
            } else if (*kind == "F") {
                image.families.emplace_back();
                good = readFamily(w, image.families.back());
            } else {
                good = false;
            }
        }
        if (!complete) {
            // Cut short at the end: everything before it counts.
            if (text.empty()) break;
            // Text follows the bad entry, so it was not a cut-short write: every entry is dropped
            // and readable stays false.
            contents.fault = "an entry in the middle of it is damaged";
            contents.entries.clear();
            return contents;
        }
        // An edit's two sides must list the same number of people and of families.
        if (entry.step == HistoryStep::Edit &&
            (entry.edit.before.people.size() != entry.edit.after.people.size() ||
             entry.edit.before.families.size() != entry.edit.after.families.size())) {
            contents.fault = "an entry in the middle of it is damaged";
            contents.entries.clear();
            return contents;
        }
        contents.entries.push_back(std::move(entry));
    }
    // Reached only when the loop ends on end of text, a blank line, or a cut-short last entry.
    contents.readable = true;
    return contents;
}

// A non-null marker gets the real ref of that id or family number from the file's kept lines; a
// null one gets an empty ref. Both sides of the edit are handled.
void attachKeptLines(Edit& edit, const KeptLines& fromFile) {
    for (TablesImage* image : {&edit.before, &edit.after}) {
        for (PersonImage& p : image->people) {
            p.kept = p.kept.lines != nullptr ? fromFile.individualRef(p.id) : KeptLines::Ref{};
        }
        for (FamilyImage& f : image->families) {
            f.kept = f.kept.lines != nullptr ? fromFile.familyRef(f.number) : KeptLines::Ref{};
        }
    }
}

}  // namespace gorvane
