#include "files/gedcom/kept/line_parts.h"

namespace gorvane {

LineParts splitLine(std::string_view line) {
    LineParts parts;
    std::size_t at = 0;
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    std::size_t digits = at;
    while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9' && digits - at < 3) ++digits;
    const bool levelEnds = digits > at && (digits == line.size() || line[digits] == ' ');
    if (!levelEnds || digits - at > 2) {  // levels run 0..99
        parts.rest = line.substr(at);
        return parts;
    }
    parts.level = 0;
    for (std::size_t k = at; k < digits; ++k) parts.level = parts.level * 10 + (line[k] - '0');
    parts.rest = digits < line.size() ? line.substr(digits + 1) : std::string_view();
    std::string_view rest = parts.rest;
    std::size_t tagStart = 0;
    if (!rest.empty() && rest.front() == '@') {
        const std::size_t close = rest.find('@', 1);
        if (close != std::string_view::npos && (close + 1 == rest.size() || rest[close + 1] == ' ')) {
            parts.xref = rest.substr(0, close + 1);
            tagStart = close + 1 < rest.size() ? close + 2 : rest.size();
        }
    }
    const std::size_t space = rest.find(' ', tagStart);
    parts.tag = rest.substr(tagStart, space == std::string_view::npos ? std::string_view::npos : space - tagStart);
    parts.valueStart = space == std::string_view::npos ? rest.size() : space + 1;
    parts.value = rest.substr(parts.valueStart);
    return parts;
}

bool isPointerValue(std::string_view value) {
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
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

}  // namespace gorvane
