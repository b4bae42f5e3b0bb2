/*
 * Checks a text against the GEDCOM 7 rules the tests care about and returns one message per fault
 * it finds; an empty list means it found none. Each line is first split into a Line (level, xref,
 * tag, payload), and faults in the line's own form are noted there. A first pass then maps every
 * level-0 xref to its record tag and gathers the declared extension tags. This lets the second
 * pass, which walks the lines with their tag path, check pointers that lead forward or back, tags,
 * header fields and payloads. Whole-file faults carry no line number.
 */
#include "gedcom7_validator.h"

#include <map>
#include <set>

#include "files/gedcom/gedcom7/to_gedcom7.h"
#include "files/gedcom/line_splitter.h"

namespace gorvane::test {

namespace {

// Events whose payload may only be empty or "Y".
const std::set<std::string, std::less<>> kEvents{"BIRT", "CHR",  "DEAT", "BURI", "CREM", "ADOP", "BAPM", "BARM",
                                                 "BASM", "BLES", "CHRA", "CONF", "FCOM", "GRAD", "NATU", "ORDN",
                                                 "PROB", "RETI", "WILL", "EMIG", "IMMI", "CENS", "MARR", "DIV",
                                                 "ANUL", "DIVF", "ENGA", "MARB", "MARC", "MARL", "MARS"};

// The record kind each pointer tag must lead to.
const std::map<std::string, std::string, std::less<>> kPointerTargets{
    {"HUSB", "INDI"}, {"WIFE", "INDI"}, {"CHIL", "INDI"}, {"ASSO", "INDI"},   {"ALIA", "INDI"},
    {"FAMC", "FAM"},  {"FAMS", "FAM"},  {"SNOTE", "SNOTE"}, {"SOUR", "SOUR"}, {"OBJE", "OBJE"},
    {"REPO", "REPO"}, {"SUBM", "SUBM"}, {"ANCI", "SUBM"},   {"DESI", "SUBM"}};

// One parsed line. Lines that cannot be parsed at all are never made into a Line, so the later
// passes see only lines with a level and a tag.
struct Line {
    int number = 0;
    int level = 0;
    std::string xref;
    std::string tag;
    std::string value;
    // Tells "1 BIRT" (no payload, false) from "1 BIRT Y" (true). The event check needs this
    // because an absent payload is allowed and any present one must be "Y".
    bool hasValue = false;
};

// Checks only the byte structure: each lead byte must be followed by the number of continuation
// bytes it announces.
bool validUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The count of continuation bytes comes from the lead byte's top bits. For 0xC3
        // (11000011), c >> 5 is 6, so one byte follows. A continuation byte or any other pattern
        // gives -1 and fails.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // When extra is 0, the right side is size + 1, so the test can never fail. When extra is
        // above 0, it fails if the text ends before all continuation bytes arrive. For example, a
        // lone 0xC3 as the last byte has i + 1 == size.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) return false;
        for (int k = 1; k <= extra; ++k) {
            // Every continuation byte must have 10 as its top two bits.
            if ((static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) >> 6) != 2) return false;
        }
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

bool isPointer(std::string_view value) {
    // A pointer is "@", at least one character, then "@". "@@" is therefore never a pointer, and
    // "@VOID@" is one.
    if (value.size() < 3 || value.front() != '@' || value.back() != '@') return false;
    for (std::size_t i = 1; i + 1 < value.size(); ++i) {
        const char c = value[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    }
    return true;
}

bool validTag(std::string_view tag) {
    if (tag.empty()) return false;
    for (const char c : tag) {
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    }
    // A lone "_" is refused. "_X" and plain tags such as "NAME" pass.
    return tag.front() != '_' || tag.size() > 1;
}

}  // namespace

std::vector<std::string> gedcom7Faults(std::string_view text) {
    std::vector<std::string> faults;
    // Faults found on a line are prefixed with that line's number. Faults about the whole file are
    // pushed directly, without a number.
    const auto fault = [&](int line, const std::string& what) {
        faults.push_back("line " + std::to_string(line) + ": " + what);
    };
    // The UTF-8 check runs on the text before any prefix is removed, so those bytes are checked
    // too.
    if (!validUtf8(text)) faults.push_back("the file is not UTF-8");
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);

    std::vector<Line> lines;
    LineSplitter splitter(text);
    std::string_view raw;
    int number = 0;
    while (splitter.next(raw)) {
        ++number;
        Line line;
        line.number = number;
        std::size_t i = 0;
        while (i < raw.size() && raw[i] >= '0' && raw[i] <= '9') ++i;
        // A level must be digits with no leading zero, followed by a space. "01 NAME" (i is 2 and
        // raw[0] is '0') and "1NAME" both fail. A failing line is skipped, so numbering continues
        // but no Line is kept.
        if (i == 0 || (i > 1 && raw[0] == '0') || i >= raw.size() || raw[i] != ' ') {
            fault(number, "not a GEDCOM line");
            continue;
        }
        line.level = std::stoi(std::string(raw.substr(0, i)));
        std::string_view rest = raw.substr(i + 1);
        if (rest.starts_with('@')) {
            const std::size_t space = rest.find(' ');
            line.xref = std::string(rest.substr(0, space));
            // "@VOID@" is a valid pointer value but may not name a record.
            if (!isPointer(line.xref) || line.xref == "@VOID@") fault(number, "bad cross-reference " + line.xref);
            // A line holding only an xref leaves rest empty. The tag is then empty, and validTag
            // reports it.
            rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
        }
        const std::size_t space = rest.find(' ');
        line.tag = std::string(rest.substr(0, space));
        if (space != std::string_view::npos) {
            line.value = std::string(rest.substr(space + 1));
            line.hasValue = true;
            // A trailing space with nothing after it, as in "1 NOTE ", is a fault of its own.
            if (line.value.empty()) fault(number, "a space with no payload after it");
        }
        if (!validTag(line.tag)) fault(number, "bad tag '" + line.tag + "'");
        lines.push_back(std::move(line));
    }
    // The passes below read lines.front() and lines.back(), so an empty or headless file stops
    // here.
    if (lines.empty() || lines.front().tag != "HEAD" || lines.front().level != 0) {
        faults.push_back("the file does not begin with HEAD");
        return faults;
    }
    if (lines.back().tag != "TRLR" || lines.back().level != 0) faults.push_back("the file does not end with TRLR");

    // Records by xref, declared extension tags, and the walk with its parents.
    std::map<std::string, std::string> records;
    std::set<std::string> declared;
    // This pass runs before the walk so that a pointer can name a record declared later in the
    // file. A duplicate xref is reported, and the later record's tag wins.
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const Line& line = lines[k];
        if (line.level == 0 && !line.xref.empty()) {
            if (records.contains(line.xref)) fault(line.number, "xref " + line.xref + " used twice");
            records[line.xref] = line.tag;
        }
        if (line.tag == "TAG" && line.level == 2) declared.insert(line.value.substr(0, line.value.find(' ')));
    }
    std::vector<std::string> path;  // tags from the record down
    bool versionSeen = false;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const Line& line = lines[k];
        // path holds one tag per level above this line, so a line may be at most one level deeper
        // than the last kept line. A line that jumps is skipped and leaves path as it was.
        if (line.level > static_cast<int>(path.size())) {
            fault(line.number, "level jumps by more than one");
            continue;
        }
        path.resize(static_cast<std::size_t>(line.level));
        const std::string parent = path.empty() ? std::string() : path.back();
        // The record is the level-0 tag (HEAD, INDI, FAM and so on). A level-0 line is its own
        // record.
        const std::string record = path.empty() ? line.tag : path.front();
        path.push_back(line.tag);
        if (line.level > 0 && !line.xref.empty()) fault(line.number, "an xref below level 0");

        if (line.tag.starts_with('_')) {
            if (!declared.contains(line.tag)) fault(line.number, "extension tag " + line.tag + " not declared in SCHMA");
        } else if (!isGedcom7Tag(line.tag)) {
            fault(line.number, "tag " + line.tag + " is not GEDCOM 7");
        }
        if (line.tag == "CONC") fault(line.number, "CONC is not GEDCOM 7");
        // HEAD may not hold CHAR, a FORM outside PLAC, or a level-1 FILE.
        if (record == "HEAD" && (line.tag == "CHAR" || (line.tag == "FORM" && parent != "PLAC") ||
                                 (line.tag == "FILE" && line.level == 1))) {
            fault(line.number, "HEAD." + line.tag + " is not GEDCOM 7");
        }
        if (record == "HEAD" && line.tag == "VERS" && parent == "GEDC") {
            versionSeen = true;
            if (!line.value.starts_with("7.0")) fault(line.number, "GEDC.VERS " + line.value);
        }

        const bool pointer = isPointer(line.value);
        if (pointer) {
            const auto target = kPointerTargets.find(line.tag);
            // "@VOID@" leads nowhere, so only its tag is checked.
            if (line.value != "@VOID@") {
                const auto found = records.find(line.value);
                // What an extension structure points to is its own business.
                if (found == records.end() && !line.tag.starts_with('_')) {
                    fault(line.number, "pointer " + line.value + " to no record");
                } else if (found != records.end() && target != kPointerTargets.end() &&
                           found->second != target->second && !found->second.starts_with('_')) {
                    fault(line.number, line.tag + " points to a " + found->second + " record");
                }
            }
            // A pointer under a tag with no entry in kPointerTargets is allowed only for extension
            // tags.
            if (target == kPointerTargets.end() && line.tag != "_" && !line.tag.starts_with('_')) {
                fault(line.number, line.tag + " may not hold a pointer");
            }
        } else if (line.value.starts_with('@') && !line.value.starts_with("@@")) {
            fault(line.number, "payload begins with an unescaped @");
        }
        // These tags must carry a pointer. HUSB and WIFE count only at level 1, since deeper they
        // appear under family events. SUBM counts only outside HEAD, and HEAD.SOUR is exempt
        // below.
        if (!pointer && line.level > 0 &&
            (line.tag == "SOUR" || line.tag == "OBJE" || line.tag == "FAMC" || line.tag == "FAMS" ||
             ((line.tag == "HUSB" || line.tag == "WIFE") && line.level == 1) || line.tag == "CHIL" ||
             line.tag == "ASSO" ||
             line.tag == "REPO" || line.tag == "SNOTE" || (line.tag == "SUBM" && record != "HEAD") ||
             line.tag == "ALIA")) {
            if (!(line.tag == "SOUR" && record == "HEAD")) fault(line.number, line.tag + " without a pointer");
        }
        if (line.tag == "NOTE" && pointer) fault(line.number, "NOTE with a pointer (GEDCOM 7 has SNOTE)");
        // Dates in HEAD and under CHAN or CREA skip the date grammar check.
        if (line.tag == "DATE" && record != "HEAD" && parent != "CHAN" && parent != "CREA" &&
            !isGedcom7Date(line.value)) {
            fault(line.number, "DATE '" + line.value + "' is not a GEDCOM 7 date");
        }
        if (line.tag == "AGE" && !isGedcom7Age(line.value)) fault(line.number, "AGE '" + line.value + "'");
        if (line.tag == "SEX" && line.value != "M" && line.value != "F" && line.value != "X" && line.value != "U") {
            fault(line.number, "SEX " + line.value);
        }
        if (line.tag == "FILE" && record != "HEAD" &&
            (line.value.find('\\') != std::string::npos || line.value.find(' ') != std::string::npos)) {
            fault(line.number, "FILE '" + line.value + "' is not a URI");
        }
        // The value of a level-1 event of an INDI or FAM must be absent or "Y". "1 DEAT Y" passes;
        // "1 DEAT 1900" is a fault.
        if (kEvents.contains(line.tag) && line.level == 1 && (record == "INDI" || record == "FAM") && line.hasValue &&
            line.value != "Y") {
            fault(line.number, line.tag + " with payload '" + line.value + "'");
        }
        if (record == "INDI" && line.level == 1 && (line.tag == "ADDR" || line.tag == "PHON")) {
            fault(line.number, "INDI." + line.tag + " is not GEDCOM 7");
        }
    }
    // The version check is made once the walk has ended.
    if (!versionSeen) faults.push_back("no HEAD.GEDC.VERS");
    return faults;
}

}  // namespace gorvane::test
