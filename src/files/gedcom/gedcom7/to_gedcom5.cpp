/*
 * Rewrites a GEDCOM 7 tree in place so that a 5.5.1 reader can take it. convertToGedcom5 works
 * record by record: it cleans the header's version lines, drops or rewrites @VOID@ pointers and
 * hands each child line to convertLine. convertLine applies one tag-specific rewrite and the
 * payload "@" rule, marks tags that only 7 has as extensions, then recurses with its final tag as
 * the parent. holds7 and saysGedcom7 answer whether a tree needs this at all.
 */
#include "files/gedcom/gedcom7/to_gedcom5.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "files/dates/gedcom_date.h"
#include "files/gedcom/gedcom7/gedcom7_rules.h"

namespace gorvane {

namespace {

// This set is used both to mark tags as extensions and, through holds7, to detect GEDCOM 7
// content. The transparent comparator lets string_view tags be looked up without copying.
const std::set<std::string, std::less<>>& gedcom7OnlyTags() {
    static const std::set<std::string, std::less<>> tags{"SNOTE", "EXID", "UID",  "CREA",  "SDATE", "NO",   "INIL",
                                                         "MIME",  "SCHMA", "TRAN", "PHRASE", "CROP",  "TOP",  "LEFT",
                                                         "HEIGHT", "WIDTH", "TAG"};
    return tags;
}

GedcomNode node(std::string tag, std::string value = {}) {
    GedcomNode made;
    made.tag = std::move(tag);
    made.value = std::move(value);
    return made;
}

// Each "%" followed by two hex digits becomes that byte, so "a%20b" gives "a b". A "%" without two
// hex digits after it is kept as it is.
std::string percentDecoded(std::string_view uri) {
    std::string out;
    for (std::size_t i = 0; i < uri.size(); ++i) {
        if (uri[i] == '%' && i + 2 < uri.size() && std::isxdigit(static_cast<unsigned char>(uri[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(uri[i + 2]))) {
            out += static_cast<char>(std::stoi(std::string(uri.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            out += uri[i];
        }
    }
    return out;
}

std::string filePath(std::string_view uri) {
    std::string path = percentDecoded(uri);
    if (path.starts_with("file:///") && path.size() > 10 && path[9] == ':') return path.substr(8);
    if (path.starts_with("file://")) return path.substr(7);
    return path;
}

// Known media types map to their usual extension. For others the subtype is used ("image/webp"
// gives "webp"), and text without a slash comes back unchanged.
std::string fileFormat(std::string_view mediaType) {
    static const std::map<std::string, std::string, std::less<>> formats{
        {"image/jpeg", "jpg"}, {"image/png", "png"}, {"image/gif", "gif"},      {"image/bmp", "bmp"},
        {"image/tiff", "tif"}, {"audio/wav", "wav"}, {"text/plain", "txt"},     {"text/html", "htm"},
        {"audio/mpeg", "mp3"}, {"video/mp4", "mp4"}, {"application/pdf", "pdf"}};
    const auto found = formats.find(mediaType);
    if (found != formats.end()) return found->second;
    const std::size_t slash = mediaType.find('/');
    return std::string(slash == std::string_view::npos ? mediaType : mediaType.substr(slash + 1));
}

// Only the four calendar words GEDCOM 7 uses are mapped; an empty result means the word is not a
// calendar.
std::string calendarEscape(std::string_view word) {
    if (word == "JULIAN") return "@#DJULIAN@";
    if (word == "HEBREW") return "@#DHEBREW@";
    if (word == "FRENCH_R") return "@#DFRENCH R@";
    if (word == "GREGORIAN") return "@#DGREGORIAN@";
    return {};
}

// Words are split on single spaces and only calendar words are replaced, so "JULIAN 5 MAR 1700"
// gives "@#DJULIAN@ 5 MAR 1700". An empty value gives an empty result.
std::string dateWithEscapes(std::string_view value) {
    std::string out;
    std::size_t i = 0;
    while (i <= value.size()) {
        const std::size_t space = value.find(' ', i);
        const std::string_view word = value.substr(i, space == std::string_view::npos ? value.npos : space - i);
        const std::string escape = calendarEscape(word);
        if (!out.empty()) out += ' ';
        out += escape.empty() ? std::string(word) : escape;
        if (space == std::string_view::npos) break;
        i = space + 1;
    }
    return out;
}

// A GEDCOM 7 payload as GEDCOM 5 writes it: every "@" doubled.
void convertPayload(GedcomNode& line) {
    // Pointers keep their "@". A leading "@@" is read back to "@" first and then every "@" is
    // doubled, so "@@x" stays "@@x" and "me@home" gives "me@@home".
    if (line.value.empty() || line.isPointer()) return;
    const std::string_view text = gedcom7Payload(line.value);
    std::string out;
    for (const char c : text) {
        out += c;
        if (c == '@') out += '@';
    }
    line.value = std::move(out);
}

// An empty result means there is no TYPE child; callers can't tell that apart from an empty TYPE.
std::string typeOf(const GedcomNode& line) {
    const GedcomNode* type = line.child("TYPE");
    return type ? type->value : std::string();
}

void convertDate(GedcomNode& date) {
    // If there are several PHRASE children, the last one's value is used; all of them are removed.
    std::string phrase;
    for (const GedcomNode& under : date.children) {
        if (under.tag == "PHRASE") phrase = under.value;
    }
    std::erase_if(date.children, [](const GedcomNode& under) { return under.tag == "PHRASE"; });
    // A dual year ("1693/94", which GEDCOM 7 keeps as a phrase beside the
    // year it means) comes back as the GEDCOM 5 date it was written as.
    const std::string_view first = std::string_view(date.value).substr(0, date.value.find(' '));
    // A date that begins with a range or approximation keyword cannot be a dual year, whatever its
    // phrase holds.
    bool plainDate = true;
    for (std::string_view keyword : {"BET", "FROM", "TO", "BEF", "AFT", "ABT", "CAL", "EST", "INT"}) {
        if (first == keyword) plainDate = false;
    }
    // A dual year needs a plain date, a "/" in the phrase and a phrase that readGedcomDate
    // accepts. Value "1694" with phrase "1693/94" is written back as "1693/94".
    const bool dualYear = plainDate && phrase.find('/') != std::string::npos && readGedcomDate(phrase);
    // Calendar words are turned into escapes before the phrase rules, so an interpreted date
    // carries its escape as well.
    date.value = dateWithEscapes(date.value);
    if (dualYear) {
        date.value = phrase;
    } else if (!phrase.empty()) {
        // With no date, only the phrase in parentheses is kept, as in "(about then)". Otherwise it
        // becomes an interpreted date: "1900" with "about 1900" gives "INT 1900 (about 1900)".
        date.value = date.value.empty() ? "(" + phrase + ")" : "INT " + date.value + " (" + phrase + ")";
    }
}

void convertLine(GedcomNode& line, std::string_view parent) {
    // DATE lines are matched here with the parent tag as the caller passes it.
    if (line.tag == "DATE" && parent != "CHAN" && parent != "CREA") {
        convertDate(line);
    } else if (line.tag == "SNOTE") {
        line.tag = "NOTE";
    } else if (line.tag == "EXID") {
        // An EXID whose TYPE is the GEDCOM 7 term for AFN, RFN or RIN becomes that tag and loses
        // its TYPE. Any other EXID falls through to the extension renaming below and becomes
        // "_EXID".
        const std::string type = typeOf(line);
        for (const char* known : {"AFN", "RFN", "RIN"}) {
            if (type == std::string("https://gedcom.io/terms/v7/") + known) {
                line.tag = known;
                std::erase_if(line.children, [](const GedcomNode& under) { return under.tag == "TYPE"; });
            }
        }
    } else if (line.tag == "TRAN" && (parent == "NAME" || parent == "PLAC")) {
        const GedcomNode* language = line.child("LANG");
        const std::string lang = language ? language->value : std::string();
        const bool latin = lang.find("Latn") != std::string::npos;
        const bool phonetic = lang.find("fonipa") != std::string::npos;
        if (latin || phonetic) {
            line.tag = latin ? "ROMN" : "FONE";
            std::erase_if(line.children, [](const GedcomNode& under) { return under.tag == "LANG"; });
            for (GedcomNode& under : line.children) {
                if (under.tag == "_ROMN_TYPE" || under.tag == "_FONE_TYPE") under.tag = "TYPE";
            }
            if (line.child("TYPE") == nullptr) line.children.insert(line.children.begin(), node("TYPE", lang));
        }
    } else if (line.tag == "FILE" && parent != "HEAD") {
        line.value = filePath(line.value);
    } else if (line.tag == "FORM" && parent == "FILE") {
        line.value = fileFormat(line.value);
        for (GedcomNode& under : line.children) {
            if (under.tag == "MEDI") under.tag = "TYPE";
        }
    } else if (line.tag == "SEX" && line.value == "X") {
        line.value = "U";
    } else if (line.tag == "ROLE" && parent == "ASSO") {
        const GedcomNode* phrase = line.child("PHRASE");
        line.tag = "RELA";
        if (phrase) line.value = phrase->value;
        std::erase_if(line.children, [](const GedcomNode& under) { return under.tag == "PHRASE"; });
    }
    // DATE payloads were already rewritten by convertDate, so they skip the "@" doubling.
    if (line.tag != "DATE") convertPayload(line);
    // The renaming runs after the branches above, so a tag they already changed (SNOTE to NOTE) is
    // not marked, while one they left (an unmatched TRAN or a leftover PHRASE) gets a leading "_".
    if (gedcom7OnlyTags().contains(line.tag)) line.tag = "_" + line.tag;
    // The tag is copied because the children are converted with this line's final tag as their
    // parent.
    const std::string tag = line.tag;
    // A pointer to nobody: gone, but a citation keeps its text.
    std::vector<GedcomNode> kept;
    for (GedcomNode& under : line.children) {
        // A child pointing to @VOID@ is dropped unless it is a SOUR. A SOUR keeps its NOTE's text
        // as its payload and loses its NOTE children.
        if (isVoidPointer(under.value)) {
            if (under.tag == "SOUR") {
                const GedcomNode* note = under.child("NOTE");
                under.value = note ? note->value : std::string();
                std::erase_if(under.children, [](const GedcomNode& n) { return n.tag == "NOTE"; });
            } else {
                continue;
            }
        }
        kept.push_back(std::move(under));
    }
    line.children = std::move(kept);
    // Children are converted only after this line is final, so each sees the renamed parent tag.
    for (GedcomNode& under : line.children) convertLine(under, tag);
}

// Searches the whole subtree for a GEDCOM-7-only tag or a @VOID@ payload.
bool holds7(const GedcomNode& line) {
    if (gedcom7OnlyTags().contains(line.tag) || isVoidPointer(line.value)) return true;
    return std::any_of(line.children.begin(), line.children.end(), holds7);
}

}  // namespace

// Only a HEAD counts, and any of its GEDC children whose VERS starts with "7" is enough.
bool saysGedcom7(const GedcomNode& head) {
    return head.tag == "HEAD" && std::any_of(head.children.begin(), head.children.end(), [](const GedcomNode& line) {
               const GedcomNode* version = line.tag == "GEDC" ? line.child("VERS") : nullptr;
               return version != nullptr && version->value.starts_with('7');
           });
}

// True for a GEDCOM 7 header at the front of the tree, or for any 7-only structure anywhere in it.
bool holdsGedcom7Structures(const GedcomTree& tree) {
    return (!tree.records.empty() && saysGedcom7(tree.records.front())) ||
           std::any_of(tree.records.begin(), tree.records.end(), holds7);
}

void convertToGedcom5(GedcomTree& tree) {
    for (GedcomNode& record : tree.records) {
        // SNOTE records become NOTE records. Their pointers are renamed where convertLine meets
        // them.
        if (record.tag == "SNOTE") record.tag = "NOTE";
        if (record.tag == "HEAD") {
            // The version kept from the file read goes; the writer's own stays.
            std::erase_if(record.children, [](const GedcomNode& line) {
                const GedcomNode* version = line.tag == "GEDC" ? line.child("VERS") : nullptr;
                return line.tag == "SCHMA" || (version != nullptr && version->value.starts_with('7'));
            });
        }
        // The record's own payload follows the "@" rule, but its tag is not passed through
        // convertLine, so record tags never get the extension "_".
        convertPayload(record);
        const std::string tag = record.tag;
        std::vector<GedcomNode> kept;
        for (GedcomNode& line : record.children) {
            // A record's direct children pointing to @VOID@ are dropped unless they are citations.
            // convertLine handles @VOID@ only among its own children, so this level is done here.
            if (isVoidPointer(line.value) && line.tag != "SOUR") continue;
            kept.push_back(std::move(line));
        }
        record.children = std::move(kept);
        GedcomNode wrapper;
        wrapper.tag = tag;
        wrapper.children = std::move(record.children);
        for (GedcomNode& line : wrapper.children) {
            // A citation to @VOID@ takes its NOTE's text as its payload, the same way convertLine
            // treats deeper citations.
            if (isVoidPointer(line.value) && line.tag == "SOUR") {
                const GedcomNode* note = line.child("NOTE");
                line.value = note ? note->value : std::string();
                std::erase_if(line.children, [](const GedcomNode& n) { return n.tag == "NOTE"; });
            }
            convertLine(line, tag);
        }
        record.children = std::move(wrapper.children);
    }
}

}  // namespace gorvane
