#include "files/gedcom/line_splitter.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace gorvane {

namespace {

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

// High bit set in each byte of `word` that is zero (exact for the lowest one).
constexpr std::uint64_t zeroBytes(std::uint64_t word) { return (word - kOnes) & ~word & kHighBits; }

// First CR or LF at or after `from`, or the end of the text. Eight bytes are
// tested at a time: lines are short and this runs over every byte of a file.
std::size_t findLineEnd(std::string_view text, std::size_t from) {
    const char* const data = text.data();
    std::size_t i = from;
    if constexpr (std::endian::native == std::endian::little) {
        for (; i + 8 <= text.size(); i += 8) {
            std::uint64_t word;
            std::memcpy(&word, data + i, sizeof word);
            const std::uint64_t ends = zeroBytes(word ^ (kOnes * '\n')) | zeroBytes(word ^ (kOnes * '\r'));
            if (ends != 0) return i + static_cast<std::size_t>(std::countr_zero(ends)) / 8;
        }
    }
    while (i < text.size() && data[i] != '\n' && data[i] != '\r') ++i;
    return i;
}

}  // namespace

bool LineSplitter::next(std::string_view& line) {
    if (pos_ >= text_.size()) return false;
    const std::size_t end = findLineEnd(text_, pos_);
    line = text_.substr(pos_, end - pos_);
    pos_ = end;
    if (pos_ < text_.size()) {
        const char first = text_[pos_++];
        if (pos_ < text_.size()) {
            const char second = text_[pos_];
            if ((first == '\r' && second == '\n') || (first == '\n' && second == '\r')) ++pos_;
        }
    }
    return true;
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    lines.reserve(text.size() / 24 + 1);
    LineSplitter splitter(text);
    std::string_view line;
    while (splitter.next(line)) lines.push_back(line);
    return lines;
}

}  // namespace gorvane
