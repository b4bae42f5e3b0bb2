#include "files/gedcom/gedcom_reader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "database/text.h"
#include "database/kept/record_snapshot.h"
#include "files/gedcom/gedcom_reader_line.h"
#include "files/gedcom/kept/file_layout.h"
#include "files/gedcom/kept/record_keeper.h"
#include "files/gedcom/line_splitter.h"
#include "files/gedcom/source_index.h"
#include "files/options/options_file.h"

namespace gorvane {

using namespace gedcom_line;

namespace {

// A run-time error inside the load; its text is the description shown in
// the "Load cancelled ... " prompt line.
struct LoadError {
    std::string description;
};

constexpr long long kLinesPerProgressStep = 8192;

// A fixed-width field's text: its first characters, and none of the blanks
// of a run it was cut inside.
std::string_view fixedWidth(std::string_view text, std::size_t width) { return trimRight(widthPrefix(text, width)); }

enum class Context { None, Birth, Christening, Death, Burial, Marriage, Address, AfterAddress };

class GedcomLoader {
public:
    GedcomLoader(Database& db, const ReadOptions& options)
        : db_(db),
          options_(options),
          texts_(db.textSlab()),
          keeper_(db, options.idOffset, options.familyOffset,
                  !options.appending && options.idOffset == 0 && options.familyOffset == 0) {}

    void firstPass(std::string_view text);
    void expectTexts(std::size_t bytesToCome, std::size_t bytesRead);
    void readLines(std::string_view text, Prompter* prompter, long long& linesRead);
    void resolveSources();
    void coverReferences();
    void markUnknownSexes();
    int sourceRecords() const { return static_cast<int>(sources_.size()); }
    void finishKeeping() { keeper_.finish(); }
    int linesWithoutLevel() const { return keeper_.linesWithoutLevel(); }
    long long lineNumber() const { return lineNumber_; }

private:
    void headerLine(std::string_view line);
    void keepLevelZero(std::string_view raw, std::string_view line);
    void recordLine(std::string_view line);
    void sourceHeaderLine(std::string_view line);

    void openIndividual(std::string_view line);
    void openFamily(std::string_view line);
    void nameLine(std::string_view line);
    void sexLine(std::string_view line);
    void noteLine(std::string_view line);
    void continuationLine(std::string_view line);
    void childLine(std::string_view line);
    void spouseFamilyLine(std::string_view line);
    void dateLine(std::string_view line);
    void placeLine(std::string_view line);
    void sourceLine(std::string_view line);
    void eventLine(Context context, LineOwner owner);
    void partnerLine(std::string_view line, int16_t& slot, LineOwner owner);
    void ownField(LineOwner owner, bool ofFamily);
    // A text value with its "@@" read as the one "@" it stands for.
    std::string_view text(std::string_view value);

    // The number in `text` plus the offset, as a 16-bit value. Zero stays zero.
    int16_t shifted(std::string_view text, int offset, const char* what) const;
    [[noreturn]] void fail(std::string description) const;

    // The person and the family the rules write into: the ones opened last,
    // which may be records before the one being read. Lines kept for such
    // an earlier record must then stop relying on its fields' values.
    Individual& person() {
        if (currentId_ == 0) return scratchPerson_;
        if (familyKind_ || keeper_.openKind() != KeptKind::Individual) {
            keeper_.detachTemplates(KeptKind::Individual, currentId_);
        }
        return db_.person(currentId_);
    }
    Family& family() {
        if (currentFamily_ == 0) return scratchFamily_;
        if (!familyKind_ || keeper_.openKind() != KeptKind::Family) keeper_.detachTemplates(KeptKind::Family, currentFamily_);
        return db_.family(currentFamily_);
    }

    Database& db_;
    const ReadOptions& options_;
    TextSlab& texts_;  // the longer texts read into the tables
    RecordKeeper keeper_;  // the lines of every record, kept for the save
    bool otherRecord_ = false;  // inside a record of a kind the tables do not keep
    int state_ = 0;  // 0 header, 1 records, 2 source header seen, 3 waiting for source text, 4 in a source
    bool familyKind_ = false;
    int currentId_ = 0;
    int currentFamily_ = 0;
    Context context_ = Context::None;
    int spouseCounter_ = 0;
    int childCounter_ = 0;
    long long lineNumber_ = 0;
    bool previousEndsInSpace_ = false;  // the line before, as in the file, ended in a space
    std::string_view currentRaw_;       // the line being read, as in the file
    std::string headerSubmitter_;       // the xref the header's SUBM line names
    bool submitterSeen_ = false;
    std::string unescaped_;  // the last text value that had "@@" in it
    SourceRecords sources_;
    Individual scratchPerson_;  // records numbered 0 are read into these and dropped
    Family scratchFamily_;
};

void GedcomLoader::fail(std::string description) const {
    throw LoadError{"line " + std::to_string(lineNumber_) + ": " + std::move(description)};
}

// A line that opens an individual record starts the records; one that
// opens a source record (not a submitter) starts a run of sources, which
// lasts up to the next individual.
bool opensIndividual(std::string_view line) { return startsWith(line, "0 @I") || startsWith(line, "0 @i"); }
bool opensSource(std::string_view line) {
    return (startsWith(line, "0 @S") || startsWith(line, "0 @s")) && !startsWith(line, "0 @SU") &&
           !startsWith(line, "0 @su");
}

std::string tooFarText(const char* what, long long number, int bound, const char* tableOf) {
    return std::string(what) + " " + std::to_string(number) + " is too far beyond the table of " +
           std::to_string(bound) + " " + tableOf;
}

// What the reader says of a record number beyond the tables' reach.
std::string numberTooHighText(std::string_view text, int offset, const char* what) {
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
    std::string number = cutToWidth(text.substr(0, digits), 20);
    if (offset != 0) number += " + " + std::to_string(offset);
    return std::string(what) + " " + number + " is above the highest number allowed, " +
           std::to_string(kHighestNumber);
}

int16_t GedcomLoader::shifted(std::string_view text, int offset, const char* what) const {
    const long long raw = leadingDigits(text);
    if (raw == 0) return 0;
    const long long value = raw + offset;
    if (value > kHighestNumber) fail(numberTooHighText(text, offset, what));
    return static_cast<int16_t>(value);
}

// Record numbers are checked as each record opens: beyond 32767 the load is
// cancelled. The parse finds that at the record's line; the first pass
// finds it first, without reading every line's fields, by following the
// same rules over the lines up to a record it suspects: records begin at
// the first individual, a source record holds everything up to the next
// individual, and the trailer ends the file. (A table grows as far as a
// number needs, so a file whose numbers jump is read whole.)
struct RecordNumberFault {
    long long lineNumber = 0;
    std::string description;
};

std::optional<RecordNumberFault> recordNumberFault(std::string_view text, std::size_t lastLine,
                                                   const ReadOptions& options) {
    LineSplitter splitter(text);
    std::string_view raw;
    int state = 0;
    long long lineNumber = 0;
    while (splitter.position() <= lastLine && splitter.next(raw)) {
        ++lineNumber;
        const std::string_view line = trimSpaces(raw);
        if (line == "0 TRLR") return std::nullopt;
        if (opensIndividual(line)) {
            state = 1;
        } else if (opensSource(line)) {
            state = 2;
        }
        if (state != 1) continue;
        const auto key = headKey(line);
        const bool individual = key == "0 @I"_head || key == "0 @i"_head;
        if (!individual && key != "0 @F"_head && key != "0 @f"_head) continue;
        const std::string_view digits = fromChar(line, 5);
        const long long raw_number = leadingDigits(digits);
        if (raw_number == 0) continue;
        const int offset = individual ? options.idOffset : options.familyOffset;
        const char* const what = individual ? "individual number" : "family number";
        const long long number = raw_number + offset;
        if (number > kHighestNumber) return RecordNumberFault{lineNumber, numberTooHighText(digits, offset, what)};
    }
    return std::nullopt;
}

// The parse gives the text back in steps of this size: the text it has
// read makes room for the tables it fills. (The first pass keeps it all:
// the parse is about to read it again.)
constexpr std::size_t kGiveBackStep = std::size_t{1} << 19;

// One quick pass over the text before the parse. It finds the highest
// record numbers, so that the tables can grow in place rather than move
// every record at each step of 200 individuals or 100 families, and it
// refuses a file whose records are numbered beyond the tables' reach
// without parsing up to them.
void GedcomLoader::firstPass(std::string_view text) {
    long long highestId = 0;
    long long highestFamily = 0;
    // Record lines begin "0 @I" or "0 @F": look at every "@" that follows
    // "0 " at the start of a line.
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    // The state and the bounds as the parse will find them, as far as
    // record lines at the start of a line tell; a suspected fault is
    // confirmed line by line before the load is refused.
    bool inRecords = false;
    bool checking = true;
    for (const char* at = begin; at < end;) {
        at = static_cast<const char*>(std::memchr(at, '@', static_cast<std::size_t>(end - at)));
        if (at == nullptr) break;
        const char* const start = at - 2;
        ++at;
        if (start < begin || start[0] != '0' || start[1] != ' ' || at == end) continue;
        if (start != begin && start[-1] != '\n' && start[-1] != '\r') continue;
        const char kind = static_cast<char>(*at | 0x20);
        if (kind == 's') {
            const bool submitter = at + 1 < end && (at[1] | 0x20) == 'u';
            if (!submitter) inRecords = false;
            continue;
        }
        if (kind != 'i' && kind != 'f') continue;
        if (kind == 'i') inRecords = true;
        const long long number = leadingDigits(std::string_view(at + 1, static_cast<std::size_t>(end - at - 1)));
        long long& highest = kind == 'i' ? highestId : highestFamily;
        highest = std::max(highest, number);
        if (!checking || !inRecords || number == 0) continue;
        const long long shiftedNumber = number + (kind == 'i' ? options_.idOffset : options_.familyOffset);
        if (shiftedNumber <= kHighestNumber) continue;
        const std::optional<RecordNumberFault> fault =
            recordNumberFault(text, static_cast<std::size_t>(start - begin), options_);
        if (fault) {
            lineNumber_ = fault->lineNumber;
            fail(fault->description);
        }
        checking = false;  // the lines said otherwise: the parse will judge
    }
    // Room for the highest record numbers, grown in the tables' own steps.
    const auto room = [](long long highest, int offset, int growth, std::size_t size) {
        long long reach = static_cast<long long>(size);
        const long long wanted = std::min(highest + offset, static_cast<long long>(kHighestNumber));
        while (reach - 1 <= wanted) reach += growth;
        return static_cast<std::size_t>(reach);
    };
    const std::size_t individuals = room(highestId, options_.idOffset, kIndividualGrowth, db_.individuals.size());
    const std::size_t families = room(highestFamily, options_.familyOffset, kFamilyGrowth, db_.families.size());
    if (individuals > db_.individuals.capacity()) db_.individuals.reserve(individuals);
    if (families > db_.families.capacity()) db_.families.reserve(families);
}

// The texts still to come, as many per byte of the file as so far.
void GedcomLoader::expectTexts(std::size_t bytesToCome, std::size_t bytesRead) {
    if (bytesRead == 0) return;
    const double perByte = static_cast<double>(texts_.bytesTaken()) / static_cast<double>(bytesRead);
    texts_.expectMore(static_cast<std::size_t>(perByte * static_cast<double>(bytesToCome)));
}

void GedcomLoader::readLines(std::string_view text, Prompter* prompter, long long& linesRead) {
    // A small file holds less text than its size; a large one tells as it goes.
    if (text.size() < (std::size_t{2} << 20)) texts_.expectMore(text.size());
    LineSplitter splitter(text);
    std::string_view raw;
    std::size_t givenBack = 0;
    while (splitter.next(raw)) {
        ++lineNumber_;
        linesRead = lineNumber_;
        if (lineNumber_ % kLinesPerProgressStep == 0) {
            if (prompter) {
                prompter->progress(static_cast<long long>(splitter.position()), static_cast<long long>(text.size()));
            }
            // Every line before this one has been read for the last time, but
            // for the lines of the record being kept.
            auto upTo = static_cast<std::size_t>(raw.data() - text.data());
            if (const char* kept = keeper_.firstPendingByte(); kept != nullptr && kept >= text.data()) {
                upTo = std::min(upTo, static_cast<std::size_t>(kept - text.data()));
            }
            expectTexts(text.size() - upTo, upTo);
            if (options_.doneWith && upTo - givenBack >= kGiveBackStep) {
                options_.doneWith(text.substr(givenBack, upTo - givenBack));
                givenBack = upTo;
            }
        }
        const std::string_view line = trimSpaces(raw);
        if (line == "0 TRLR") break;
        if (opensIndividual(line)) {
            state_ = 1;
            keeper_.peopleBegin();
        } else if (opensSource(line)) {
            state_ = 2;
        }
        currentRaw_ = raw;
        if (line.size() >= 2 && line[0] == '0' && line[1] == ' ') {
            keepLevelZero(raw, line);
        } else if (!line.empty()) {
            keeper_.addLine(raw);
        }
        switch (state_) {
            case 0: headerLine(line); break;
            case 1:
                if (startsWith(line, "0 ")) {
                    // A level-0 line closes the open record. Records of kinds not kept
                    // here (repositories, shared notes, submitters, objects) are
                    // skipped whole, so their NAME or NOTE lines never land in the
                    // person or family read before them.
                    const auto key = headKey(line);
                    otherRecord_ = key != "0 @I"_head && key != "0 @i"_head && key != "0 @F"_head && key != "0 @f"_head;
                }
                if (!otherRecord_) recordLine(line);
                break;
            case 2: sourceHeaderLine(line); break;
            case 3:
                sources_.back().second = std::string(trimSpaces(fromChar(line, 8)));
                state_ = 4;
                break;
            default: break;
        }
        previousEndsInSpace_ = !raw.empty() && raw.back() == ' ';
    }
}

// Every level-0 line begins a record to keep. Individuals and families the
// tables hold begin where the record rules open them.
void GedcomLoader::keepLevelZero(std::string_view raw, std::string_view line) {
    if (state_ == 1) {
        const auto key = headKey(line);
        if (key == "0 @I"_head || key == "0 @i"_head || key == "0 @F"_head || key == "0 @f"_head) return;
    }
    KeptKind kind = KeptKind::Other;
    if (state_ == 0) {
        const std::string_view tag = splitLine(line).tag;
        if (tag == "HEAD") {
            kind = KeptKind::Header;
        } else if (tag == "SUBM") {
            const std::string_view xref = splitLine(line).xref;
            const bool named = !headerSubmitter_.empty() && sameXref(xref, headerSubmitter_);
            if (named || (headerSubmitter_.empty() && !submitterSeen_)) kind = KeptKind::Submitter;
            submitterSeen_ = true;
        }
    }
    keeper_.openRecord(kind, 0, raw);
}

void GedcomLoader::sourceHeaderLine(std::string_view line) {
    sources_.emplace_back(std::string(trimSpaces(fromChar(line, 3))), std::string());
    state_ = 3;
}

void GedcomLoader::headerLine(std::string_view line) {
    // Only the submitter's own lines are the originator's to rewrite; a
    // name or address of another record before the first person is read
    // into the originator all the same, and kept in its record.
    const bool submitter = keeper_.openKind() == KeptKind::Submitter;
    switch (headKey(line)) {
        case "1 DA"_head:
        case "1 da"_head: db_.filedate = fromChar(line, 8); break;
        case "1 NA"_head:
        case "1 na"_head:
            db_.originatorname = text(fromChar(line, 8));
            if (submitter) keeper_.ownAlone(LineOwner::OriginatorName);
            break;
        case "1 AD"_head:
        case "1 ad"_head:
            db_.originatoraddress = text(fromChar(line, 8));
            if (submitter) keeper_.ownAlone(LineOwner::OriginatorAddress);
            break;
        case "2 PH"_head:
        case "2 ph"_head:
            db_.originatorphone = text(fromChar(line, 8));
            if (submitter) keeper_.ownAlone(LineOwner::OriginatorPhone);
            break;
        case "1 SU"_head:
            if (keeper_.openKind() == KeptKind::Header && startsWith(line, "1 SUBM ")) {
                headerSubmitter_ = std::string(trimSpaces(fromChar(line, 8)));
            }
            break;
        case "1 SO"_head:
            if (keeper_.openKind() == KeptKind::Header && line == "1 SOUR GOR") keeper_.ownFile();
            break;
        default: break;
    }
}

void GedcomLoader::recordLine(std::string_view line) {
    switch (headKey(line)) {
        case "0 @I"_head:
        case "0 @i"_head: openIndividual(line); return;
        case "0 @F"_head:
        case "0 @f"_head: openFamily(line); return;
        case "1 NA"_head:
        case "1 na"_head: nameLine(line); return;
        case "1 AL"_head:
        case "1 al"_head:
            person().alias.assignIn(texts_, text(fromChar(line, 8)));
            ownField(LineOwner::Alias, false);
            return;
        case "1 SE"_head:
        case "1 se"_head: sexLine(line); return;
        case "1 OC"_head:
        case "1 oc"_head:
            person().occupation.assignIn(texts_, text(fromChar(line, 8)));
            ownField(LineOwner::Occupation, false);
            return;
        case "1 AD"_head:
        case "1 ad"_head:
            context_ = Context::Address;
            person().address.assignIn(texts_, text(fromChar(line, 8)));
            ownField(LineOwner::Address, false);
            return;
        case "2 PH"_head:
        case "2 ph"_head:
            person().phone.assignIn(texts_, text(fromChar(line, 8)));
            ownField(LineOwner::Phone, false);
            return;
        case "1 NO"_head:
        case "1 no"_head:
        case "2 NO"_head:
        case "2 no"_head:
        case "3 NO"_head:
        case "3 no"_head:
        case "NOTE"_head: noteLine(line); return;
        case "CONT"_head:
        case "CONC"_head:
        case "1 CO"_head:
        case "1 co"_head:
        case "2 CO"_head:
        case "2 co"_head:
        case "3 CO"_head:
        case "3 co"_head: continuationLine(line); return;
        case "1 DI"_head:
        case "1 di"_head:
            if (!containsNoCase(family().familynote, "DIV")) family().familynote += "(div)";
            if (familyKind_) keeper_.own(LineOwner::Familynote);
            return;
        case "1 BI"_head:
        case "1 bi"_head: eventLine(Context::Birth, LineOwner::Birth); return;
        case "1 CH"_head:
        case "1 ch"_head: childLine(line); return;
        case "1 DE"_head:
        case "1 de"_head: eventLine(Context::Death, LineOwner::Death); return;
        case "1 BU"_head:
        case "1 bu"_head: eventLine(Context::Burial, LineOwner::Burial); return;
        case "1 FA"_head: spouseFamilyLine(line); return;
        case "1 HU"_head:
        case "1 hu"_head: partnerLine(line, family().husband(), LineOwner::Husband); return;
        case "1 WI"_head:
        case "1 wi"_head: partnerLine(line, family().wife(), LineOwner::Wife); return;
        case "1 MA"_head:
        case "1 ma"_head: eventLine(Context::Marriage, LineOwner::Marriage); return;
        case "2 DA"_head:
        case "2 da"_head: dateLine(line); return;
        case "2 PL"_head:
        case "2 pl"_head: placeLine(line); return;
        case "2 SO"_head:
        case "2 so"_head: sourceLine(line); return;
        default: break;
    }
    if (!line.empty() && line.front() == '1') context_ = Context::None;
}

// A line of an event the tables keep: the lines under it are read in its
// context; the event line stays in a save while anything under it does.
void GedcomLoader::eventLine(Context context, LineOwner owner) {
    context_ = context;
    const bool ofKind = familyKind_ == (owner == LineOwner::Marriage);
    if (ofKind) keeper_.own(owner);
}

void GedcomLoader::partnerLine(std::string_view line, int16_t& slot, LineOwner owner) {
    slot = shifted(fromChar(line, 10), options_.idOffset, "individual number");
    if (!familyKind_) return;
    keeper_.ownLinkAlone(owner, slot == 0 ? LineTarget{} : LineTarget{TargetKind::Individual, static_cast<std::uint32_t>(slot)});
}

void GedcomLoader::openIndividual(std::string_view line) {
    familyKind_ = false;
    const int16_t id = shifted(fromChar(line, 5), options_.idOffset, "individual number");
    if (id != 0 && !db_.reachIndividual(id)) {
        fail(tooFarText("individual number", id, db_.individualBound(), "individuals"));
    }
    keeper_.openRecord(KeptKind::Individual, id, currentRaw_);
    // A record begins with no event open: a line before the record's first
    // event must not land in an event of the record read before it.
    context_ = Context::None;
    currentId_ = id;
    if (id == 0) scratchPerson_ = Individual{};
    person().spousecount = 0;
    spouseCounter_ = 0;
    if (id > db_.maxindividual) db_.maxindividual = id;
}

void GedcomLoader::openFamily(std::string_view line) {
    familyKind_ = true;
    const int16_t number = shifted(fromChar(line, 5), options_.familyOffset, "family number");
    if (number != 0 && !db_.reachFamily(number)) {
        fail(tooFarText("family number", number, db_.familyBound(), "families"));
    }
    keeper_.openRecord(KeptKind::Family, number, currentRaw_);
    context_ = Context::None;
    currentFamily_ = number;
    if (number == 0) scratchFamily_ = Family{};
    family().childcount = 0;
    childCounter_ = 0;
    if (number > db_.maxfamily) db_.maxfamily = number;
}

void GedcomLoader::nameLine(std::string_view line) {
    const std::string_view tag = fromChar(line, 3).substr(0, 4);
    if (tag == "NAMR" || tag == "namr") {
        person().foreignname.assignIn(texts_, text(fromChar(line, 8)));
        ownField(LineOwner::Foreignname, false);
        return;
    }
    if (tag != "NAME" && tag != "name") return;
    const std::string_view value = text(fromChar(line, 8));
    const std::size_t slash = value.find('/');
    if (slash == std::string_view::npos) {
        fail("the name \"" + cutToWidth(value, 40) + "\" has no \"/\" before its surname");
    }
    std::string_view rest = value.substr(slash + 1);
    const std::size_t end = rest.find('/');
    if (end != std::string_view::npos) rest = rest.substr(0, end);
    // Trailing blanks of the fixed-width fields mean nothing; they are not kept.
    person().forenames.assignIn(texts_, fixedWidth(value.substr(0, slash), kForenamesWidth));
    person().surname.assignIn(texts_, fixedWidth(rest, kSurnameWidth));
    ownField(LineOwner::Name, false);
}

void GedcomLoader::sexLine(std::string_view line) {
    const char last = line.empty() ? ' ' : line.back();
    if (last == 'M' || last == 'm') {
        person().sex = "M";
    } else if (last == 'F' || last == 'f') {
        person().sex = "F";
    } else {
        person().sex = kUnknownSex;  // neither: a person all the same, never taken for M or F
    }
    ownField(LineOwner::Sex, false);
}

void GedcomLoader::noteLine(std::string_view line) {
    if (context_ == Context::Address) context_ = Context::AfterAddress;
    const std::string_view note = text(trimSpaces(fromChar(line, 7)));
    if (familyKind_) {
        family().familynote.assignIn(texts_, note);
        keeper_.ownAlone(LineOwner::Familynote);
    } else {
        person().hiddennote.appendIn(texts_, note);
        keeper_.own(LineOwner::Note);
    }
}

// CONT starts a new line of the text, read as one space. CONC continues the
// line before without a space, as GEDCOM defines it; the space of a file
// that cut its text at a space is kept, whether it ended the line before
// or begins this one.
void GedcomLoader::continuationLine(std::string_view line) {
    const std::string_view tag = fromChar(line, 3).substr(0, 4);
    const bool concatenated = headKey(line) == "CONC"_head || tag == "CONC" || tag == "conc";
    FieldText& field = context_ == Context::Address ? person().address
                        : familyKind_                ? family().familynote
                                                     : person().hiddennote;
    if (context_ != Context::Address) {
        keeper_.own(familyKind_ ? LineOwner::Familynote : LineOwner::Note);
    } else if (!familyKind_) {
        keeper_.own(LineOwner::Address);
    }
    if (concatenated) {
        const std::string_view value = text(fromChar(line, 8));
        const bool space = previousEndsInSpace_ || (!value.empty() && value.front() == ' ');
        if (space && !field.empty()) field.appendIn(texts_, " ");
        field.appendIn(texts_, trimSpaces(value));
        return;
    }
    field.appendIn(texts_, " ");
    field.appendIn(texts_, text(context_ == Context::Address ? fromChar(line, 8) : trimSpaces(fromChar(line, 7))));
}

void GedcomLoader::childLine(std::string_view line) {
    const std::string_view tag = fromChar(line, 3).substr(0, 3);
    if (tag == "CHR" || tag == "chr") {
        context_ = Context::Christening;
        return;
    }
    if (tag != "CHI" && tag != "chi") return;  // CHAN and the like change nothing
    if (childCounter_ >= kMaxChildren) {
        fail("family " + std::to_string(currentFamily_) + " has more than " + std::to_string(kMaxChildren) +
             " children");
    }
    Family& f = family();
    const int16_t child = shifted(fromChar(line, 10), options_.idOffset, "individual number");
    f.child(childCounter_ + 1) = child;
    ++childCounter_;
    f.childcount = static_cast<int16_t>(childCounter_);
    if (familyKind_ && child != 0) keeper_.ownLink(LineOwner::Child, {TargetKind::Individual, static_cast<std::uint32_t>(child)});
}

void GedcomLoader::spouseFamilyLine(std::string_view line) {
    const std::string_view tag = fromChar(line, 5).substr(0, 2);
    if (tag == "MS" || tag == "ms") {
        if (spouseCounter_ >= kMaxSpouseFamilies) {
            fail("individual " + std::to_string(currentId_) + " is a partner in more than " +
                 std::to_string(kMaxSpouseFamilies) + " families");
        }
        Individual& p = person();
        ++spouseCounter_;
        const int16_t f = shifted(fromChar(line, 10), options_.familyOffset, "family number");
        p.spousefamilies[static_cast<std::size_t>(spouseCounter_)] = f;
        p.spousecount = static_cast<int16_t>(spouseCounter_);
        if (!familyKind_ && f != 0) keeper_.ownLink(LineOwner::SpouseFamily, {TargetKind::Family, static_cast<std::uint32_t>(f)});
    } else if (tag == "MC" || tag == "mc") {
        const int16_t f = shifted(fromChar(line, 10), options_.familyOffset, "family number");
        person().parentfamily = f;
        if (!familyKind_) {
            keeper_.ownLinkAlone(LineOwner::ParentFamily,
                                 f == 0 ? LineTarget{} : LineTarget{TargetKind::Family, static_cast<std::uint32_t>(f)});
        }
    }
}

void GedcomLoader::dateLine(std::string_view line) {
    const std::string_view value = trimLeadingSpaces(fromChar(line, 8));
    switch (context_) {
        case Context::Birth:
            person().birthdate.assignIn(texts_, fixedWidth(value, kDateWidth));
            ownField(LineOwner::Birthdate, false);
            break;
        case Context::Death:
            person().deathdate.assignIn(texts_, fixedWidth(value, kDateWidth));
            ownField(LineOwner::Deathdate, false);
            break;
        case Context::Marriage:
            family().marriagedate.assignIn(texts_, fixedWidth(value, kDateWidth));
            ownField(LineOwner::Marriagedate, true);
            break;
        default: break;
    }
}

void GedcomLoader::placeLine(std::string_view line) {
    const std::string_view value = text(fromChar(line, 8));
    switch (context_) {
        case Context::Birth:
            person().birthplace.assignIn(texts_, value);
            ownField(LineOwner::Birthplace, false);
            break;
        case Context::Death:
            person().deathplace.assignIn(texts_, value);
            ownField(LineOwner::Deathplace, false);
            break;
        case Context::Burial:
            person().burialplace.assignIn(texts_, value);
            ownField(LineOwner::Burialplace, false);
            break;
        case Context::Marriage:
            family().marriageplace.assignIn(texts_, value);
            ownField(LineOwner::Marriageplace, true);
            break;
        default: break;
    }
}

void GedcomLoader::sourceLine(std::string_view line) {
    const std::string_view value = text(fromChar(line, 8));
    switch (context_) {
        case Context::Birth:
            person().birthsource.assignIn(texts_, value);
            ownField(LineOwner::Birthsource, false);
            break;
        case Context::Death:
        case Context::Burial:
            person().deathsource.appendIn(texts_, value);
            if (!familyKind_) keeper_.own(LineOwner::Deathsource);
            break;
        case Context::Marriage:
            family().marriagesource.assignIn(texts_, value);
            ownField(LineOwner::Marriagesource, true);
            break;
        default: break;
    }
}

std::string_view GedcomLoader::text(std::string_view value) {
    if (value.find("@@") == std::string_view::npos) return value;
    unescaped_.clear();
    for (std::size_t k = 0; k < value.size(); ++k) {
        unescaped_ += value[k];
        if (value[k] == '@' && k + 1 < value.size() && value[k + 1] == '@') ++k;
    }
    return unescaped_;
}

// The line just read went into a field that holds only its value. A
// field of the other kind of record (a birth date in a family) lands in
// the scratch record and is no line of this one.
void GedcomLoader::ownField(LineOwner owner, bool ofFamily) {
    if (familyKind_ == ofFamily) keeper_.ownAlone(owner);
}

void GedcomLoader::resolveSources() {
    if (sources_.empty()) return;
    // Each distinct reference is looked up once: the first source whose key
    // contains the whole reference text.
    const SourceIndex index(sources_);
    std::unordered_map<std::string, const std::string*> found;
    const auto resolve = [&](FieldText& citation) {
        if (citation.empty() || citation.find("@S") == std::string::npos) return;
        auto cached = found.find(citation);
        if (cached == found.end()) cached = found.emplace(citation, index.find(citation)).first;
        if (cached->second) citation.assignIn(texts_, *cached->second);
    };
    for (int id = 1; id <= db_.maxindividual; ++id) {
        Individual& p = db_.person(id);
        resolve(p.birthsource);
        resolve(p.deathsource);
    }
    for (int f = 1; f <= db_.maxfamily; ++f) resolve(db_.family(f).marriagesource);
}

// A person whose record gives no sex, or one other than M or F, is still a
// person when it has a name or a link: sex "U". A record with neither
// (a filler the writer puts in a long run of unused numbers) stays empty.
void GedcomLoader::markUnknownSexes() {
    const int last = std::min<int>(db_.maxindividual, db_.individualBound());
    for (int id = std::max(1, options_.idOffset + 1); id <= last; ++id) {
        Individual& p = db_.person(id);
        if (p.sex != "M" && p.sex != "F" && p.hasNameOrLink()) p.sex = kUnknownSex;
    }
}

// Every ID and family number a record refers to gets a slot, even when no
// record of that number was read, so that following a link never leaves
// the tables.
void GedcomLoader::coverReferences() {
    int highestId = 0;
    int highestFamily = 0;
    for (const Family& f : db_.families) {
        for (std::size_t slot = kHusbandSlot; slot <= kLastMemberSlot; ++slot) {
            highestId = std::max<int>(highestId, f.members[slot]);
        }
    }
    for (const Individual& p : db_.individuals) {
        highestFamily = std::max<int>(highestFamily, p.parentfamily);
        for (int16_t number : p.spousefamilies) highestFamily = std::max<int>(highestFamily, number);
    }
    while (highestId > db_.individualBound()) db_.growIndividuals();
    while (highestFamily > db_.familyBound()) db_.growFamilies();
}

}  // namespace

std::string loadCancelledPrompt(std::string_view description) {
    std::string text(kLoadCancelledOpening);
    text += description;
    text += kMenuClosing;
    return text;
}

LoadOutcome readGedcom(std::string_view fileBytes, Database& db, const ReadOptions& options, Prompter* prompter) {
    LoadOutcome outcome;
    const DecodedText decoded = decodeFileBytes(fileBytes);
    outcome.encoding = decoded.encoding;
    outcome.charset = decoded.charset;

    GedcomLoader loader(db, options);
    db.kept.expectBytes(decoded.text().size() / 4);
    try {
        loader.firstPass(decoded.text());
        db.kept.reserveRecords(db.individuals.capacity(), db.families.capacity());
        loader.readLines(decoded.text(), prompter, outcome.linesRead);
        loader.finishKeeping();
    } catch (const LoadError& error) {
        outcome.linesRead = loader.lineNumber();
        outcome.error = error.description;
        outcome.promptLine = loadCancelledPrompt(error.description);
        if (prompter) {
            prompter->progress(0, 0);
            prompter->prompt(outcome.promptLine);
        }
        return outcome;
    }
    if (prompter) prompter->progress(0, 0);
    outcome.sourceRecords = loader.sourceRecords();
    loader.resolveSources();
    loader.markUnknownSexes();
    loader.coverReferences();
    snapshotLoadedRecords(db, options.idOffset + 1, options.familyOffset + 1);
    if (!options.appending && options.idOffset == 0 && options.familyOffset == 0) {
        db.kept.setLayout(fileLayoutOf(fileBytes, decoded.text()));
    }
    outcome.linesWithoutLevel = loader.linesWithoutLevel();
    outcome.loaded = true;
    outcome.promptLine = std::string(kDataLoadedPrompt);
    if (prompter) prompter->prompt(outcome.promptLine);
    return outcome;
}

}  // namespace gorvane
