/*
 * Reads GEDCOM text into records and lines for the lossless tests, and turns each line into a
 * signature that can be counted. splitLines and parseLine cut the text into lines and fields.
 * parseGedcom groups those lines under their level-0 record, folds CONC and CONT lines into the
 * line above, and gives each line its tag path. signatures then counts path=value strings, so two
 * files compare as multisets whatever their record order or numbering.
 */
#include "gedcom_lines.h"

#include <cctype>

namespace gorvane::test {

namespace {

// The loop runs to k == size so the last piece is pushed even when it is empty. A text ending in a
// line break therefore yields a final empty piece, which parseGedcom skips as blank.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t k = 0; k <= text.size(); ++k) {
        if (k < text.size() && text[k] != '\r' && text[k] != '\n') continue;
        lines.push_back(text.substr(start, k - start));
        // Only a mixed CR LF or LF CR pair counts as one ending; LF LF is two endings, with an
        // empty line between them.
        if (k + 1 < text.size() && ((text[k] == '\r' && text[k + 1] == '\n') || (text[k] == '\n' && text[k + 1] == '\r'))) ++k;
        start = k + 1;
    }
    return lines;
}

bool blankLine(std::string_view line) {
    for (char c : line) {
        if (c != ' ' && c != '\t') return false;
    }
    return true;
}

// A level is one or two digits that either end the line or are followed by a space. Otherwise the
// level stays -1, the tag stays empty, and everything after the leading blanks becomes the value.
ParsedLine parseLine(std::string_view line) {
    ParsedLine parsed;
    std::size_t at = 0;
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    std::size_t digits = at;
    while (digits < line.size() && std::isdigit(static_cast<unsigned char>(line[digits]))) ++digits;
    if (digits == at || digits - at > 2 || (digits < line.size() && line[digits] != ' ')) {
        parsed.value = std::string(line.substr(at));
        return parsed;
    }
    parsed.level = std::stoi(std::string(line.substr(at, digits - at)));
    std::string_view rest = digits < line.size() ? line.substr(digits + 1) : std::string_view();
    // For "@I1@ INDI", close is 3, xref becomes "@I1@" and rest becomes "INDI". An xref is taken
    // at any level, not only at level 0.
    if (!rest.empty() && rest.front() == '@') {
        const std::size_t close = rest.find('@', 1);
        if (close != std::string_view::npos) {
            parsed.xref = std::string(rest.substr(0, close + 1));
            rest = close + 1 < rest.size() ? rest.substr(close + 2) : std::string_view();
        }
    }
    const std::size_t space = rest.find(' ');
    // With no space, substr(0, npos) takes the whole rest as the tag and the value stays empty.
    // Otherwise the value keeps its inner spaces.
    parsed.tag = std::string(rest.substr(0, space));
    if (space != std::string_view::npos) parsed.value = std::string(rest.substr(space + 1));
    return parsed;
}

bool isPointer(std::string_view value) {
    // "@I12@" passes; "@#x@", "@@", "@a b@" and "@a@b@" all fail.
    if (value.size() < 3 || value.front() != '@' || value.back() != '@' || value[1] == '#') return false;
    return value.find(' ') == std::string_view::npos && value.find('@', 1) == value.size() - 1;
}

std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

std::vector<ParsedRecord> parseGedcom(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::vector<ParsedRecord> records;
    std::vector<std::string> tags;  // the tags above the current line, by level
    for (std::string_view raw : splitLines(text)) {
        if (blankLine(raw)) continue;
        ParsedLine line = parseLine(raw);
        if (line.level == 0) {
            if (line.tag == "TRLR") break;
            records.push_back(ParsedRecord{line.xref, line.tag, {}});
        }
        // Lines that come before any level-0 line go into a record with an empty xref and an empty
        // tag.
        if (records.empty()) records.push_back(ParsedRecord{"", "", {}});
        ParsedRecord& record = records.back();
        if (line.level > 0 && (line.tag == "CONC" || line.tag == "CONT") && !record.lines.empty()) {
            // Joined to the nearest line above it.
            for (auto it = record.lines.rbegin(); it != record.lines.rend(); ++it) {
                // The nearest earlier line with a lower level takes the text; if there is none,
                // the continuation is dropped. "1 NOTE ab" followed by "2 CONT cd" gives "ab\ncd",
                // and with CONC it gives "abcd".
                if (it->level >= 0 && it->level < line.level) {
                    it->value += (line.tag == "CONT" ? "\n" : "") + line.value;
                    break;
                }
            }
            continue;
        }
        if (line.level >= 0) {
            // Keeps only the tags of shallower levels and pads a skipped level with empty tags.
            // Record INDI with "1 BIRT" and "2 DATE" gives "INDI/BIRT/DATE", but "3 X" straight
            // under the record gives "INDI///X".
            tags.resize(static_cast<std::size_t>(line.level));
            std::string path = record.tag;
            for (std::size_t k = 1; k < tags.size(); ++k) path += "/" + tags[k];
            if (line.level > 0) path += "/" + line.tag;
            line.path = path;
            tags.push_back(line.tag);
        } else {
            line.path = record.tag + "/?";
        }
        record.lines.push_back(std::move(line));
    }
    return records;
}

std::string signature(const ParsedLine& line, const SignatureOptions& options) {
    std::string value = line.value;
    if (isPointer(value)) value = "@";
    if (options.caseOfNamesAndDates && (line.tag == "NAME" || line.tag == "DATE")) value = upper(value);
    return line.path + "=" + value;
}

std::map<std::string, int> signatures(const std::vector<ParsedRecord>& records, const SignatureOptions& options) {
    std::map<std::string, int> counted;
    for (const ParsedRecord& record : records) {
        bool skipping = false;
        for (const ParsedLine& line : record.lines) {
            if (record.tag == "HEAD") {
                // The save writes its own: the program, the date, the character
                // set, the submitter pointer, the file name, the GEDCOM version.
                if (line.level == 0) continue;
                // Each level-1 line decides the skipping for itself and for every line under it
                // until the next level-1 line. Lines without a level keep the current choice.
                if (line.level == 1) {
                    static const char* const kOwn[] = {"SOUR", "DEST", "DATE", "CHAR", "SUBM", "FILE", "GEDC"};
                    skipping = false;
                    for (const char* tag : kOwn) skipping = skipping || line.tag == tag;
                }
                if (skipping) continue;
            }
            ++counted[signature(line, options)];
        }
    }
    return counted;
}

}  // namespace gorvane::test
