/*
 * Splits GEDCOM text into lines of level, tag and value, and then gives each line the index where
 * its substructure ends. lexGedcom feeds every raw line to lexLine and folds CONC and CONT lines
 * into the value of the line before. It records the level-0 records and keeps every raw line, tied
 * to the lexed line it belongs to. Values view either the text or strings held in result.storage,
 * a deque whose elements keep their place as it grows. childWithTag and childValue rely on each
 * line's end to step over whole substructures.
 */
#include "files/gedcom/import/gedcom_lexer.h"

#include <vector>

#include "files/gedcom/gedcom7/gedcom7_rules.h"
#include "files/gedcom/line_splitter.h"

namespace gorvane::import {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view skipBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    return text;
}

}  // namespace

// Returns false on a line with no level digits, a level of three or more digits, a character other
// than a blank right after the level, an unclosed xref, or an empty tag. "0 @I1@ INDI" gives level
// 0, xref "@I1@", tag INDI and an empty value. "1 NAME John /Smith/" gives level 1, tag NAME and
// value "John /Smith/".
bool lexLine(std::string_view raw, GedcomLine& line, std::string_view& xref) {
    std::string_view rest = skipBlanks(raw);
    // A byte-order mark left inside the text (files joined together) is no level.
    if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
    int level = 0;
    std::size_t digits = 0;
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') {
        // The check runs when a third digit is seen, so "99" is accepted and "100" is rejected.
        if (digits == 2) return false;  // levels run 0..99
        level = level * 10 + (rest[digits] - '0');
        ++digits;
    }
    if (digits == 0) return false;
    rest = rest.substr(digits);
    if (!rest.empty() && !isBlank(rest.front())) return false;
    rest = skipBlanks(rest);
    line.level = static_cast<std::int16_t>(level);
    xref = {};
    if (!rest.empty() && rest.front() == '@') {
        const std::size_t close = rest.find('@', 1);
        if (close == std::string_view::npos) return false;
        // The xref keeps both of its @ signs.
        xref = rest.substr(0, close + 1);
        rest = skipBlanks(rest.substr(close + 1));
    }
    std::size_t tagEnd = 0;
    while (tagEnd < rest.size() && !isBlank(rest[tagEnd])) ++tagEnd;
    if (tagEnd == 0 || tagEnd > 0xFFFF) return false;
    line.tagData = rest.data();
    line.tagSize = static_cast<std::uint16_t>(tagEnd);
    rest = rest.substr(tagEnd);
    // One delimiter; further blanks belong to the value (they matter in CONC).
    if (!rest.empty()) rest.remove_prefix(1);
    line.value = rest;
    return true;
}

namespace {

// With no "@@" in the value, it is returned as it is, without allocating. Otherwise each "@@"
// becomes one "@", so "me@@host" becomes "me@host". The result lives in storage, where
// emplace_back leaves earlier strings in place.
std::string_view unescaped(std::string_view value, std::deque<std::string>& storage, bool gedcom7) {
    if (gedcom7) return gedcom7Payload(value);
    if (value.find("@@") == std::string_view::npos) return value;
    std::string& out = storage.emplace_back();
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        out += value[i];
        if (value[i] == '@' && i + 1 < value.size() && value[i + 1] == '@') ++i;
    }
    return out;
}

}  // namespace

LexedGedcom lexGedcom(std::string_view text, bool gedcom7) {
    LexedGedcom result;
    std::vector<GedcomLine>& lines = result.lines;
    // One line per 14 bytes is only an estimate of how much room to reserve; the vector still
    // grows past it.
    lines.reserve(text.size() / 14 + 1);
    // The joined value of the line continuations are being added to.
    int joinedLine = -1;
    std::string* joined = nullptr;
    LineSplitter splitter(text);
    std::string_view raw;
    GedcomLine line;
    std::string_view xref;
    result.raw.reserve(text.size() / 14 + 1);
    const auto keepRaw = [&](std::string_view text, std::size_t belongsTo) {
        result.raw.push_back(RawLine{text, static_cast<int>(belongsTo) - 1});
    };
    while (splitter.next(raw)) {
        // A line that is not blank but cannot be lexed is counted and kept raw, tied to the last
        // lexed line, or to -1 when there is none yet.
        if (!lexLine(raw, line, xref)) {
            if (!skipBlanks(raw).empty()) {
                ++result.malformedLines;
                keepRaw(raw, lines.size());
            }
            continue;
        }
        // The level-0 TRLR ends the read. Neither it nor anything after it is kept.
        if (line.level == 0 && line.tag() == "TRLR") break;
        const bool conc = line.tag() == "CONC";
        if (conc || line.tag() == "CONT") {
            // A continuation must sit exactly one level below the line before it and must carry no
            // xref. Any other continuation is counted as malformed but still kept raw.
            if (!lines.empty() && line.level == lines.back().level + 1 && xref.empty()) {
                GedcomLine& target = lines.back();
                if (joinedLine != static_cast<int>(lines.size()) - 1) {
                    // The first continuation copies the line's value, which is already unescaped,
                    // into storage. Later continuations of the same line append to that copy.
                    joined = &result.storage.emplace_back(target.value);
                    joinedLine = static_cast<int>(lines.size()) - 1;
                }
                // "1 NOTE abc", then "2 CONC def", then "2 CONT ghi" gives "abcdef\nghi".
                if (!conc) *joined += '\n';
                *joined += unescaped(line.value, result.storage, gedcom7);
                // Appending may move the string's buffer, so the view is set again after every
                // append.
                target.value = *joined;
            } else {
                ++result.malformedLines;
            }
            keepRaw(raw, lines.size());
            continue;
        }
        line.value = unescaped(line.value, result.storage, gedcom7);
        // A lexed line's raw text is tied to its own index, the one it gets from push_back below.
        keepRaw(raw, lines.size() + 1);
        if (line.level == 0) {
            // A record stores the index its line is about to receive.
            result.records.push_back({static_cast<int>(lines.size()), xref, line.tag()});
        }
        lines.push_back(line);
    }

    // Each line's substructures run up to the next line of its level or above.
    std::vector<int> open;
    const int count = static_cast<int>(lines.size());
    for (int i = 0; i < count; ++i) {
        // A stack of open lines is kept. For levels 0,1,2,1,0 the ends come out as 4,3,3,4,5,
        // since each line closes at the next line of its level or above.
        while (!open.empty() && lines[static_cast<std::size_t>(open.back())].level >= lines[static_cast<std::size_t>(i)].level) {
            lines[static_cast<std::size_t>(open.back())].end = i;
            open.pop_back();
        }
        open.push_back(i);
    }
    for (int i : open) lines[static_cast<std::size_t>(i)].end = count;
    return result;
}

// At least three characters, with @ first and last, no # second and no @ in between. "@I1@"
// passes, while "@@" and "@#DJULIAN@" do not.
bool isPointer(std::string_view value) {
    return value.size() >= 3 && value.front() == '@' && value.back() == '@' && value[1] != '#' &&
           value.find('@', 1) == value.size() - 1;
}

// Visits only direct children, jumping from one to the next through end, and returns the first
// that carries the tag, or -1 when none does.
int childWithTag(const LexedGedcom& gedcom, int parent, std::string_view tag) {
    int found = -1;
    const GedcomLine& line = gedcom.lines[static_cast<std::size_t>(parent)];
    for (int i = parent + 1; i < line.end; i = gedcom.lines[static_cast<std::size_t>(i)].end) {
        if (gedcom.lines[static_cast<std::size_t>(i)].tag() == tag) {
            found = i;
            break;
        }
    }
    return found;
}

// A missing child and a child with an empty value both give an empty view.
std::string_view childValue(const LexedGedcom& gedcom, int parent, std::string_view tag) {
    const int i = childWithTag(gedcom, parent, tag);
    return i < 0 ? std::string_view() : gedcom.lines[static_cast<std::size_t>(i)].value;
}

}  // namespace gorvane::import
