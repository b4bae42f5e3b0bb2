/*
 * Small text helpers used by the tables, all byte-based and aware of UTF-8 where it matters.
 * Characters are counted, and texts are cut to a width, by skipping continuation bytes. Trimming
 * treats space, tab and NUL as blank. Upper-casing changes ASCII letters only, and the
 * case-insensitive search is built on it. appendUtf8 encodes a code point into one to four bytes.
 */
#include "database/text.h"

#include <algorithm>
#include <cctype>

namespace gorvane {

namespace {
// UTF-8 continuation bytes have the form 10xxxxxx.
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\0'; }
}  // namespace

std::size_t charCount(std::string_view text) {
    // Counts only the bytes that start a character: "é" is two bytes but one character.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return !isContinuation(static_cast<unsigned char>(c));
    }));
}

std::string_view widthPrefix(std::string_view text, std::size_t width) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isContinuation(static_cast<unsigned char>(text[i]))) continue;
        // Cuts at the first byte of the character after width, so a multi-byte character is never
        // split: "aéb" at width 2 gives "aé", which is three bytes.
        if (chars == width) return text.substr(0, i);
        ++chars;
    }
    return text;
}

std::string cutToWidth(std::string_view text, std::size_t width) { return std::string(widthPrefix(text, width)); }

std::string_view trimRight(std::string_view text) {
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string_view trimLeft(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    return text;
}

std::string_view trim(std::string_view text) { return trimLeft(trimRight(text)); }

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // Only ASCII letters change; the bytes of multi-byte characters pass through untouched.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

bool containsNoCase(std::string_view text, std::string_view needle) {
    return upper(text).find(upper(needle)) != std::string::npos;
}

// The byte count follows the code point's range: U+00E9 takes the two-byte branch and becomes 0xC3
// 0xA9.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace gorvane
