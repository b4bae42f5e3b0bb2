/*
 * Decides from the start of a file's bytes whether they are GEDCOM at all, before any record is
 * read. notGedcomReason decodes at most the first 64 KiB and walks its lines with LineSplitter.
 * The first non-blank line must be "0 HEAD", and each later line must pass hasGedcomLineForm up to
 * and including the next level-0 line, which ends the header. The result is empty text when the
 * bytes pass, else the refusal sentence.
 */
#include "files/gedcom/gedcom_structure.h"

#include "files/gedcom/line_splitter.h"
#include "files/gedcom/text_encoding.h"

namespace gorvane {

namespace {

// Enough for any header; an even count keeps UTF-16 pairs whole.
constexpr std::size_t kLookedAt = 64 * 1024;
constexpr std::string_view kNoHead = ": it does not begin with \"0 HEAD\"";

bool blankChar(char c) { return c == ' ' || c == '\t'; }
bool digit(char c) { return c >= '0' && c <= '9'; }
bool tagChar(char c) { return digit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && blankChar(text.front())) text.remove_prefix(1);
    while (!text.empty() && blankChar(text.back())) text.remove_suffix(1);
    return text;
}

bool isHeadLine(std::string_view line) {
    const std::string_view text = trimBlanks(line);
    if (text.size() != 6 || text.substr(0, 2) != "0 ") return false;
    for (std::size_t i = 0; i < 4; ++i) {
        const char c = text[2 + i];
        // Clearing bit 0x20 folds lower-case ASCII letters onto capitals, so "0 head" and "0 Head"
        // pass as well.
        if ((c & ~0x20) != "HEAD"[i]) return false;
    }
    return true;
}

bool startsRecord(std::string_view line) {
    const std::string_view text = trimBlanks(line);
    return text.size() >= 2 && text[0] == '0' && text[1] == ' ';
}

std::size_t skipSpaces(std::string_view text, std::size_t i) {
    while (i < text.size() && text[i] == ' ') ++i;
    return i;
}

}  // namespace

bool hasGedcomLineForm(std::string_view line) {
    const std::string_view text = trimBlanks(line);
    std::size_t i = 0;
    while (i < text.size() && digit(text[i])) ++i;
    // The level is one or two digits followed by a space, so "0" alone and "100 NAME" both fail.
    if (i == 0 || i > 2 || i == text.size() || text[i] != ' ') return false;
    i = skipSpaces(text, i);
    if (i < text.size() && text[i] == '@') {
        const std::size_t close = text.find('@', i + 1);
        // An unclosed pointer or an empty "@@" fails the line.
        if (close == std::string_view::npos || close == i + 1) return false;
        i = close + 1;
        if (i == text.size() || text[i] != ' ') return false;
        i = skipSpaces(text, i);
    }
    const std::size_t tag = i;
    while (i < text.size() && tagChar(text[i])) ++i;
    // The tag needs at least one tag character, then the line end or a space: "1 NAME John"
    // passes, while "1 NA-ME" stops at '-' and fails.
    return i > tag && (i == text.size() || text[i] == ' ');
}

std::string notGedcomReason(std::string_view fileBytes, std::string_view fileName) {
    const std::string refusal = std::string(fileName) + " is not a GEDCOM file";
    const bool cut = fileBytes.size() > kLookedAt;
    const DecodedText decoded = decodeFileBytes(fileBytes.substr(0, kLookedAt));
    const std::string_view text = decoded.text();
    LineSplitter lines(text);
    std::string_view line;
    long long number = 0;
    bool headerSeen = false;
    while (lines.next(line)) {
        ++number;
        // The last line looked at may have been cut short.
        if (cut && lines.position() >= text.size()) break;
        if (trimBlanks(line).empty()) continue;
        if (!headerSeen) {
            if (!isHeadLine(line)) return refusal + std::string(kNoHead);
            headerSeen = true;
            continue;
        }
        if (!hasGedcomLineForm(line)) {
            return refusal + ": line " + std::to_string(number) + " is not of the form \"level [xref] tag [value]\"";
        }
        if (startsRecord(line)) break;
    }
    // Reached when every line looked at was blank or skipped; only zero bytes count as empty.
    if (!headerSeen) return refusal + (fileBytes.empty() ? std::string(": it is empty") : std::string(kNoHead));
    return {};
}

}  // namespace gorvane
