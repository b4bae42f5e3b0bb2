/*
 * Parses an ID or family number from text, accepting only trimmed decimal digits within
 * 1..kHighestNumber.
 */
#include "database/id_number.h"

#include <charconv>

#include "database/tables.h"
#include "database/text.h"

namespace gorvane {

std::optional<int> parseIdNumber(std::string_view text) {
    text = trim(text);
    // from_chars accepts a leading minus, so this digit check is what rejects "-5".
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Overflow and trailing characters such as "12a" both fail here.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (value < 1 || value > kHighestNumber) return std::nullopt;
    return value;
}

}  // namespace gorvane
