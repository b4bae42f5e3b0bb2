#include "database/kept/kept_record.h"

#include <cstring>

namespace gorvane {

namespace {

constexpr std::uint8_t kInternedHead = 0x80;

void putVarint(std::string& out, std::size_t n) {
    while (n >= 0x80) {
        out += static_cast<char>((n & 0x7f) | 0x80);
        n >>= 7;
    }
    out += static_cast<char>(n);
}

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

void putText(std::string& out, std::string_view text) {
    putVarint(out, text.size());
    out.append(text);
}

std::string_view getText(const std::uint8_t*& at) {
    const std::size_t size = getVarint(at);
    const std::string_view text(reinterpret_cast<const char*>(at), size);
    at += size;
    return text;
}

void putTarget(std::string& out, LineTarget target) {
    out += static_cast<char>(target.kind);
    char value[4];
    std::memcpy(value, &target.value, 4);
    out.append(value, 4);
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

std::uint64_t packed(std::string_view head) {
    std::uint64_t key = 0;
    std::memcpy(&key, head.data(), head.size());
    return key;
}

}  // namespace

KeptRecordEncoder::Added KeptRecordEncoder::add(const KeptLine& line, std::uint16_t head) {
    Added added;
    added.line = bytes_.size();
    bytes_ += static_cast<char>(line.level == kNoLevel ? 0 : line.level + 1);
    bytes_ += static_cast<char>(line.owner);
    const bool interned = hasHead(line.form) && head != kNoHead;
    bytes_ += static_cast<char>(static_cast<std::uint8_t>(line.form) | (interned ? kInternedHead : 0));
    if (hasHead(line.form)) {
        if (interned) {
            bytes_ += static_cast<char>(head & 0xff);
            bytes_ += static_cast<char>(head >> 8);
        } else {
            putText(bytes_, line.text);
        }
    }
    if (line.form == LineForm::Pointer || line.form == LineForm::Record) {
        added.target = bytes_.size();
        putTarget(bytes_, line.target);
        putText(bytes_, line.xref);
    }
    if (line.form == LineForm::Literal || line.form == LineForm::Record) putText(bytes_, line.text);
    ++lines_;
    return added;
}

void KeptRecordEncoder::setOwner(std::size_t line, LineOwner owner) { bytes_[line + 1] = static_cast<char>(owner); }

LineOwner KeptRecordEncoder::ownerAt(std::size_t line) const {
    return static_cast<LineOwner>(static_cast<std::uint8_t>(bytes_[line + 1]));
}

std::string_view KeptRecordEncoder::record() {
    const auto size = static_cast<std::uint32_t>(bytes_.size() - 4);
    std::memcpy(bytes_.data(), &size, 4);
    return bytes_;
}

std::uint16_t HeadTable::intern(std::string_view head) {
    if (head.empty() || head.size() > 8) return kNoHead;
    const std::uint64_t key = packed(head);
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = static_cast<std::size_t>(((key ^ head.size()) * 0x9E3779B97F4A7C15ULL) >> 54) & mask;
    for (std::size_t probes = 0; probes < slots_.size(); ++probes, at = (at + 1) & mask) {
        Slot& slot = slots_[at];
        if (slot.number == kNoHead) {
            if (heads_.size() >= kNoHead || heads_.size() * 2 >= slots_.size()) return kNoHead;
            slot.key = key;
            slot.number = static_cast<std::uint16_t>(heads_.size());
            heads_.emplace_back(head);
            return slot.number;
        }
        if (slot.key == key && heads_[slot.number].size() == head.size()) return slot.number;
    }
    return kNoHead;
}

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
            line.text = heads_.head(number);
        } else {
            line.text = getText(at_);
        }
    }
    if (line.form == LineForm::Pointer || line.form == LineForm::Record) {
        line.target = getTarget(at_);
        line.xref = getText(at_);
    }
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
