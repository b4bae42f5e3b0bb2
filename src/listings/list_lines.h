// The lines of the background person lists, built one person at a time, and
// the readers that turn a clicked line back into an individual ID.
//
// ID-order line:    "12 John Smith **** "  (ID, space, name cut to 36, tag mark)
// Alphabetic line:  20-character name field (surname first, tag mark written
//                   over its end), space, 13-character date field, space,
//                   the ID left-aligned in 5 characters (from character 36).
// Root line:        "Smith, John [12] and Jones, Mary [13]"
//
// Widths count characters, never bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/tables.h"

namespace gorvane {

constexpr std::size_t kIdOrderNameWidth = 36;
constexpr std::size_t kAlphabeticNameWidth = 20;
constexpr std::size_t kAlphabeticDateWidth = 13;
constexpr std::size_t kAlphabeticIdWidth = 5;
constexpr std::size_t kAlphabeticIdColumn = 36;  // 1-based character where the ID starts

constexpr std::string_view kRootHeading = "  'Root' (earliest) people in database are:";

// The mark appended to an ID-order line for tagflags bits 1 and 2:
// " > ", " **** ", " ****> ", or nothing.
std::string idOrderTagMark(int16_t tagflags);

std::string idOrderLine(const Database& db, int id);

// The alphabetic name field: surname, space, forenames, padded or cut to 20
// characters (or `width`, where the list has room to show more of a name),
// with the tag mark written over its last characters.
std::string alphabeticNameField(const Individual& person, std::size_t width = kAlphabeticNameWidth);
// "b " + birth date, else "d " + death date, else blank; padded or cut to 13.
std::string alphabeticDateField(const Individual& person);
std::string alphabeticLine(const Database& db, int id);

// The root-list line for family f, or nothing when f is not a root family
// (a partner has a parent family, the family has no children, or it has
// children but neither partner).
std::optional<std::string> rootLine(const Database& db, int f);

// Click readers. Each returns 0 when the line holds no number there.
int idFromIdOrderLine(std::string_view line);     // the number at the start
int idFromAlphabeticLine(std::string_view line);  // the number from character 36
int idAfterBracket(std::string_view line);        // the number after the first "["

// Text cut or padded with spaces to exactly `width` characters.
std::string padToWidth(std::string_view text, std::size_t width);

// The order of a sorted list control: case-insensitive by the whole line.
bool listControlLess(std::string_view a, std::string_view b);
// Sorts lines as a sorted list control shows them; equal lines keep their order.
void sortLikeListControl(std::vector<std::string>& lines);

// The alphabetic list's order: by the name field as the list control sorts,
// then people of the same name by birth date as a date (year, month, day;
// "b 3 MAR 1856" before "b 12 MAR 1856", a bare year before its dates),
// those without a birth date after them, then by the rest of the line.
bool alphabeticLineLess(std::string_view a, std::string_view b);
void sortAlphabeticLines(std::vector<std::string>& lines);

}  // namespace gorvane
