// Keeps the lines of the records a load reads (see database/kept): the
// reader tells it where each record begins, hands it every line, and says
// what the tables made of each line. At the end of a record the keeper
// stores its lines in their compact form: a line whose value is what its
// field now holds keeps only its head, a pointer keeps what it points to.
//
// Records of kinds the tables do not hold are kept whole, and so are the
// header's lines under "0 HEAD". Pointers are resolved when
// the load ends, against the records of the same file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "database/kept/kept_record.h"
#include "database/tables.h"
#include "files/gedcom/kept/line_parts.h"

namespace gorvane {

enum class KeptKind { Header, Individual, Family, Submitter, Other };

class RecordKeeper {
public:
    // `idOffset` and `familyOffset` are the load's (an append's) offsets;
    // `keepHeader`: an open keeps the file's header and submitter, an
    // append keeps the tables' own. `numbersFromXrefs`: a record "@I12@" is
    // individual 12 plus the offset, as the program's own reader numbers
    // them; otherwise every record's number is the one openRecord() gives.
    RecordKeeper(Database& db, int idOffset, int familyOffset, bool keepHeader, bool numbersFromXrefs = true);

    // A level-0 line: the record before it is stored and this one begins.
    // `number` is the ID or family number of an Individual or Family.
    void openRecord(KeptKind kind, int number, std::string_view line);
    // Any other line of the open record (kept as it is, bar the blanks
    // before its level).
    void addLine(std::string_view line);

    // What the tables made of the line added last. own(): the field holds
    // the line's value among others; ownAlone(): the field holds this
    // line's value alone, so earlier lines of the owner no longer count.
    void own(LineOwner owner);
    void ownAlone(LineOwner owner);
    // A pointer the tables hold as a link; target None: the link was
    // cleared (earlier lines of the owner no longer count either).
    void ownLink(LineOwner owner, LineTarget target);
    void ownLinkAlone(LineOwner owner, LineTarget target);

    // The fields of a stored person or family are about to change, from a
    // line of another record (a reader whose rules let a line land in the
    // record read before it). Its lines stop relying on the values its
    // fields hold now: they are kept as they read.
    void detachTemplates(KeptKind kind, int number);

    // Whether "@I12@" is individual 12 (plus the offset): the reader knows
    // only once it has looked at the file's IDs, before any record opens.
    void numberByXrefs(bool byXrefs) { numbersFromXrefs_ = byXrefs; }

    KeptKind openKind() const { return kind_; }
    // The file's individuals begin: records after this come after them.
    void peopleBegin() { peopleBegun_ = true; }
    // The file is one the program wrote (its header says so).
    void ownFile() { ownFile_ = true; }
    // The first byte of the open record's lines (the text must stay until
    // the record is stored); null when none is open.
    const char* firstPendingByte() const { return open_ && !lines_.empty() ? lines_.front().line.data() : nullptr; }

    // Stores the last record and resolves every pointer of the file. The
    // snapshots of the records are the caller's (after its own last
    // changes to the fields).
    void finish();

    // Lines without a level number that were kept.
    int linesWithoutLevel() const { return linesWithoutLevel_; }

private:
    struct Pending {
        explicit Pending(std::string_view text) : line(text), parts(splitLine(text)) {}
        std::string_view line;
        LineParts parts;
        LineOwner owner = LineOwner::None;
        LineTarget target;  // a link's, when owned
    };
    struct Fixup {
        std::uint8_t* at;
        std::string_view xref;
    };

    void storeRecord();
    void encodeLine(const Pending& pending, std::size_t index);
    // The value of the open or stored record's field an owner names.
    std::string_view heldValue(KeptKind kind, int number, LineOwner owner, bool& single) const;
    bool noteTemplateFits(std::size_t& first, std::size_t& last);
    void resolve();
    LineTarget targetOf(std::string_view xref) const;
    void addXref(std::string_view xref, LineTarget target);

    Database& db_;
    KeptLines& kept_;
    int idOffset_;
    int familyOffset_;
    bool keepHeader_;
    bool numbersFromXrefs_;
    KeptKind kind_ = KeptKind::Other;
    int number_ = 0;
    bool open_ = false;
    std::vector<Pending> lines_;
    KeptRecordEncoder encoder_;
    std::vector<std::size_t> pendingTargets_;  // offsets in the encoder of targets to resolve
    std::vector<std::string_view> pendingXrefs_;
    std::vector<Fixup> fixups_;
    std::string notePieces_;  // the note run's pieces, for its line
    // The head each owner's line had last, and its number: most lines of
    // an owner have the same head.
    struct LastHead {
        std::string_view head;
        std::uint16_t number = kNoHead;
    };
    LastHead lastHeads_[kLineOwnerCount];
    std::uint16_t headNumber(LineOwner owner, std::string_view head);
    std::unordered_map<std::string, LineTarget> xrefs_;  // upper-cased xref -> record
    int linesWithoutLevel_ = 0;
    bool peopleBegun_ = false;
    bool beforePeople_ = false;  // the open record came before the file's individuals
    bool ownFile_ = false;
    // The note template's range, when the record's note lines are the writer's.
    std::size_t noteFirst_ = 0;
    std::size_t noteLast_ = 0;
    bool noteTemplate_ = false;
};

}  // namespace gorvane
