/*
 * Encodes a record's lines into a length-prefixed byte run and walks them back, sharing head texts
 * through a per-store hash table. KeptRecordEncoder::add appends each line as a level byte (level
 * plus one, zero for none), an owner byte and a form byte whose top bit marks an interned head,
 * then the form's head, target, xref and text. record() fills the leading four-byte size.
 * KeptRecordReader::next reads the fields in exactly the order add writes them, so the two must
 * change together.
 */
#include "database/kept/kept_record.h"

#include <algorithm>
#include <cstring>

namespace gorvane {

namespace {

// The top bit of the form byte: the head follows as a two-byte little-endian number into the
// HeadTable instead of as text.
constexpr std::uint8_t kInternedHead = 0x80;


// Reads a base-128 number as putVarint writes it, low seven bits first, high bit set on every byte
// but the last; 300 is stored as 0xAC 0x02.
std::size_t getVarint(const std::uint8_t*& at) {
    std::size_t n = 0;
    int shift = 0;
    while (*at & 0x80) {
        n |= static_cast<std::size_t>(*at++ & 0x7f) << shift;
        shift += 7;
    }
    n |= static_cast<std::size_t>(*at++) << shift;
    return n;
}


// The view points into the record's bytes, so it is valid only while they are.
std::string_view getText(const std::uint8_t*& at) {
    const std::size_t size = getVarint(at);
    const std::string_view text(reinterpret_cast<const char*>(at), size);
    at += size;
    return text;
}


LineTarget getTarget(const std::uint8_t*& at) {
    LineTarget target;
    target.kind = static_cast<TargetKind>(*at++);
    std::memcpy(&target.value, at, 4);
    at += 4;
    return target;
}

bool hasHead(LineForm form) {
    return form == LineForm::FieldValue || form == LineForm::NameValue || form == LineForm::NoteLines ||
           form == LineForm::Pointer;
}

// Leftover key bytes stay zero; intern admits heads of at most kLongestHead bytes, which bounds
// the copy.
std::uint64_t packed(std::string_view head) {
    std::uint64_t key = 0;
    std::memcpy(&key, head.data(), head.size());
    return key;
}

}  // namespace

KeptRecordEncoder::Added KeptRecordEncoder::add(const KeptLine& line, std::uint16_t head) {
    Added added;
    added.line = size_;
    // Most lines of a file are a field's value under a head the store knows:
    // five bytes.
    if (line.form == LineForm::FieldValue && head != kNoHead && size_ + 5 <= capacity_) {
        char* at = bytes_.get() + size_;
        at[0] = static_cast<char>(line.level + 1);
        at[1] = static_cast<char>(line.owner);
        at[2] = static_cast<char>(static_cast<std::uint8_t>(LineForm::FieldValue) | kInternedHead);
        at[3] = static_cast<char>(head & 0xff);
        at[4] = static_cast<char>(head >> 8);
        size_ += 5;
        ++lines_;
        return added;
    }
    const bool headed = hasHead(line.form);
    const bool interned = headed && head != kNoHead;
    const bool targeted = line.form == LineForm::Pointer || line.form == LineForm::Record;
    const bool texted = line.form == LineForm::Literal || line.form == LineForm::Record || (headed && !interned);
    // The most the line can take, so that the bytes are made room for once.
    const bool pieces = line.form == LineForm::NoteLines;
    // Worst case: 3 fixed bytes, 2 head bytes, 5 target bytes, and up to 10 bytes per varint
    // length, plus the texts. An interned Pointer with xref "@S1@" reserves 3+2+5+10+4 = 24 bytes.
    const std::size_t most = 3 + 2 + (targeted || pieces ? 5 + 10 + line.xref.size() : 0) +
                             (texted ? 10 + line.text.size() : 0);
    if (size_ + most > capacity_) {
        // Doubling keeps growth amortized; a line larger than the doubled capacity gets just what
        // it needs.
        const std::size_t capacity = std::max(capacity_ * 2, size_ + most);
        auto grown = std::make_unique<char[]>(capacity);
        std::memcpy(grown.get(), bytes_.get(), size_);
        bytes_ = std::move(grown);
        capacity_ = capacity;
    }
    char* at = bytes_.get() + size_;
    const auto put = [&at](std::uint8_t byte) { *at++ = static_cast<char>(byte); };
    const auto putVarint = [&put](std::size_t n) {
        while (n >= 0x80) {
            put(static_cast<std::uint8_t>((n & 0x7f) | 0x80));
            n >>= 7;
        }
        put(static_cast<std::uint8_t>(n));
    };
    const auto putText = [&](std::string_view text) {
        putVarint(text.size());
        if (text.empty()) return;  // an empty view may hold no pointer at all
        std::memcpy(at, text.data(), text.size());
        at += text.size();
    };
    put(static_cast<std::uint8_t>(line.level == kNoLevel ? 0 : line.level + 1));
    put(static_cast<std::uint8_t>(line.owner));
    put(static_cast<std::uint8_t>(static_cast<std::uint8_t>(line.form) | (interned ? kInternedHead : 0)));
    if (headed) {
        if (interned) {
            put(static_cast<std::uint8_t>(head & 0xff));
            put(static_cast<std::uint8_t>(head >> 8));
        } else {
            putText(line.text);
        }
    }
    if (targeted) {
        // The offset counts from the start of bytes_, including the four-byte size prefix, so it
        // also locates the target within a byte-for-byte copy of the record.
        added.target = static_cast<std::size_t>(at - bytes_.get());
        put(static_cast<std::uint8_t>(line.target.kind));
        std::memcpy(at, &line.target.value, 4);
        at += 4;
        putText(line.xref);
    }
    if (pieces) putText(line.xref);
    if (line.form == LineForm::Literal || line.form == LineForm::Record) putText(line.text);
    size_ = static_cast<std::size_t>(at - bytes_.get());
    ++lines_;
    return added;
}

// The owner is the second byte of every line, so an Added.line offset plus one addresses it.
void KeptRecordEncoder::setOwner(std::size_t line, LineOwner owner) { bytes_[line + 1] = static_cast<char>(owner); }

LineOwner KeptRecordEncoder::ownerAt(std::size_t line) const {
    return static_cast<LineOwner>(static_cast<std::uint8_t>(bytes_[line + 1]));
}

std::string_view KeptRecordEncoder::record() {
    // The prefix counts only the line bytes: one five-byte line gives size_ 9 and a stored size of
    // 5, and encodedRecordSize adds the four back. The view aliases the encoder's buffer, so it
    // must be copied before the encoder adds again.
    const auto size = static_cast<std::uint32_t>(size_ - 4);
    std::memcpy(bytes_.get(), &size, 4);
    return {bytes_.get(), size_};
}

// Open addressing with linear probing over 1024 slots for at most 512 heads. The hash keeps the
// product's top fourteen bits, and the mask keeps ten of those. Matching on key and size together
// keeps a head distinct from one with added trailing zero bytes.
std::uint16_t HeadTable::intern(std::string_view head) {
    if (head.empty() || head.size() > kLongestHead) return kNoHead;
    const std::uint64_t key = packed(head);
    const auto size = static_cast<std::uint8_t>(head.size());
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = static_cast<std::size_t>(((key + size) * 0x9E3779B97F4A7C15ULL) >> 50) & mask;
    for (;; at = (at + 1) & mask) {
        Slot& slot = slots_[at];
        // An empty slot ends the probe: the head is new and goes here.
        if (slot.number == kNoHead) break;
        if (slot.key == key && slot.size == size) return slot.number;
    }
    if (count_ >= kMostHeads) return kNoHead;  // the table is at most half full: a free slot was found
    Head& stored = heads_[count_];
    std::memcpy(stored.text, head.data(), head.size());
    stored.size = size;
    slots_[at] = Slot{key, size, static_cast<std::uint16_t>(count_)};
    return static_cast<std::uint16_t>(count_++);
}

// A null record gives null start and end, so next returns false at once.
KeptRecordReader::KeptRecordReader(const std::uint8_t* record, const HeadTable& heads) : heads_(heads) {
    std::uint32_t size = 0;
    if (record != nullptr) std::memcpy(&size, record, 4);
    at_ = record == nullptr ? nullptr : record + 4;
    end_ = at_ == nullptr ? nullptr : at_ + size;
}

bool KeptRecordReader::next(KeptLine& line) {
    if (at_ == end_) return false;
    line = KeptLine{};
    const std::uint8_t level = *at_++;
    line.level = level == 0 ? kNoLevel : level - 1;
    line.owner = static_cast<LineOwner>(*at_++);
    const std::uint8_t form = *at_++;
    line.form = static_cast<LineForm>(form & ~kInternedHead);
    if (hasHead(line.form)) {
        if (form & kInternedHead) {
            const auto number = static_cast<std::uint16_t>(at_[0] | (at_[1] << 8));
            at_ += 2;
            // The view points into HeadTable's fixed block, which stays valid as heads are added.
            line.text = heads_.head(number);
        } else {
            line.text = getText(at_);
        }
    }
    if (line.form == LineForm::Pointer || line.form == LineForm::Record) {
        line.target = getTarget(at_);
        line.xref = getText(at_);
    }
    if (line.form == LineForm::NoteLines) line.xref = getText(at_);
    if (line.form == LineForm::Literal || line.form == LineForm::Record) line.text = getText(at_);
    return true;
}

std::size_t encodedRecordSize(const std::uint8_t* record) {
    std::uint32_t size = 0;
    std::memcpy(&size, record, 4);
    return size + 4;
}

void storeTarget(std::uint8_t* at, LineTarget target) {
    *at = static_cast<std::uint8_t>(target.kind);
    std::memcpy(at + 1, &target.value, 4);
}

}  // namespace gorvane
