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
#include "files/gedcom/gedcom7/gedcom7_rules.h"
#include "files/gedcom/gedcom_reader_line.h"
#include "files/gedcom/import/gedcom_import.h"
#include "files/gedcom/kept/file_layout.h"
#include "files/gedcom/kept/record_keeper.h"
#include "files/gedcom/import/gedcom_lexer.h"
#include "files/gedcom/kept/line_parts.h"
#include "files/gedcom/line_splitter.h"
#include "files/gedcom/name_parts.h"
#include "files/gedcom/record_plan.h"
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

enum class Context { None, Birth, Christening, Death, Burial, Marriage, Address };

// The field a CONT or CONC line continues: the note or address line it is
// under, and only that.
enum class Continued { None, Note, Familynote, Address };

// The events of a record whose first line filled the fields.
struct EventsSeen {
    bool name = false;
    bool birth = false;
    bool death = false;
    bool burial = false;
    bool marriage = false;
    bool parentFamily = false;
};

class GedcomLoader {
public:
    GedcomLoader(Database& db, const ReadOptions& options, import::ImportReport& report)
        : db_(db),
          options_(options),
          texts_(db.textSlab()),
          report_(report),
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
    bool numbersKept() const { return plan_.keepNumbers; }

private:
    std::string_view lexed(std::string_view raw);
    bool tagIs(std::string_view upperTag) const { return tag() == upperTag; }
    std::string_view tag() const { return tag_; }
    void levelZeroLine(std::string_view raw, std::string_view line);
    void headerLine(std::string_view line);
    void recordLine(std::string_view line);
    void personLine(std::string_view line);
    void familyLine(std::string_view line);
    void sourceHeaderLine(std::string_view line);

    void openIndividual(std::string_view line);
    void openFamily(std::string_view line);
    void nameLine(std::string_view line);
    void sexLine(std::string_view line);
    void noteLine(std::string_view line);
    void detailLine(std::string_view line);
    void continuationLine(std::string_view line);
    void childLine(std::string_view line);
    void spouseFamilyLine(std::string_view line);
    void parentFamilyLine(std::string_view line);
    void dateLine(std::string_view line);
    void placeLine(std::string_view line);
    void sourceLine(std::string_view line);
    void eventLine(Context context, LineOwner owner, bool& seen);
    void partnerLine(std::string_view line, int16_t& slot, LineOwner owner);
    // A text value with its "@@" read as the one "@" it stands for.
    std::string_view text(std::string_view value);

    // The number a pointer line leads to, after the offsets; 0 for none.
    int16_t pointer(std::string_view line, bool toIndividual);
    // The number in `text` plus the offset, as a 16-bit value. Zero stays zero.
    int16_t shifted(std::string_view text, int offset, const char* what) const;
    [[noreturn]] void fail(std::string description) const;
    void notShown(std::string description) { report_.cases.push_back(std::move(description)); }

    Individual& person() { return currentId_ == 0 ? scratchPerson_ : db_.person(currentId_); }
    Family& family() { return currentFamily_ == 0 ? scratchFamily_ : db_.family(currentFamily_); }

    Database& db_;
    const ReadOptions& options_;
    TextSlab& texts_;  // the longer texts read into the tables
    import::ImportReport& report_;
    RecordKeeper keeper_;  // the lines of every record, kept for the save
    RecordPlan plan_;
    // 0 header or submitter, 1 individual or family, 2 source header seen,
    // 3 waiting for source text, 4 in a source, 5 in a record of another kind
    int state_ = 0;
    bool familyKind_ = false;
    int currentId_ = 0;
    int currentFamily_ = 0;
    Context context_ = Context::None;
    Continued continued_ = Continued::None;
    int continuedLevel_ = 0;
    EventsSeen seen_;
    int spouseCounter_ = 0;
    int childCounter_ = 0;
    std::vector<bool> openedPeople_;
    std::vector<bool> openedFamilies_;
    long long lineNumber_ = 0;
    // The line being read, as lexed: its level (-1 for none), ID and tag
    // (upper-cased when the file wrote it in lower case).
    int level_ = -1;
    std::string_view xref_;
    std::string_view tag_;     // the line's, or tagBuffer_ when read in lower case
    char tagBuffer_[16] = {};  // tags longer than this are no tag the rules know
    std::string normalised_;  // a line with extra blanks, as "level [ID] tag value"
    bool previousEndsInSpace_ = false;  // the line before, as in the file, ended in a space
    std::string_view currentRaw_;       // the line being read, as in the file
    std::string headerSubmitter_;       // the xref the header's SUBM line names
    bool submitterSeen_ = false;
    bool headerRecord_ = false;  // the open record is the header (not a submitter)
    std::string unescaped_;  // the last text value that had "@@" in it
    SourceRecords sources_;
    Individual scratchPerson_;  // records left out are read into these and dropped
    Family scratchFamily_;
};

void GedcomLoader::fail(std::string description) const {
    throw LoadError{"line " + std::to_string(lineNumber_) + ": " + std::move(description)};
}

std::string tooFarText(const char* what, long long number, int bound, const char* tableOf) {
    return std::string(what) + " " + std::to_string(number) + " is too far beyond the table of " +
           std::to_string(bound) + " " + tableOf;
}

int16_t GedcomLoader::shifted(std::string_view text, int offset, const char* what) const {
    const long long raw = leadingDigits(text);
    if (raw == 0) return 0;
    const long long value = raw + offset;
    if (value > kHighestNumber) {
        std::size_t digits = 0;
        while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
        fail(numberTooHighText(text.substr(0, digits), offset, what));
    }
    return static_cast<int16_t>(value);
}

// Kept numbers: the digits of the ID, as the program's own files number
// them. Other IDs (and "@I0@") through the plan's numbers.
int16_t GedcomLoader::pointer(std::string_view line, bool toIndividual) {
    if (plan_.keepNumbers) {
        const int16_t n = shifted(fromChar(line, 10), toIndividual ? options_.idOffset : options_.familyOffset,
                                  toIndividual ? "individual number" : "family number");
        if (n != 0) return n;
    }
    const std::string_view value = trimSpaces(fromChar(line, 8));
    if (!isPointerValue(value)) return 0;
    const import::IdMap<int>& numbers = toIndividual ? plan_.individuals : plan_.families;
    const auto found = numbers.find(value);
    if (found != numbers.end()) return static_cast<int16_t>(found->second);
    if (!plan_.keepNumbers) ++report_.missingPointers;
    return 0;
}

// The parse gives the text back in steps of this size: the text it has
// read makes room for the tables it fills. (The first pass keeps it all:
// the parse is about to read it again.)
constexpr std::size_t kGiveBackStep = std::size_t{1} << 19;

// One quick pass over the level-0 lines before the parse. It numbers the
// records (record_plan.h), so that the tables can grow in place rather than
// move every record at each step of 200 individuals or 100 families, and
// it refuses a file whose records are numbered beyond the tables' reach
// without parsing up to them.
void GedcomLoader::firstPass(std::string_view text) {
    plan_ = planRecordNumbers(text, options_.idOffset, options_.familyOffset);
    keeper_.numberByXrefs(plan_.keepNumbers);
    if (!plan_.fault.empty()) {
        lineNumber_ = plan_.faultLine;
        fail(plan_.fault);
    }
    // Room for the highest record numbers, grown in the tables' own steps.
    const auto room = [](long long highest, int growth, std::size_t size) {
        long long reach = static_cast<long long>(size);
        const long long wanted = std::min(highest, static_cast<long long>(kHighestNumber));
        while (reach - 1 <= wanted) reach += growth;
        return static_cast<std::size_t>(reach);
    };
    const std::size_t individuals = room(plan_.highestId, kIndividualGrowth, db_.individuals.size());
    const std::size_t families = room(plan_.highestFamily, kFamilyGrowth, db_.families.size());
    if (individuals > db_.individuals.capacity()) db_.individuals.reserve(individuals);
    if (families > db_.families.capacity()) db_.families.reserve(families);
    openedPeople_.assign(static_cast<std::size_t>(plan_.highestId) + 1, false);
    openedFamilies_.assign(static_cast<std::size_t>(plan_.highestFamily) + 1, false);
}

// The texts still to come, as many per byte of the file as so far.
void GedcomLoader::expectTexts(std::size_t bytesToCome, std::size_t bytesRead) {
    if (bytesRead == 0) return;
    const double perByte = static_cast<double>(texts_.bytesTaken()) / static_cast<double>(bytesRead);
    texts_.expectMore(static_cast<std::size_t>(perByte * static_cast<double>(bytesToCome)));
}

// Lexes the line (import/gedcom_lexer.h) and gives it back trimmed, in the
// form "level [ID] tag value" with one space between the parts, which the
// rules' character positions count in. A line without a level number is
// only trimmed.
std::string_view GedcomLoader::lexed(std::string_view raw) {
    // Most lines are "n TAG value" already: read them without the lexer
    // (the same parts it would find).
    if (raw.size() >= 3 && raw[0] >= '0' && raw[0] <= '9' && raw[1] == ' ' && raw[2] >= 'A' && raw[2] <= 'Z') {
        std::size_t end = 3;
        while (end < raw.size() && raw[end] != ' ' && raw[end] != '\t') ++end;
        if (end == raw.size() || raw[end] == ' ') {
            level_ = raw[0] - '0';
            xref_ = {};
            tag_ = raw.substr(2, end - 2);
            std::string_view line = raw;
            while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
            return line;
        }
    }
    const std::string_view trimmed = trimSpaces(raw);
    import::GedcomLine parsed;
    if (!import::lexLine(raw, parsed, xref_)) {
        level_ = -1;
        tag_ = {};
        return trimmed;
    }
    level_ = parsed.level;
    const std::string_view tag = parsed.tag();
    // Tags are read in upper or lower case, not mixed.
    bool lower = tag.size() <= sizeof tagBuffer_;
    for (char c : tag) {
        if (c >= 'A' && c <= 'Z') lower = false;
    }
    tag_ = tag;
    if (lower) {
        for (std::size_t i = 0; i < tag.size(); ++i) {
            const char c = tag[i];
            tagBuffer_[i] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        }
        tag_ = std::string_view(tagBuffer_, tag.size());
    }
    std::string_view value = parsed.value;  // its leading blanks matter in CONC
    while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
    std::size_t digits = 0;
    while (digits < trimmed.size() && trimmed[digits] >= '0' && trimmed[digits] <= '9') ++digits;
    // The usual line: one space after the level, the ID and the tag.
    std::size_t at = digits;
    bool usual = digits > 0 && digits == (level_ < 10 ? 1u : 2u) && at < trimmed.size() && trimmed[at] == ' ';
    if (usual && !xref_.empty()) {
        at += 1 + xref_.size();
        usual = at < trimmed.size() && trimmed[at] == ' ';
    }
    if (usual) {
        at += 1 + tag.size();
        usual = value.empty() ? at == trimmed.size()
                              : at < trimmed.size() && trimmed[at] == ' ' && at + 1 + value.size() == trimmed.size();
    }
    if (usual) return trimmed;
    normalised_ = std::to_string(level_);
    normalised_ += ' ';
    if (!xref_.empty()) {
        normalised_ += xref_;
        normalised_ += ' ';
    }
    normalised_ += tag;
    if (!value.empty()) {
        normalised_ += ' ';
        normalised_ += value;
    }
    return normalised_;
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
        const std::string_view line = lexed(raw);
        if (level_ == 0 && tagIs("TRLR")) break;
        currentRaw_ = raw;
        if (level_ == 0) {
            levelZeroLine(raw, line);
        } else if (!line.empty()) {
            keeper_.addLine(raw);
        }
        switch (state_) {
            case 0:
                if (level_ != 0) headerLine(line);
                break;
            case 1:
                if (level_ != 0) recordLine(line);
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

// A level-0 line begins a record: an individual or a family the tables
// hold, a source whose text citations take, the header and the submitter
// that give the file's details, or a record of another kind, kept whole.
void GedcomLoader::levelZeroLine(std::string_view raw, std::string_view line) {
    context_ = Context::None;
    continued_ = Continued::None;
    if (tagIs("INDI")) {
        state_ = 1;
        keeper_.peopleBegin();
        openIndividual(line);
        return;
    }
    if (tagIs("FAM")) {
        state_ = 1;
        openFamily(line);
        return;
    }
    KeptKind kind = KeptKind::Other;
    headerRecord_ = false;
    if (tagIs("HEAD")) {
        state_ = 0;
        kind = KeptKind::Header;
        headerRecord_ = true;
    } else if (tagIs("SUBM")) {
        state_ = 0;
        const bool named = !headerSubmitter_.empty() && sameXref(xref_, headerSubmitter_);
        if (named || (headerSubmitter_.empty() && !submitterSeen_)) kind = KeptKind::Submitter;
        submitterSeen_ = true;
    } else if (tagIs("SOUR") && !xref_.empty()) {
        state_ = 2;
    } else {
        state_ = 5;
    }
    keeper_.openRecord(kind, 0, raw);
}

void GedcomLoader::sourceHeaderLine(std::string_view line) {
    sources_.emplace_back(std::string(trimSpaces(fromChar(line, 3))), std::string());
    state_ = 3;
}

void GedcomLoader::headerLine(std::string_view line) {
    // Only the submitter's own lines are the originator's to rewrite.
    const bool submitter = keeper_.openKind() == KeptKind::Submitter;
    if (level_ == 1 && tagIs("DATE")) {
        if (headerRecord_) db_.filedate = fromChar(line, 8);
    } else if (level_ == 1 && tagIs("NAME")) {
        db_.originatorname = text(fromChar(line, 8));
        if (submitter) keeper_.ownAlone(LineOwner::OriginatorName);
    } else if (level_ == 1 && tagIs("ADDR")) {
        db_.originatoraddress = text(fromChar(line, 8));
        if (submitter) keeper_.ownAlone(LineOwner::OriginatorAddress);
    } else if (level_ == 2 && tagIs("PHON")) {
        db_.originatorphone = text(fromChar(line, 8));
        if (submitter) keeper_.ownAlone(LineOwner::OriginatorPhone);
    } else if (level_ == 1 && tagIs("SUBM")) {
        if (keeper_.openKind() == KeptKind::Header) headerSubmitter_ = std::string(trimSpaces(fromChar(line, 8)));
    } else if (level_ == 1 && tagIs("SOUR")) {
        if (keeper_.openKind() == KeptKind::Header && line == "1 SOUR GOR") keeper_.ownFile();
    }
}

// A line of an individual or a family record. A line ends the event, the
// note or the address of every line of its level or below it; a CONT or
// CONC line continues the line it is under.
void GedcomLoader::recordLine(std::string_view line) {
    const bool continuation = level_ < 0 ? startsWith(line, "CONT") || startsWith(line, "CONC")
                                         : tagIs("CONT") || tagIs("CONC");
    if (continuation) {
        if (continued_ != Continued::None && (level_ < 0 || level_ <= continuedLevel_ + 1)) continuationLine(line);
        return;
    }
    if (level_ >= 0 && level_ <= continuedLevel_) continued_ = Continued::None;
    if (level_ == 1) context_ = Context::None;
    if (level_ < 0) {
        // A note line without a level (an old file's): the record's note.
        if (startsWith(line, "NOTE")) noteLine(line);
        return;
    }
    if (familyKind_) {
        familyLine(line);
    } else {
        personLine(line);
    }
}

void GedcomLoader::personLine(std::string_view line) {
    Individual& p = person();
    // A record with lines is a person, whatever it gives; only a bare
    // record (the filler the writer puts where no one is) stays empty.
    if (p.sex.empty()) p.sex = kUnknownSex;
    if (level_ == 1) {
        if (tagIs("NAME")) {
            nameLine(line);
        } else if (tagIs("NAMR")) {
            p.foreignname.assignIn(texts_, text(fromChar(line, 8)));
            keeper_.ownAlone(LineOwner::Foreignname);
        } else if (tagIs("ALIA")) {
            // An ALIA pointing to another person's record is a link, not a name.
            const std::string_view alias = text(fromChar(line, 8));
            if (!isPointerValue(trimSpaces(alias))) {
                p.alias.assignIn(texts_, alias);
                keeper_.ownAlone(LineOwner::Alias);
            }
        } else if (tagIs("SEX")) {
            sexLine(line);
        } else if (tagIs("OCCU")) {
            p.occupation.assignIn(texts_, text(fromChar(line, 8)));
            keeper_.ownAlone(LineOwner::Occupation);
        } else if (tagIs("ADDR")) {
            context_ = Context::Address;
            p.address.assignIn(texts_, text(fromChar(line, 8)));
            keeper_.ownAlone(LineOwner::Address);
            continued_ = Continued::Address;
            continuedLevel_ = 1;
        } else if (tagIs("NOTE")) {
            noteLine(line);
        } else if (tagIs("BIRT")) {
            eventLine(Context::Birth, LineOwner::Birth, seen_.birth);
        } else if (tagIs("CHR")) {
            context_ = Context::Christening;
        } else if (tagIs("DEAT")) {
            eventLine(Context::Death, LineOwner::Death, seen_.death);
        } else if (tagIs("BURI")) {
            eventLine(Context::Burial, LineOwner::Burial, seen_.burial);
        } else if (tagIs("FAMS")) {
            spouseFamilyLine(line);
        } else if (tagIs("FAMC")) {
            parentFamilyLine(line);
        }
        return;
    }
    if (level_ == 2 && tagIs("PHON")) {
        p.phone.assignIn(texts_, text(fromChar(line, 8)));
        keeper_.ownAlone(LineOwner::Phone);
        return;
    }
    detailLine(line);
}

void GedcomLoader::familyLine(std::string_view line) {
    Family& f = family();
    if (level_ == 1) {
        if (tagIs("HUSB")) {
            partnerLine(line, f.husband(), LineOwner::Husband);
        } else if (tagIs("WIFE")) {
            partnerLine(line, f.wife(), LineOwner::Wife);
        } else if (tagIs("CHIL")) {
            childLine(line);
        } else if (tagIs("MARR")) {
            eventLine(Context::Marriage, LineOwner::Marriage, seen_.marriage);
        } else if (tagIs("NOTE")) {
            noteLine(line);
        } else if (tagIs("DIV")) {
            if (!containsNoCase(f.familynote, "DIV")) f.familynote += "(div)";
            keeper_.own(LineOwner::Familynote);
        }
        return;
    }
    detailLine(line);
}

// The lines under an event or a note: its date, place, source and notes.
void GedcomLoader::detailLine(std::string_view line) {
    if (level_ == 2) {
        if (tagIs("DATE")) {
            dateLine(line);
        } else if (tagIs("PLAC")) {
            placeLine(line);
        } else if (tagIs("SOUR")) {
            sourceLine(line);
        } else if (tagIs("NOTE")) {
            noteLine(line);
        }
    } else if (level_ == 3 && tagIs("NOTE")) {
        noteLine(line);
    }
}

// The first of a record's births, deaths, burials and marriages fills the
// fields; a later one is kept in the file's lines, and no line under it
// lands in the first one's fields.
void GedcomLoader::eventLine(Context context, LineOwner owner, bool& seen) {
    if (seen) return;
    seen = true;
    context_ = context;
    keeper_.own(owner);
}

void GedcomLoader::partnerLine(std::string_view line, int16_t& slot, LineOwner owner) {
    const int16_t id = pointer(line, true);
    if (slot != 0 && id != 0) {
        notShown("family " + std::to_string(currentFamily_) + ": a second " +
                 (owner == LineOwner::Husband ? "husband" : "wife") + ", kept in the file, not shown");
        return;
    }
    slot = id;
    keeper_.ownLinkAlone(owner, slot == 0 ? LineTarget{} : LineTarget{TargetKind::Individual, static_cast<std::uint32_t>(slot)});
}

void GedcomLoader::openIndividual(std::string_view line) {
    familyKind_ = false;
    int id = 0;
    if (plan_.keepNumbers) id = shifted(fromChar(line, 5), options_.idOffset, "individual number");
    if (id == 0) {
        const auto found = plan_.individuals.find(xref_);
        if (found != plan_.individuals.end()) id = found->second;
    }
    if (id != 0 && static_cast<std::size_t>(id) < openedPeople_.size() && openedPeople_[static_cast<std::size_t>(id)]) {
        ++report_.duplicatePeople;
        notShown("individual " + cutToWidth(xref_, 30) + " appears a second time; the second record is kept in the file, not shown");
        id = 0;
    }
    if (id != 0 && !db_.reachIndividual(id)) {
        fail(tooFarText("individual number", id, db_.individualBound(), "individuals"));
    }
    if (id != 0) {
        if (static_cast<std::size_t>(id) >= openedPeople_.size()) openedPeople_.resize(static_cast<std::size_t>(id) + 1);
        openedPeople_[static_cast<std::size_t>(id)] = true;
        ++report_.people;
    }
    keeper_.openRecord(KeptKind::Individual, id, currentRaw_);
    currentId_ = id;
    if (id == 0) scratchPerson_ = Individual{};
    seen_ = EventsSeen{};
    person().spousecount = 0;
    spouseCounter_ = 0;
    if (id > db_.maxindividual) db_.maxindividual = static_cast<int16_t>(id);
}

void GedcomLoader::openFamily(std::string_view line) {
    familyKind_ = true;
    int number = 0;
    if (plan_.keepNumbers) number = shifted(fromChar(line, 5), options_.familyOffset, "family number");
    if (number == 0) {
        const auto found = plan_.families.find(xref_);
        if (found != plan_.families.end()) number = found->second;
    }
    if (number != 0 && static_cast<std::size_t>(number) < openedFamilies_.size() &&
        openedFamilies_[static_cast<std::size_t>(number)]) {
        ++report_.duplicateFamilies;
        notShown("family " + cutToWidth(xref_, 30) + " appears a second time; the second record is kept in the file, not shown");
        number = 0;
    }
    if (number != 0 && !db_.reachFamily(number)) {
        fail(tooFarText("family number", number, db_.familyBound(), "families"));
    }
    if (number != 0) {
        if (static_cast<std::size_t>(number) >= openedFamilies_.size()) {
            openedFamilies_.resize(static_cast<std::size_t>(number) + 1);
        }
        openedFamilies_[static_cast<std::size_t>(number)] = true;
        ++report_.families;
    }
    keeper_.openRecord(KeptKind::Family, number, currentRaw_);
    currentFamily_ = number;
    if (number == 0) scratchFamily_ = Family{};
    seen_ = EventsSeen{};
    family().childcount = 0;
    childCounter_ = 0;
    if (number > db_.maxfamily) db_.maxfamily = static_cast<int16_t>(number);
}

// The first NAME is the person's name; a later one (an alias, a married
// name) is kept in the file's lines.
void GedcomLoader::nameLine(std::string_view line) {
    if (seen_.name) return;
    seen_.name = true;
    const NameParts name = splitName(text(fromChar(line, 8)));
    // Trailing blanks of the fixed-width fields mean nothing; they are not kept.
    person().forenames.assignIn(texts_, fixedWidth(name.forenames, kForenamesWidth));
    person().surname.assignIn(texts_, fixedWidth(name.surname, kSurnameWidth));
    keeper_.ownAlone(LineOwner::Name);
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
    keeper_.ownAlone(LineOwner::Sex);
}

void GedcomLoader::noteLine(std::string_view line) {
    const std::string_view note = text(trimSpaces(fromChar(line, level_ < 0 ? 5 : 7)));
    if (familyKind_) {
        family().familynote.assignIn(texts_, note);
        keeper_.ownAlone(LineOwner::Familynote);
        continued_ = Continued::Familynote;
    } else {
        person().hiddennote.appendIn(texts_, note);
        keeper_.own(LineOwner::Note);
        continued_ = Continued::Note;
    }
    // A note line without a level is continued by whatever follows it.
    continuedLevel_ = level_ < 0 ? 99 : level_;
}

// CONT starts a new line of the text, read as one space. CONC continues the
// line before without a space, as GEDCOM defines it; the space of a file
// that cut its text at a space is kept, whether it ended the line before
// or begins this one.
void GedcomLoader::continuationLine(std::string_view line) {
    const bool concatenated = level_ < 0 ? startsWith(line, "CONC") : tagIs("CONC");
    const bool address = continued_ == Continued::Address;
    FieldText& field = address                                ? person().address
                       : continued_ == Continued::Familynote ? family().familynote
                                                              : person().hiddennote;
    keeper_.own(address ? LineOwner::Address : familyKind_ ? LineOwner::Familynote : LineOwner::Note);
    // Positions count from the usual "n CONT " (a line without a level has
    // its tag first).
    const std::string_view value = level_ < 0 ? fromChar(line, 6) : fromChar(line, 8);
    const std::string_view noteValue = level_ < 0 ? trimSpaces(fromChar(line, 5)) : trimSpaces(fromChar(line, 7));
    if (concatenated) {
        const bool space = previousEndsInSpace_ || (!value.empty() && value.front() == ' ');
        if (space && !field.empty()) field.appendIn(texts_, " ");
        field.appendIn(texts_, trimSpaces(text(value)));
        return;
    }
    field.appendIn(texts_, " ");
    field.appendIn(texts_, text(address ? value : noteValue));
}

void GedcomLoader::childLine(std::string_view line) {
    Family& f = family();
    const int16_t child = pointer(line, true);
    if (childCounter_ >= kMaxChildren) {
        ++report_.extraChildren;
        notShown("family " + std::to_string(currentFamily_) + ": child " + std::to_string(child) + " beyond the " +
                 std::to_string(kMaxChildren) + " a family can show, kept in the file, not shown");
        return;
    }
    f.child(childCounter_ + 1) = child;
    ++childCounter_;
    f.childcount = static_cast<int16_t>(childCounter_);
    if (child != 0) keeper_.ownLink(LineOwner::Child, {TargetKind::Individual, static_cast<std::uint32_t>(child)});
}

void GedcomLoader::spouseFamilyLine(std::string_view line) {
    const int16_t f = pointer(line, false);
    if (spouseCounter_ >= kMaxSpouseFamilies) {
        ++report_.extraMarriages;
        notShown("individual " + std::to_string(currentId_) + ": partner in family " + std::to_string(f) +
                 " beyond the " + std::to_string(kMaxSpouseFamilies) + " a person can show, kept in the file, not shown");
        return;
    }
    Individual& p = person();
    ++spouseCounter_;
    p.spousefamilies[static_cast<std::size_t>(spouseCounter_)] = f;
    p.spousecount = static_cast<int16_t>(spouseCounter_);
    if (f != 0) keeper_.ownLink(LineOwner::SpouseFamily, {TargetKind::Family, static_cast<std::uint32_t>(f)});
}

// The first parent family is the one shown; another is kept in the lines.
void GedcomLoader::parentFamilyLine(std::string_view line) {
    const int16_t f = pointer(line, false);
    if (seen_.parentFamily && f != 0) {
        ++report_.extraParentFamilies;
        notShown("individual " + std::to_string(currentId_) + ": parent family " + std::to_string(f) +
                 " after the first, kept in the file, not shown");
        return;
    }
    if (f != 0) seen_.parentFamily = true;
    person().parentfamily = f;
    keeper_.ownLinkAlone(LineOwner::ParentFamily,
                         f == 0 ? LineTarget{} : LineTarget{TargetKind::Family, static_cast<std::uint32_t>(f)});
}

void GedcomLoader::dateLine(std::string_view line) {
    const std::string_view value = trimLeadingSpaces(fromChar(line, 8));
    switch (context_) {
        case Context::Birth:
            person().birthdate.assignIn(texts_, fixedWidth(value, kDateWidth));
            keeper_.ownAlone(LineOwner::Birthdate);
            break;
        case Context::Death:
            person().deathdate.assignIn(texts_, fixedWidth(value, kDateWidth));
            keeper_.ownAlone(LineOwner::Deathdate);
            break;
        case Context::Marriage:
            family().marriagedate.assignIn(texts_, fixedWidth(value, kDateWidth));
            keeper_.ownAlone(LineOwner::Marriagedate);
            break;
        default: break;
    }
}

void GedcomLoader::placeLine(std::string_view line) {
    const std::string_view value = text(fromChar(line, 8));
    switch (context_) {
        case Context::Birth:
            person().birthplace.assignIn(texts_, value);
            keeper_.ownAlone(LineOwner::Birthplace);
            break;
        case Context::Death:
            person().deathplace.assignIn(texts_, value);
            keeper_.ownAlone(LineOwner::Deathplace);
            break;
        case Context::Burial:
            person().burialplace.assignIn(texts_, value);
            keeper_.ownAlone(LineOwner::Burialplace);
            break;
        case Context::Marriage:
            family().marriageplace.assignIn(texts_, value);
            keeper_.ownAlone(LineOwner::Marriageplace);
            break;
        default: break;
    }
}

void GedcomLoader::sourceLine(std::string_view line) {
    const std::string_view value = text(fromChar(line, 8));
    switch (context_) {
        case Context::Birth:
            person().birthsource.assignIn(texts_, value);
            keeper_.ownAlone(LineOwner::Birthsource);
            break;
        case Context::Death:
        case Context::Burial:
            person().deathsource.appendIn(texts_, value);
            keeper_.own(LineOwner::Deathsource);
            break;
        case Context::Marriage:
            family().marriagesource.assignIn(texts_, value);
            keeper_.ownAlone(LineOwner::Marriagesource);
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

    // A GEDCOM 7 file has rules of its own (pointers to nothing, "@@" only
    // at the start of a payload, shared notes): the import knows them.
    if (declaresGedcom7(decoded.text())) {
        outcome.report = import::importGedcom(fileBytes, db, {options.idOffset, options.familyOffset});
        outcome.loaded = true;
        outcome.promptLine = std::string(kDataLoadedPrompt);
        if (prompter) prompter->prompt(outcome.promptLine);
        return outcome;
    }
    outcome.report.characterSet = std::string(encodingName(decoded.encoding));
    if (!decoded.charset.empty()) outcome.report.characterSet += " (declared " + decoded.charset + ")";
    GedcomLoader loader(db, options, outcome.report);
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
    outcome.report.malformedLines = outcome.linesWithoutLevel;
    outcome.report.numbersKept = loader.numbersKept();
    outcome.loaded = true;
    outcome.promptLine = std::string(kDataLoadedPrompt);
    if (prompter) prompter->prompt(outcome.promptLine);
    return outcome;
}

}  // namespace gorvane
