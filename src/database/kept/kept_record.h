// One record's lines as read from a file, in a compact form: a line whose
// value is what a field of the tables holds is kept as its head and a mark
// (the value is the field's as-read text, kept once, in the record's
// snapshot); a pointer is kept as what it points to, so that it follows any
// renumbering; every other line is kept as it was read.
//
// A record is encoded once, when its load reads it, and never changed
// after the load (the load resolves its pointers in place before anything
// else can see the record). Readers walk it with KeptRecordReader.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "database/kept/line_owner.h"

namespace gorvane {

// How a kept line's text is made.
enum class LineForm : std::uint8_t {
    Literal,     // `text` is the whole line after its level and one space
    FieldValue,  // `text` is the head; the value is the owner's field as read
    NameValue,   // `text` is the head; the value is the name as read: forenames " /" surname "/"
    NoteLines,   // a run of note lines cut from the note as read: `text` is the tag, `xref` the pieces (note_pieces.h)
    Pointer,     // `text` is the head; the value is a pointer to `target`
    Record,      // a record's first line: its xref (from `target` or `xref`), a space, then `text`
};

enum class TargetKind : std::uint8_t {
    None,
    Individual,  // `value` is an ID
    Family,      // `value` is a family number
    Record,      // `value` is the index of a kept record (source, note, repository ...)
    Submitter,   // the submitter the header names
    Unresolved,  // no record of the file has the xref: it is written as it was
};

struct LineTarget {
    TargetKind kind = TargetKind::None;
    std::uint32_t value = 0;

    bool operator==(const LineTarget&) const = default;
};

inline constexpr int kNoLevel = -1;  // a line that began with no level number

struct KeptLine {
    int level = 0;
    LineOwner owner = LineOwner::None;
    LineForm form = LineForm::Literal;
    std::string_view text;
    LineTarget target;      // Pointer and Record lines
    std::string_view xref;  // as written ("@S1@"), where it was kept; empty otherwise
};

// Builds one record's bytes. Heads are shared through `heads`, the store's
// table of heads.
class KeptRecordEncoder {
public:
    void clear() {
        size_ = 4;
        lines_ = 0;
    }
    struct Added {
        std::size_t line = 0;    // where the line begins in bytes()
        std::size_t target = 0;  // where its target is, for a Pointer or Record line
    };
    // Adds a line; `head` is the number of the line's head (Literal lines have none).
    Added add(const KeptLine& line, std::uint16_t head);
    std::size_t lineCount() const { return lines_; }
    // The line added at `line` now belongs to `owner`.
    void setOwner(std::size_t line, LineOwner owner);
    LineOwner ownerAt(std::size_t line) const;
    std::size_t size() const { return size_; }
    // The record as stored: its size, then its lines.
    std::string_view record();

private:
    // The bytes so far: grown by hand, so that room made for a line is not
    // filled first.
    std::unique_ptr<char[]> bytes_ = std::make_unique<char[]>(256);
    std::size_t size_ = 4;
    std::size_t capacity_ = 256;
    std::size_t lines_ = 0;
};

inline constexpr std::uint16_t kNoHead = 0xffff;

// The table of heads ("DATE ", "PLAC ", "FAMS "...) the records of a store share.
class HeadTable {
public:
    // The head's number, or kNoHead when the table is full or the head too long.
    std::uint16_t intern(std::string_view head);
    std::string_view head(std::uint16_t number) const { return {heads_[number].text, heads_[number].size}; }

private:
    static constexpr std::size_t kLongestHead = 8;
    static constexpr std::size_t kMostHeads = 512;
    struct Head {
        char text[kLongestHead];
        std::uint8_t size;
    };
    struct Slot {
        std::uint64_t key = 0;
        std::uint8_t size = 0;
        std::uint16_t number = kNoHead;
    };
    // A fixed block: a view of a head stays valid as heads are added.
    std::unique_ptr<Head[]> heads_ = std::make_unique<Head[]>(kMostHeads);
    std::size_t count_ = 0;
    std::vector<Slot> slots_ = std::vector<Slot>(kMostHeads * 2);
};

// Walks the lines of an encoded record.
class KeptRecordReader {
public:
    KeptRecordReader(const std::uint8_t* record, const HeadTable& heads);
    bool next(KeptLine& line);

private:
    const std::uint8_t* at_;
    const std::uint8_t* end_;
    const HeadTable& heads_;
};

// The bytes of an encoded record: a 4-byte size, then the lines.
std::size_t encodedRecordSize(const std::uint8_t* record);

// The target stored at `at` (an offset add() returned, within the stored
// record) is replaced.
void storeTarget(std::uint8_t* at, LineTarget target);

}  // namespace gorvane
