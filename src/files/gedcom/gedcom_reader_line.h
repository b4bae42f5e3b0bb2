// Small pieces of the GEDCOM reader's line handling. Positions count
// characters (code points of the UTF-8 text), never bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace gorvane::gedcom_line {

// The first four bytes of a line as one number, for quick head comparisons.
constexpr std::uint32_t headKey(std::string_view head) {
    std::uint32_t key = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const auto c = i < head.size() ? static_cast<unsigned char>(head[i]) : 0u;
        key |= static_cast<std::uint32_t>(c) << (8 * i);
    }
    return key;
}

constexpr std::uint32_t operator""_head(const char* text, std::size_t size) {
    return headKey(std::string_view(text, size));
}

// Lines are trimmed of spaces only; a tab stays part of the text.
inline std::string_view trimSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

inline std::string_view trimLeadingSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return text;
}

// The text from the line's n-th character on (1-based); characters, not bytes.
inline std::string_view fromChar(std::string_view line, std::size_t n) {
    const std::size_t skip = n > 0 ? n - 1 : 0;
    std::size_t i = 0;
    while (i < skip && i < line.size() && static_cast<unsigned char>(line[i]) < 0x80) ++i;
    std::size_t skipped = i;  // the ASCII prefix: one byte a character
    while (skipped < skip && i < line.size()) {
        ++i;
        while (i < line.size() && (static_cast<unsigned char>(line[i]) & 0xC0) == 0x80) ++i;
        ++skipped;
    }
    return line.substr(i);
}

// The number formed by the text's leading digits; no digits count as 0.
// Large values are capped, which is still far outside the 16-bit range.
inline long long leadingDigits(std::string_view text) {
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        if (value < 100000000) value = value * 10 + (c - '0');
    }
    return value;
}

inline bool startsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

}  // namespace gorvane::gedcom_line
