/*
 * Converts a tree read from a GEDCOM 5.5.x file into GEDCOM 7 form, in place. convertToGedcom7
 * runs a Converter. The Converter renames xrefs that 7 does not allow, notes every xref and its
 * record tag, drops SUBN, converts the header and then each record through convertStructure, adds
 * media records made from embedded OBJE before TRLR, and finally declares every extension tag
 * under HEAD.SCHMA. The payloadsAsRead flag, forced on when the header already says 7, skips the
 * rewriting of payloads, ages and dangling pointers. keepGedcom7 uses only the header conversion
 * for a file that is already GEDCOM 7.
 */
#include "files/gedcom/gedcom7/to_gedcom7.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <map>
#include <set>

#include "files/gedcom/gedcom7/to_gedcom5.h"

namespace gorvane {

namespace {


// The month words readDate accepts for each calendar. Gregorian and Julian share kMonths.
constexpr std::array<const char*, 12> kMonths{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                              "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr std::array<const char*, 13> kFrenchMonths{"VEND", "BRUM", "FRIM", "NIVO", "PLUV", "VENT", "GERM",
                                                    "FLOR", "PRAI", "MESS", "THER", "FRUC", "COMP"};
constexpr std::array<const char*, 13> kHebrewMonths{"TSH", "CSH", "KSL", "TVT", "SHV", "ADR", "ADS",
                                                    "NSN", "IYR", "SVN", "TMZ", "AAV", "ELL"};

// Only ASCII letters are raised; other bytes pass unchanged.
std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

// Splits on spaces only, so runs of spaces give no empty words; tabs stay inside words.
std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ') ++i;
        if (i > start) out.emplace_back(text.substr(start, i - start));
    }
    return out;
}

// An empty text is not all digits, so an empty word is never read as a day or year.
bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

template <std::size_t N>
bool oneOf(const std::array<const char*, N>& names, std::string_view word) {
    return std::any_of(names.begin(), names.end(), [&](const char* name) { return word == name; });
}

// date = [calendar D] [[day D] month D] year [D epoch], from words[at].
bool readDate(const std::vector<std::string>& w, std::size_t& at) {
    // On success `at` moves past the date's words; on failure it is left unchanged. Example:
    // "JULIAN 5 MAR 1700 BCE" starting at 0 leaves `at` at 5.
    std::string calendar = "GREGORIAN";
    if (at < w.size() && (w[at] == "GREGORIAN" || w[at] == "JULIAN" || w[at] == "FRENCH_R" || w[at] == "HEBREW" ||
                          (w[at].size() > 1 && w[at].front() == '_'))) {
        calendar = w[at++];
    }
    const auto isMonth = [&](std::string_view word) {
        // Under an extension calendar, any word of capitals and "_" is a month except the range
        // words and BCE, so "BET 1 MON 1 AND 2 MON 2" still finds its AND.
        if (word.size() > 1 && word.front() == '_') return true;  // an extension month
        if (calendar.front() == '_') {
            if (word == "AND" || word == "TO" || word == "BCE") return false;
            return std::all_of(word.begin(), word.end(), [](char c) { return (c >= 'A' && c <= 'Z') || c == '_'; });
        }
        if (calendar == "FRENCH_R") return oneOf(kFrenchMonths, word);
        if (calendar == "HEBREW") return oneOf(kHebrewMonths, word);
        return oneOf(kMonths, word);
    };
    // The longest form is tried first. Under Gregorian, "5 VEND 1793" fails the first two forms
    // and reads only "5" as a year, leaving "VEND" for the caller to reject.
    std::size_t i = at;
    if (i + 2 < w.size() && allDigits(w[i]) && isMonth(w[i + 1]) && allDigits(w[i + 2])) {
        i += 3;
    } else if (i + 1 < w.size() && isMonth(w[i]) && allDigits(w[i + 1])) {
        i += 2;
    } else if (i < w.size() && allDigits(w[i])) {
        i += 1;
    } else {
        return false;
    }
    // An epoch is either BCE or an extension word after the year.
    if (i < w.size() && (w[i] == "BCE" || (w[i].size() > 1 && w[i].front() == '_'))) ++i;
    at = i;
    return true;
}

// The word that names a date's calendar in GEDCOM 5 ("@#DJULIAN@").
std::string calendarWord(std::string_view escape) {
    // The Gregorian escape and any unknown escape both give an empty word, since Gregorian is the
    // default.
    if (escape == "@#DGREGORIAN@") return "";
    if (escape == "@#DJULIAN@") return "JULIAN";
    if (escape == "@#DHEBREW@") return "HEBREW";
    if (escape == "@#DFRENCH R@") return "FRENCH_R";
    return "";
}

// Each "@#D...@" escape is replaced by its calendar word, so "@#DJULIAN@ 1700" gives "JULIAN
// 1700". An escape with no closing "@" is copied as it stands.
std::string withoutCalendarEscapes(std::string_view value) {
    std::string out;
    std::size_t i = 0;
    while (i < value.size()) {
        if (value.substr(i, 3) == "@#D") {
            const std::size_t close = value.find('@', i + 3);
            if (close != std::string_view::npos) {
                // The escape runs to the next "@", which lets "@#DFRENCH R@", with its space, be
                // read whole.
                out += calendarWord(value.substr(i, close - i + 1));
                i = close + 1;
                continue;
            }
        }
        out += value[i++];
    }
    return out;
}

GedcomNode node(std::string tag, std::string value = {}) {
    GedcomNode made;
    made.tag = std::move(tag);
    made.value = std::move(value);
    return made;
}

// The value is raised to capitals but the phrase is cut from the original, so the phrase keeps its
// case. Example: "INT 1900 (about 1900)" gives value "1900" and PHRASE "about 1900".
void convertDate(GedcomNode& date) {
    std::string value = upper(withoutCalendarEscapes(date.value));
    std::string phrase;
    if (const std::size_t open = value.find('('); open != std::string::npos) {
        phrase = date.value.substr(date.value.find('(') + 1);
        if (!phrase.empty() && phrase.back() == ')') phrase.pop_back();
        value = value.substr(0, open);
    }
    // GEDCOM 7 has no INT; the interpreted date keeps only its phrase.
    if (value.starts_with("INT ")) value = value.substr(4);
    std::string normal;
    for (const std::string& word : words(value)) {
        // "B.C." and "BC" are GEDCOM 7's BCE. Rebuilding from words also drops the space that
        // removing an escape leaves behind.
        std::string w = word == "B.C." || word == "BC" ? std::string("BCE") : word;
        if (!normal.empty()) normal += ' ';
        normal += w;
    }
    // A date that still does not fit GEDCOM 7 is emptied and its whole original text becomes the
    // phrase, unless a parenthesised phrase was found. "Spring 1900" gives an empty value with
    // PHRASE "Spring 1900".
    if (!isGedcom7Date(normal)) {
        if (phrase.empty()) phrase = date.value;
        normal.clear();
    }
    date.value = normal;
    // A PHRASE already under the date is kept and no second one is added.
    if (!phrase.empty() && date.child("PHRASE") == nullptr) date.children.insert(date.children.begin(), node("PHRASE", phrase));
}

void convertAge(GedcomNode& age) {
    const std::string value = upper(age.value);
    std::string converted;
    std::string phrase;
    // The three age words keep their original text as a phrase beside the bound they stand for.
    if (value == "CHILD") {
        converted = "< 8y";
        phrase = age.value;
    } else if (value == "INFANT") {
        converted = "< 1y";
        phrase = age.value;
    } else if (value == "STILLBORN") {
        converted = "0y";
        phrase = age.value;
    } else {
        std::string rest = value;
        std::string bound;
        // A leading "<" or ">" becomes its own word with a space after it, as isGedcom7Age
        // expects.
        if (!rest.empty() && (rest.front() == '<' || rest.front() == '>')) {
            bound = std::string(1, rest.front()) + " ";
            rest = rest.substr(1);
        }
        std::string parts;
        for (const std::string& word : words(rest)) {
            std::string part = word;
            // A bare number counts as years, and units are lowered, so "<10Y 3M" gives "< 10y 3m"
            // and "42" gives "42y".
            if (allDigits(part)) part += "Y";
            for (char& c : part) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            if (!parts.empty()) parts += ' ';
            parts += part;
        }
        converted = bound + parts;
        // An age that still does not fit is emptied and kept only as a phrase.
        if (!isGedcom7Age(converted)) {
            phrase = age.value;
            converted.clear();
        }
    }
    age.value = converted;
    if (!phrase.empty()) age.children.insert(age.children.begin(), node("PHRASE", phrase));
}

// A text that already has a "/" is taken as a media type and kept; an unknown format gives the
// generic octet-stream type.
std::string mediaType(std::string_view form) {
    const std::string f = upper(form);
    static const std::map<std::string, std::string, std::less<>> types{
        {"JPG", "image/jpeg"}, {"JPEG", "image/jpeg"}, {"PNG", "image/png"},   {"GIF", "image/gif"},
        {"BMP", "image/bmp"},  {"TIF", "image/tiff"},  {"TIFF", "image/tiff"}, {"PDF", "application/pdf"},
        {"WAV", "audio/wav"},  {"MP3", "audio/mpeg"},  {"MP4", "video/mp4"},   {"AVI", "video/x-msvideo"},
        {"TXT", "text/plain"}, {"HTM", "text/html"},   {"HTML", "text/html"}, {"OLE", "application/octet-stream"}};
    if (form.find('/') != std::string_view::npos) return std::string(form);
    const auto found = types.find(f);
    return found == types.end() ? std::string("application/octet-stream") : found->second;
}

// Tags whose payload may be a pointer in GEDCOM 7 (extension tags may too).
bool holdsPointer(std::string_view tag) {
    static const std::set<std::string, std::less<>> tags{"HUSB", "WIFE", "CHIL", "ASSO", "ALIA", "FAMC", "FAMS",
                                                         "SNOTE", "SOUR", "OBJE", "REPO", "SUBM", "ANCI", "DESI"};
    // Extension tags are treated as able to hold pointers, so their "@" payloads are left alone.
    return tags.contains(tag) || tag.starts_with('_');
}

// Events whose payload may only be "Y" (or nothing) in GEDCOM 7.
bool isYesEvent(std::string_view tag) {
    // Only events under INDI or FAM are held to this rule, as convertStructure checks.
    static const std::set<std::string, std::less<>> tags{
        "BIRT", "CHR",  "DEAT", "BURI", "CREM", "ADOP", "BAPM", "BARM", "BASM", "BLES", "CHRA",
        "CONF", "FCOM", "GRAD", "NATU", "ORDN", "PROB", "RETI", "WILL", "EMIG", "IMMI", "CENS",
        "MARR", "DIV",  "ANUL", "DIVF", "ENGA", "MARB", "MARC", "MARL", "MARS"};
    return tags.contains(tag);
}

// A tag as GEDCOM 7 spells tags: capitals, figures and "_".
std::string validTag(std::string_view tag) {
    // Lowercase letters are raised and every other byte becomes "_", so "my-tag" gives "MY_TAG".
    std::string out;
    for (const char c : tag) {
        if (c >= 'a' && c <= 'z') {
            out += static_cast<char>(c - 'a' + 'A');
        } else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_') {
            out += c;
        } else {
            out += '_';
        }
    }
    return out;
}

// The @@ rules: GEDCOM 5 escapes every "@" as "@@", GEDCOM 7 only a leading one.
void convertPayload(GedcomNode& line) {
    // Pointers are skipped only under tags that can hold them. A pointer-like payload under any
    // other tag is treated as text.
    if (line.value.empty() || (line.isPointer() && holdsPointer(line.tag))) return;
    std::string value;
    for (std::size_t i = 0; i < line.value.size(); ++i) {
        value += line.value[i];
        // Each "@@" is read as one "@", and then a leading "@" is doubled: "me@@home" gives
        // "me@home", and "@@x" gives "@x" and then "@@x".
        if (line.value[i] == '@' && i + 1 < line.value.size() && line.value[i + 1] == '@') ++i;
    }
    if (value.starts_with('@')) value.insert(0, "@");
    line.value = std::move(value);
}

// A CONC is joined to the CONT kept just before it, or else to the line's own payload. "1 NOTE ab
// / 2 CONC cd / 2 CONT ef / 2 CONC gh" gives payload "abcd" and one CONT "efgh".
void joinConc(GedcomNode& line) {
    std::vector<GedcomNode> kept;
    for (GedcomNode& child : line.children) {
        if (child.tag == "CONC") {
            if (!kept.empty() && kept.back().tag == "CONT") {
                kept.back().value += child.value;
            } else {
                line.value += child.value;
            }
        } else {
            kept.push_back(std::move(child));
        }
    }
    line.children = std::move(kept);
}

// Holds the state of one conversion run: the xrefs known, their record tags, and the media records
// made along the way. run does the whole tree; convertHeaderOnly does just the first record.
class Converter {
public:
    Converter(GedcomTree& tree, bool payloadsAsRead) : tree_(tree), payloadsAsRead_(payloadsAsRead) {}

    void run(const Gedcom7Date& today) {
        // Lines kept from a file read as GEDCOM 7 already follow its rules.
        if (!tree_.records.empty() && saysGedcom7(tree_.records.front())) payloadsAsRead_ = true;
        // Renaming comes before the xref collection below, so xrefs_ and kinds_ hold the new names
        // that pointers were rewritten to.
        renameXrefs();
        for (const GedcomNode& record : tree_.records) {
            if (!record.xref.empty()) {
                xrefs_.insert(record.xref);
                kinds_[record.xref] = record.tag;
            }
        }
        // SUBN records are removed only after their xrefs were collected.
        std::erase_if(tree_.records, [](const GedcomNode& record) { return record.tag == "SUBN"; });
        for (GedcomNode& record : tree_.records) {
            if (record.tag == "HEAD") {
                convertHeader(record, today);
            } else {
                // Only NOTE records with an xref become shared notes.
                if (record.tag == "NOTE" && !record.xref.empty()) record.tag = "SNOTE";
                convertRecord(record);
            }
        }
        // New media records go before the trailer.
        const bool trailer = !tree_.records.empty() && tree_.records.back().tag == "TRLR";
        // Each made record goes just before TRLR, after the ones inserted before it, so they keep
        // the order they were made in.
        for (GedcomNode& made : madeRecords_) {
            tree_.records.insert(trailer ? tree_.records.end() - 1 : tree_.records.end(), std::move(made));
        }
        // Extensions are declared last so that tags renamed anywhere, made records included, are
        // seen.
        declareExtensions();
    }

    // The tree must not be empty, and its first record is taken to be the header.
    void convertHeaderOnly(const Gedcom7Date& today) { convertHeader(tree_.records.front(), today); }

private:
    // GEDCOM 7 xrefs are capitals, figures and "_": others get such a
    // name, and every pointer to them follows.
    void renameXrefs() {
        std::map<std::string, std::string> renamed;
        std::set<std::string> taken;
        // The set also holds the empty xrefs of records without one; that is harmless, since no
        // new name is empty.
        for (const GedcomNode& record : tree_.records) taken.insert(record.xref);
        for (GedcomNode& record : tree_.records) {
            // Xrefs shorter than three characters are left as they are.
            if (record.xref.size() < 3) continue;
            std::string name = "@" + validTag(record.xref.substr(1, record.xref.size() - 2)) + "@";
            // A valid name is kept, except "@VOID@", which 7 reserves for a pointer to nothing.
            if (name == record.xref && name != "@VOID@") continue;
            std::string unique = name;
            // A clash adds "_2", "_3" and so on before the closing "@": "@i-1@" becomes "@I_1@",
            // or "@I_1_2@" if that is taken.
            for (int n = 2; taken.contains(unique) || unique == "@VOID@"; ++n) {
                unique = name.substr(0, name.size() - 1) + "_" + std::to_string(n) + "@";
            }
            taken.insert(unique);
            renamed[record.xref] = unique;
            record.xref = unique;
        }
        if (renamed.empty()) return;
        // Every line under every record is visited, but a payload is rewritten only when it is a
        // pointer and matches an old xref.
        const auto visit = [&](const auto& self, GedcomNode& line) -> void {
            if (const auto found = renamed.find(line.value); found != renamed.end() && line.isPointer()) {
                line.value = found->second;
            }
            for (GedcomNode& under : line.children) self(self, under);
        };
        for (GedcomNode& record : tree_.records) {
            for (GedcomNode& line : record.children) visit(visit, line);
        }
    }

    void convertHeader(GedcomNode& head, const Gedcom7Date& today) {
        bool gedcSeen = false;
        // These header lines have no GEDCOM 7 counterpart and are removed before the rest is
        // converted.
        std::erase_if(head.children, [](const GedcomNode& line) {
            return line.tag == "CHAR" || line.tag == "FILE" || line.tag == "SUBN" || line.tag == "FORM";
        });
        for (GedcomNode& line : head.children) {
            // Each GEDC's children are replaced by a single VERS 7.0, and every GEDC after the
            // first is marked with an empty tag for removal below.
            if (line.tag == "GEDC") {
                line.children.clear();
                line.children.push_back(node("VERS", "7.0"));
                if (gedcSeen) {
                    line.tag.clear();  // one GEDC, the program's or the file's
                    continue;
                }
                gedcSeen = true;
            } else if (line.tag == "SOUR") {
                for (GedcomNode& part : line.children) {
                    if (part.tag != "NAME") continue;
                    std::vector<GedcomNode> moved;
                    std::erase_if(part.children, [&](GedcomNode& under) {
                        if (under.tag != "ADDR") return false;
                        moved.push_back(std::move(under));
                        return true;
                    });
                    if (!moved.empty()) {
                        GedcomNode corp = node("CORP", "Gorvane Software");
                        corp.children = std::move(moved);
                        line.children.push_back(std::move(corp));
                    }
                    break;
                }
            } else if (line.tag == "DATE") {
                // A header date that does not fit GEDCOM 7, or that has no space (a bare year), is
                // replaced by today's date and loses its TIME and other children. Day 5 and month
                // 3 give "5 MAR" and then the year, and a month outside 1 to 12 is clamped.
                if (!isGedcom7Date(upper(line.value)) || line.value.find(' ') == std::string::npos) {
                    char buffer[32];
                    std::snprintf(buffer, sizeof buffer, "%d %s %d", today.day, kMonths[static_cast<std::size_t>(
                                                                                    std::clamp(today.month, 1, 12) - 1)],
                                  today.year);
                    line.value = buffer;
                    line.children.clear();
                } else {
                    line.value = upper(line.value);
                }
                // The header date skips convertStructure, so it is neither converted as an event
                // date nor renamed.
                continue;
            }
            // Header children are converted with "HEAD" as their parent, which keeps the header's
            // SOUR and FILE out of the citation and URI rewrites.
            convertStructure(line, "HEAD");
        }
        std::erase_if(head.children, [](const GedcomNode& line) { return line.tag.empty(); });
        // GEDC first, as 7 asks.
        std::stable_partition(head.children.begin(), head.children.end(),
                              [](const GedcomNode& line) { return line.tag == "GEDC"; });
    }

    // CONC lines are joined first so that payload and date rewrites see whole texts. Children are
    // converted with the record's original tag as their parent, and the record itself is renamed
    // only at the end.
    void convertRecord(GedcomNode& record) {
        joinConc(record);
        if (!payloadsAsRead_) convertPayload(record);
        // Only people get their address lines moved into a residence.
        if (record.tag == "INDI") moveAddressToResidence(record);
        // Submitter and repository records keep their address but get its phone, email, fax and
        // web lines as siblings.
        if (record.tag == "SUBM" || record.tag == "REPO") {
            liftPhones(record);
            // The header form's empty address and phone are no payloads in 7.
            std::erase_if(record.children, [](const GedcomNode& line) {
                return (line.tag == "ADDR" || line.tag == "PHON") && line.value.empty() && line.children.empty();
            });
        }
        for (GedcomNode& line : record.children) convertStructure(line, record.tag);
        renameTag(record);
    }

    // A tag 7 does not define becomes an extension tag.
    static void renameTag(GedcomNode& line) {
        // A tag GEDCOM 7 defines is kept; the check is case-sensitive, so "Note" becomes "_NOTE".
        // An empty tag ends up as "_X".
        if (isGedcom7Tag(line.tag)) return;
        std::string tag = validTag(line.tag);
        if (!tag.starts_with('_')) tag.insert(0, "_");
        if (tag == "_") tag = "_X";
        line.tag = std::move(tag);
    }

    // A person's address and phone belong to a residence in GEDCOM 7.
    static void moveAddressToResidence(GedcomNode& person) {
        // Children NAME, ADDR, SEX, PHON become NAME, RESI, SEX, and the RESI holds ADDR and PHON
        // in their original order.
        std::vector<GedcomNode> moved;
        std::vector<GedcomNode> kept;
        std::size_t at = 0;  // where the first of them was
        for (GedcomNode& line : person.children) {
            if (line.tag == "ADDR" || line.tag == "PHON" || line.tag == "EMAIL" || line.tag == "FAX" ||
                line.tag == "WWW") {
                if (moved.empty()) at = kept.size();
                moved.push_back(std::move(line));
            } else {
                kept.push_back(std::move(line));
            }
        }
        person.children = std::move(kept);
        if (moved.empty()) return;
        GedcomNode residence = node("RESI");
        residence.children = std::move(moved);
        liftPhones(residence);
        // The residence goes where the first moved line stood.
        person.children.insert(person.children.begin() + static_cast<std::ptrdiff_t>(at), std::move(residence));
    }

    // "n ADDR ... / n+1 PHON": the phone is the address's sibling.
    static void liftPhones(GedcomNode& owner) {
        // Phone-like lines under any ADDR are appended at the owner's end, after its existing
        // children.
        std::vector<GedcomNode> lifted;
        for (GedcomNode& line : owner.children) {
            if (line.tag != "ADDR") continue;
            std::erase_if(line.children, [&](GedcomNode& under) {
                if (under.tag != "PHON" && under.tag != "EMAIL" && under.tag != "FAX" && under.tag != "WWW") return false;
                lifted.push_back(std::move(under));
                return true;
            });
        }
        for (GedcomNode& phone : lifted) owner.children.push_back(std::move(phone));
    }

    // The tag branches are exclusive and the first match wins. The steps after them (event
    // payloads, ASSO targets, payloads, dangling pointers, renaming) apply to every line. The
    // children are converted last, with this line's final tag as their parent.
    void convertStructure(GedcomNode& line, std::string_view parent) {
        joinConc(line);
        if (line.tag == "DATE" && payloadsAsRead_ && isGedcom7Date(line.value)) {
            // A date of a file read as GEDCOM 7 is one already (some files
            // that say 7 are not, and their dates are converted).
        } else if (line.tag == "DATE" && parent != "CHAN" && parent != "CREA") {
            convertDate(line);
        } else if (line.tag == "DATE") {
            line.value = upper(line.value);
        } else if (line.tag == "AGE" && !payloadsAsRead_) {
            convertAge(line);
        } else if (line.tag == "NOTE" && line.isPointer()) {
            line.tag = "SNOTE";
        } else if ((line.tag == "SOUR" && parent != "HEAD") || line.tag == "REPO") {
            if (!line.isPointer()) citeVoid(line);
        } else if (line.tag == "OBJE" && !line.isPointer()) {
            makeMediaRecord(line);
        } else if (line.tag == "ALIA" && !line.isPointer()) {
            line.tag = "NAME";
            line.children.insert(line.children.begin(), node("TYPE", "AKA"));
        } else if (line.tag == "ROMN" || line.tag == "FONE") {
            const bool romanised = line.tag == "ROMN";
            line.tag = "TRAN";
            for (GedcomNode& under : line.children) {
                if (under.tag == "TYPE") under.tag = romanised ? "_ROMN_TYPE" : "_FONE_TYPE";
            }
            line.children.insert(line.children.begin(), node("LANG", romanised ? "und-Latn" : "und-fonipa"));
        } else if (line.tag == "AFN" || line.tag == "RFN" || line.tag == "RIN") {
            GedcomNode type = node("TYPE", "https://gedcom.io/terms/v7/" + line.tag);
            line.tag = "EXID";
            line.children.insert(line.children.begin(), std::move(type));
        } else if (line.tag == "_UID") {
            line.tag = "UID";
        } else if (line.tag == "FILE" && parent != "HEAD") {
            line.value = fileUri(line.value);
        } else if (line.tag == "FORM" && (parent == "FILE" || parent == "OBJE")) {
            line.value = mediaType(line.value);
            for (GedcomNode& under : line.children) {
                if (under.tag == "TYPE") under.tag = "MEDI";
            }
        } else if (line.tag == "RELA" && parent == "ASSO") {
            // A role 7 names keeps the word as its phrase unless they agree.
            static const std::map<std::string, std::string, std::less<>> roles{
                {"CHILD", "CHIL"}, {"CLERGY", "CLERGY"}, {"FATHER", "FATH"}, {"FRIEND", "FRIEND"},
                {"GODPARENT", "GODP"}, {"GODFATHER", "GODP"}, {"GODMOTHER", "GODP"}, {"HUSBAND", "HUSB"},
                {"MOTHER", "MOTH"}, {"MULTIPLE", "MULTIPLE"}, {"NEIGHBOR", "NGHBR"}, {"NEIGHBOUR", "NGHBR"},
                {"OFFICIATOR", "OFFICIATOR"}, {"PARENT", "PARENT"}, {"SPOUSE", "SPOU"}, {"WIFE", "WIFE"},
                {"WITNESS", "WITN"}};
            line.tag = "ROLE";
            const auto role = roles.find(upper(line.value));
            // The word is kept as a PHRASE unless it is the 7 code itself. "Godfather" gives GODP
            // with PHRASE "Godfather", "Wife" gives WIFE alone, and an unknown "cousin" gives
            // OTHER with PHRASE "cousin".
            if (role == roles.end() || role->second != upper(line.value)) {
                line.children.insert(line.children.begin(), node("PHRASE", line.value));
            }
            line.value = role == roles.end() ? std::string("OTHER") : role->second;
        } else if (line.tag == "SEX") {
            const std::string sex = upper(line.value);
            // Anything other than M, F or X becomes U.
            line.value = sex == "M" || sex == "F" || sex == "X" ? sex : "U";
        } else if (line.tag == "LANG") {
            line.value = languageTag(line.value);
        }
        // "1 DEAT died young" becomes DEAT with an empty payload and a first NOTE "died young".
        // "Y" is kept, and a blank payload is emptied.
        if (isYesEvent(line.tag) && (parent == "INDI" || parent == "FAM")) {
            // 7 allows only "Y": other words go to a note of the event.
            std::string text = line.value;
            while (!text.empty() && text.back() == ' ') text.pop_back();
            while (!text.empty() && text.front() == ' ') text.erase(text.begin());
            if (!text.empty() && text != "Y") line.children.insert(line.children.begin(), node("NOTE", text));
            line.value = text == "Y" ? text : std::string();
        }
        // The target's record tag must be INDI. An xref not seen at all has no tag, so such an
        // ASSO becomes "_ASSO" as well.
        if (line.tag == "ASSO" && line.isPointer() && line.value != "@VOID@" && kinds_[line.value] != "INDI") {
            line.tag = "_ASSO";  // 7 links people only to people
        }
        // DATE and AGE payloads were rewritten above, so they skip the "@" rule.
        if (line.tag != "DATE" && line.tag != "AGE" && !payloadsAsRead_) convertPayload(line);
        // A pointer to an xref that no record carries becomes @VOID@. Media records made in this
        // run are added to xrefs_ first, so their pointers survive.
        if (line.isPointer() && line.value != "@VOID@" && !xrefs_.contains(line.value) && !payloadsAsRead_) {
            line.value = "@VOID@";
        }
        renameTag(line);
        const std::string tag = line.tag;
        for (GedcomNode& under : line.children) convertStructure(under, tag);
    }

    // English language names map to their codes. Any other single word is kept as if it were a
    // language tag, and empty or multi-word names give "und".
    static std::string languageTag(std::string_view name) {
        static const std::map<std::string, std::string, std::less<>> tags{
            {"ENGLISH", "en"}, {"GERMAN", "de"},  {"FRENCH", "fr"}, {"SPANISH", "es"}, {"DUTCH", "nl"},
            {"ITALIAN", "it"}, {"HEBREW", "he"},  {"YIDDISH", "yi"}, {"POLISH", "pl"}, {"SWEDISH", "sv"},
            {"DANISH", "da"},  {"NORWEGIAN", "no"}, {"RUSSIAN", "ru"}, {"PORTUGUESE", "pt"}, {"FINNISH", "fi"}};
        const auto found = tags.find(upper(name));
        if (found != tags.end()) return found->second;
        return name.find(' ') == std::string_view::npos && !name.empty() ? std::string(name) : std::string("und");
    }

    // A citation without a source record: @VOID@ with its text as a note.
    static void citeVoid(GedcomNode& citation) {
        // The citation's text and its CONT lines become a NOTE, TEXT lines go into a new DATA, and
        // other children keep their order between them. "1 SOUR Parish book / 2 PAGE 12" gives "1
        // SOUR @VOID@ / 2 PAGE 12 / 2 NOTE Parish book".
        GedcomNode note = node("NOTE", citation.value);
        std::vector<GedcomNode> rest;
        std::vector<GedcomNode> texts;
        for (GedcomNode& under : citation.children) {
            if (under.tag == "CONT") {
                note.children.push_back(std::move(under));
            } else if (under.tag == "TEXT") {
                texts.push_back(std::move(under));
            } else {
                rest.push_back(std::move(under));
            }
        }
        citation.value = "@VOID@";
        citation.children.clear();
        if (!texts.empty()) {
            GedcomNode data = node("DATA");
            data.children = std::move(texts);
            citation.children.push_back(std::move(data));
        }
        for (GedcomNode& under : rest) citation.children.push_back(std::move(under));
        // Without text or CONT lines, no empty NOTE is added.
        if (!note.value.empty() || !note.children.empty()) citation.children.push_back(std::move(note));
    }

    // GEDCOM 7 media are records: an embedded one becomes one.
    void makeMediaRecord(GedcomNode& media) {
        // Xrefs "@M1@", "@M2@" and so on are tried, skipping any that are taken. The counter runs
        // on across the whole conversion.
        std::string xref;
        do {
            xref = "@M" + std::to_string(++madeCount_) + "@";
        } while (xrefs_.contains(xref));
        // The new xref must be known before convertStructure reaches its pointer check, or the new
        // link would become @VOID@.
        xrefs_.insert(xref);
        GedcomNode record = node("OBJE");
        record.xref = xref;
        // 5.5 put FORM beside FILE; 7 puts it under.
        std::vector<GedcomNode> forms;
        // FORM lines are handed out in order, one to each FILE that has none. A FORM left over
        // once the FILEs run out is dropped.
        for (GedcomNode& under : media.children) {
            if (under.tag == "FORM") forms.push_back(std::move(under));
        }
        // Lines with an empty tag are dropped along with the FORMs.
        std::erase_if(media.children, [](const GedcomNode& under) { return under.tag == "FORM" || under.tag.empty(); });
        for (GedcomNode& under : media.children) {
            if (under.tag == "FILE" && under.child("FORM") == nullptr && !forms.empty()) {
                under.children.push_back(std::move(forms.front()));
                forms.erase(forms.begin());
            }
        }
        record.children = std::move(media.children);
        media.children.clear();
        media.value = xref;
        // The new record goes through the full record conversion, so its FILE becomes a URI and
        // its FORM a media type. The embedded OBJE is left as a pointer with no children.
        convertRecord(record);
        madeRecords_.push_back(std::move(record));
    }

    void collectExtensions(const GedcomNode& line, std::set<std::string>& tags) const {
        if (line.tag.starts_with('_')) tags.insert(line.tag);
        for (const GedcomNode& under : line.children) collectExtensions(under, tags);
    }

    // Every tag beginning with "_" anywhere in the tree, the header included, is declared once as
    // a SCHMA TAG with its URI. Nothing is declared without a HEAD first in the tree.
    void declareExtensions() {
        std::set<std::string> tags;
        for (const GedcomNode& record : tree_.records) collectExtensions(record, tags);
        if (tags.empty() || tree_.records.empty() || tree_.records.front().tag != "HEAD") return;
        std::vector<GedcomNode>& head = tree_.records.front().children;
        auto schema = std::find_if(head.begin(), head.end(), [](const GedcomNode& line) { return line.tag == "SCHMA"; });
        // A new SCHMA goes second, after the GEDC that convertHeader moved to the front.
        if (schema == head.end()) schema = head.insert(head.begin() + (head.empty() ? 0 : 1), node("SCHMA"));
        // A TAG already declared is matched on the first word of its payload and is not added
        // again.
        for (const GedcomNode& declared : schema->children) tags.erase(declared.value.substr(0, declared.value.find(' ')));
        for (const std::string& tag : tags) schema->children.push_back(node("TAG", tag + " " + extensionUri(tag)));
        // A SCHMA left with no children is removed.
        if (schema->children.empty()) head.erase(schema);
    }

    GedcomTree& tree_;
    // Set: payloads, ages and pointers are taken to follow 7's rules already and are not
    // rewritten.
    bool payloadsAsRead_ = false;
    // Every record xref after renaming, plus those of media records made in this run.
    std::set<std::string> xrefs_;
    std::map<std::string, std::string> kinds_;  // record tag by xref
    // Media records made from embedded OBJE lines, added to the tree at the end of run.
    std::vector<GedcomNode> madeRecords_;
    int madeCount_ = 0;
};

}  // namespace

// An empty value counts as a date. FROM may stand alone or have a TO, BET needs AND, and every
// word must be used: "BET 1900 AND 1910" passes, "FROM 1900 TO" fails, and "INT 1900" fails, since
// convertDate removes INT before calling.
bool isGedcom7Date(std::string_view value) {
    const std::vector<std::string> w = words(value);
    if (w.empty()) return true;
    std::size_t at = 0;
    if (w[0] == "FROM") {
        at = 1;
        if (!readDate(w, at)) return false;
        if (at < w.size() && w[at] == "TO") {
            ++at;
            if (!readDate(w, at)) return false;
        }
    } else if (w[0] == "TO" || w[0] == "AFT" || w[0] == "BEF" || w[0] == "ABT" || w[0] == "CAL" || w[0] == "EST") {
        // TO, AFT, BEF, ABT, CAL and EST each take exactly one date.
        at = 1;
        if (!readDate(w, at)) return false;
    } else if (w[0] == "BET") {
        at = 1;
        if (!readDate(w, at) || at >= w.size() || w[at] != "AND") return false;
        ++at;
        if (!readDate(w, at)) return false;
    } else if (!readDate(w, at)) {
        return false;
    }
    // Leftover words, such as a phrase in parentheses, make the value fail.
    return at == w.size();
}

// An optional "<" or ">" word comes first, then at least one number with one unit, in the order y,
// m, w, d and each used at most once. "10y 3d" passes, while "3d 10y", "y" and "10" fail.
bool isGedcom7Age(std::string_view value) {
    std::vector<std::string> w = words(value);
    if (w.empty()) return true;
    std::size_t at = 0;
    if (w[0] == "<" || w[0] == ">") at = 1;
    if (at >= w.size()) return false;
    const std::string units = "ymwd";
    std::size_t lastUnit = 0;
    for (; at < w.size(); ++at) {
        const std::string& part = w[at];
        if (part.size() < 2 || !allDigits(std::string_view(part).substr(0, part.size() - 1))) return false;
        const std::size_t unit = units.find(part.back());
        // lastUnit holds one more than the last unit's position, so a repeated or earlier unit
        // fails the check.
        if (unit == std::string::npos || unit + 1 <= lastUnit) return false;
        lastUnit = unit + 1;
    }
    return true;
}

std::string fileUri(std::string_view path) {
    // Text that already has a scheme is returned unchanged.
    if (path.find("://") != std::string_view::npos || path.starts_with("file:")) return std::string(path);
    std::string slashed(path);
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    std::string prefix;
    if (slashed.size() >= 2 && slashed[1] == ':' && std::isalpha(static_cast<unsigned char>(slashed[0]))) {
        prefix = "file:///";
    } else if (slashed.starts_with("//")) {
        prefix = "file:";
    } else if (slashed.starts_with('/')) {
        prefix = "file://";
    }
    std::string out = prefix;
    for (std::size_t i = 0; i < slashed.size(); ++i) {
        const char c = slashed[i];
        const auto u = static_cast<unsigned char>(c);
        // An escape already made stays as it is.
        if (c == '%' && i + 2 < slashed.size() && std::isxdigit(static_cast<unsigned char>(slashed[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(slashed[i + 2]))) {
            // A "%" already followed by two hex digits is copied without escaping.
            out += c;
            continue;
        }
        // Letters, digits and the listed marks are copied; every other byte, including each byte
        // of a non-ASCII character, becomes "%" and two uppercase hex digits.
        const bool plain = std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/' || c == ':' ||
                           c == '!' || c == '$' || c == '&' || c == '\'' || c == '(' || c == ')' || c == '*' ||
                           c == '+' || c == ',' || c == ';' || c == '=' || c == '@';
        if (plain && u < 0x80) {
            out += c;
        } else {
            char buffer[4];
            std::snprintf(buffer, sizeof buffer, "%%%02X", u);
            out += buffer;
        }
    }
    return out;
}

// The tag is appended to a fixed prefix, which gives each extension tag its own URI.
std::string extensionUri(std::string_view tag) { return "https://gorvane.invalid/terms/" + std::string(tag); }

void convertToGedcom7(GedcomTree& tree, const Gedcom7Date& today, bool payloadsAsRead) {
    // Set payloadsAsRead when the tree's lines already follow GEDCOM 7's payload rules.
    Converter(tree, payloadsAsRead).run(today);
}

// The text comes back unchanged unless its first record is a HEAD that says 7.
std::string keepGedcom7(std::string text, const Gedcom7Date& today) {
    GedcomTree tree = parseGedcomTree(text);
    if (tree.records.empty() || !saysGedcom7(tree.records.front())) return text;
    // Only the header is the program's: the records are written as read.
    GedcomTree header;
    // Only the header is converted, by a Converter working on a one-record tree. The other records
    // are parsed and written again but not converted.
    header.records.push_back(std::move(tree.records.front()));
    Converter(header, true).convertHeaderOnly(today);
    tree.records.front() = std::move(header.records.front());
    return writeGedcomTree(tree);
}

// The set of standard tags GEDCOM 7 defines. Matching is exact and case-sensitive.
bool isGedcom7Tag(std::string_view tag) {
    static const std::set<std::string, std::less<>> tags{
        "ABBR", "ADDR", "ADOP", "ADR1", "ADR2", "ADR3", "AGE",  "AGNC", "ALIA", "ANCI", "ANUL", "ASSO", "AUTH", "BAPL",
        "BAPM", "BARM", "BASM", "BIRT", "BLES", "BURI", "CALN", "CAST", "CAUS", "CENS", "CHAN", "CHIL", "CHR",
        "CHRA", "CITY", "CONF", "CONL", "CONT", "COPR", "CORP", "CREA", "CREM", "CROP", "CTRY", "DATA", "DATE",
        "DEAT", "DESI", "DEST", "DIV",  "DIVF", "DSCR", "EDUC", "EMAIL", "EMIG", "ENDL", "ENGA", "EVEN", "EXID",
        "FACT", "FAM",  "FAMC", "FAMS", "FAX",  "FCOM", "FILE", "FORM", "GEDC", "GIVN", "GRAD", "HEAD", "HEIGHT",
        "HUSB", "IDNO", "IMMI", "INDI", "INIL", "LANG", "LATI", "LEFT", "LONG", "MAP",  "MARB", "MARC", "MARL",
        "MARR", "MARS", "MEDI", "MIME", "NAME", "NATI", "NATU", "NCHI", "NICK", "NMR",  "NO",   "NOTE", "NPFX",
        "NSFX", "OBJE", "OCCU", "ORDN", "PAGE", "PEDI", "PHON", "PHRASE", "PLAC", "POST", "PROB", "PROP", "PUBL",
        "QUAY", "REFN", "RELI", "REPO", "RESN", "RESI", "RETI", "ROLE", "SCHMA", "SDATE", "SEX", "SLGC", "SLGS",
        "SNOTE", "SOUR", "SPFX", "SSN",  "STAE", "STAT", "SUBM", "SURN", "TAG",  "TEMP", "TEXT", "TIME", "TITL",
        "TOP",  "TRAN", "TRLR", "TYPE", "UID",  "VERS", "WIDTH", "WIFE", "WILL", "WWW"};
    return tags.contains(tag);
}

}  // namespace gorvane
