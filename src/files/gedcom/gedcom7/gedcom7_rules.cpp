/*
 * Decides whether a GEDCOM text declares version 7 by reading only its header. Each line is split
 * by splitLevelTag into level, tag and payload. declaresGedcom7 then follows HEAD, its level-1
 * GEDC and the level-2 VERS under it, and stops at the next level-0 line.
 */
#include "files/gedcom/gedcom7/gedcom7_rules.h"

#include "files/gedcom/line_splitter.h"

namespace gorvane {

namespace {

// "2 VERS 7.0" -> level 2, tag "VERS", value "7.0"; false for other lines.
bool splitLevelTag(std::string_view line, int& level, std::string_view& tag, std::string_view& value) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    // A fixed three-byte prefix before the level is dropped too, so a first line that carries it
    // still splits as "0 HEAD".
    if (line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
    if (line.empty() || line.front() < '0' || line.front() > '9') return false;
    level = 0;
    while (!line.empty() && line.front() >= '0' && line.front() <= '9') {
        level = level * 10 + (line.front() - '0');
        line.remove_prefix(1);
        // Levels past 99 make the line unreadable rather than growing the number further.
        if (level > 99) return false;
    }
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    // An xref such as "@I1@" between level and tag is skipped, so "0 @I1@ INDI" gives tag INDI and
    // an empty payload; an xref with no closing "@" makes the line unreadable.
    if (line.starts_with('@')) {
        const std::size_t close = line.find('@', 1);
        if (close == std::string_view::npos) return false;
        line.remove_prefix(close + 1);
        while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    }
    const std::size_t space = line.find(' ');
    tag = line.substr(0, space);
    value = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
    return true;
}

}  // namespace

bool declaresGedcom7(std::string_view text) {
    LineSplitter lines(text);
    std::string_view line;
    bool inHeader = false;
    bool inGedc = false;
    while (lines.next(line)) {
        int level = 0;
        std::string_view tag;
        std::string_view value;
        if (!splitLevelTag(line, level, tag, value)) continue;
        // The first level-0 line must be HEAD or the answer is false, and the next level-0 line
        // ends the header with no VERS seen.
        if (level == 0) {
            if (inHeader) return false;  // the header is over
            inHeader = tag == "HEAD";
            if (!inHeader) return false;
            continue;
        }
        // Each level-1 line resets inGedc, so a VERS under SOUR or another level-1 tag is not
        // taken as the GEDCOM version.
        if (level == 1) inGedc = tag == "GEDC";
        if (level == 2 && inGedc && tag == "VERS") return value.starts_with('7');
    }
    return false;
}

}  // namespace gorvane
