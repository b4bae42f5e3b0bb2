// Small text helpers shared by every part of the program.
// Text is held as UTF-8; widths count characters (code points), never bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gorvane {

// Number of characters (code points) in a UTF-8 string.
std::size_t charCount(std::string_view text);

// The first `width` characters of `text`; never splits a character.
std::string cutToWidth(std::string_view text, std::size_t width);
std::string_view widthPrefix(std::string_view text, std::size_t width);

// The text without trailing spaces (and tabs / NULs, which count as blank).
std::string_view trimRight(std::string_view text);
std::string_view trimLeft(std::string_view text);
std::string_view trim(std::string_view text);

// ASCII upper case; other bytes unchanged.
std::string upper(std::string_view text);

// Case-insensitive (ASCII) search; returns true when `needle` occurs in `text`.
bool containsNoCase(std::string_view text, std::string_view needle);

// Appends one character (a Unicode code point) to UTF-8 text.
void appendUtf8(std::string& out, char32_t c);

}  // namespace gorvane
