/*
 * Splits one kept GEDCOM line into views of its level, xref, tag and value without copying it, and
 * gives the two checks the keeper makes on pointer values and record IDs.
 */
#include "files/gedcom/kept/line_parts.h"

namespace gorvane {

LineParts splitLine(std::string_view line) {
    LineParts parts;
    const char* const begin = line.data();
    const char* const end = begin + line.size();
    const char* at = begin;
    while (at != end && (*at == ' ' || *at == '\t')) ++at;
    const char* digits = at;
    int level = 0;
    while (digits != end && *digits >= '0' && *digits <= '9' && digits - at < 3) level = level * 10 + (*digits++ - '0');
    // Levels run 0..99, and a space or the end follows them.
    if (digits == at || digits - at > 2 || (digits != end && *digits != ' ')) {
        parts.rest = std::string_view(at, static_cast<std::size_t>(end - at));
        return parts;
    }
    parts.level = level;
    const char* const rest = digits == end ? end : digits + 1;
    const auto size = static_cast<std::size_t>(end - rest);
    parts.rest = std::string_view(rest, size);
    std::size_t tagStart = 0;
    // An xref is taken at any level, but only when its closing '@' ends the line or is followed by
    // a space. For "0 @I1@ INDI" the xref is "@I1@", the tag starts at 5, and the value is empty.
    if (size != 0 && rest[0] == '@') {
        std::size_t close = 1;
        while (close < size && rest[close] != '@') ++close;
        if (close < size && (close + 1 == size || rest[close + 1] == ' ')) {
            parts.xref = std::string_view(rest, close + 1);
            tagStart = close + 1 < size ? close + 2 : size;
        }
    }
    std::size_t space = tagStart;
    while (space < size && rest[space] != ' ') ++space;
    parts.tag = std::string_view(rest + tagStart, space - tagStart);
    parts.valueStart = space < size ? space + 1 : size;
    parts.value = std::string_view(rest + parts.valueStart, size - parts.valueStart);
    return parts;
}

bool isPointerValue(std::string_view value) {
    // "@@" is too short, and "@@@" fails the loop below on its inner '@'.
    if (value.size() < 3 || value.front() != '@' || value.back() != '@' || value[1] == '#') return false;
    for (std::size_t k = 1; k + 1 < value.size(); ++k) {
        if (value[k] == '@' || value[k] == ' ') return false;
    }
    return true;
}

bool sameXref(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        char x = a[k];
        char y = b[k];
        // Only ASCII letters are folded, so "@i1@" and "@I1@" match and other bytes must be equal.
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

}  // namespace gorvane
