/*
 * Builds the text lines of the person lists (ID order, alphabetic and root) one person at a time,
 * reads an ID back out of a clicked line, and sorts lines. Widths are counted in UTF-8 characters
 * by skipping continuation bytes. Lines use fixed character columns, so idFromAlphabeticLine and
 * birthDateKey find their fields by character offset and must stay in step with alphabeticLine.
 * personOrBlank lets every builder accept an ID that is out of range.
 */
#include "listings/list_lines.h"

#include <algorithm>

#include "database/text.h"
#include "files/dates/gedcom_date.h"

namespace gorvane {

namespace {

// Lists walk 1..maxindividual; an ID beyond the table (a family pointing at a
// person the file never defined) reads as an empty slot.
const Individual& personOrBlank(const Database& db, int id) {
    // One shared, default-constructed person stands in for every missing slot.
    static const Individual blank;
    // IDs of 0 or below are blank too. The upper bound is the table size, not maxindividual.
    if (id <= 0 || id >= static_cast<int>(db.individuals.size())) return blank;
    return db.person(id);
}

// Continuation bytes have the form 10xxxxxx. Skipping them makes each count a count of characters.
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The text after its first `chars` characters.
std::string_view afterChars(std::string_view text, std::size_t chars) {
    // Counts lead bytes and cuts at the lead byte of the character at index `chars`. For example,
    // "héllo" with chars 2 gives "llo". A text with no more than `chars` characters gives an empty
    // view.
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isContinuation(static_cast<unsigned char>(text[i]))) continue;
        if (seen == chars) return text.substr(i);
        ++seen;
    }
    return {};
}

// The value of the leading digits after any blanks; 0 when there are none.
// Saturates well above the largest ID so that long digit runs cannot overflow.
int leadingNumber(std::string_view text) {
    text = trimLeft(text);
    constexpr int kCeiling = 1000000;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        // "  42abc" gives 42. Each digit is capped at the ceiling, so value * 10 never exceeds
        // 10000009.
        value = std::min(kCeiling, value * 10 + (c - '0'));
    }
    return value;
}

std::string rootEntry(const Database& db, int id) {
    const Individual& p = personOrBlank(db, id);
    std::string entry(trim(p.surname));
    entry += ", ";
    entry += trim(p.forenames);
    // For example "Smith, John [12]". A blank slot still gives ", [12]".
    entry += " [" + std::to_string(id) + "]";
    return entry;
}

bool hasRootName(const Database& db, int id) {
    const Individual& p = personOrBlank(db, id);
    // Needs more than one character in total, so a lone initial is not a name here.
    return charCount(trim(p.surname)) + charCount(trim(p.forenames)) > 1;
}

unsigned char folded(char c) {
    const auto u = static_cast<unsigned char>(c);
    // Only ASCII letters are folded. Other bytes, including UTF-8 bytes, compare by their raw
    // value.
    return (u >= 'A' && u <= 'Z') ? static_cast<unsigned char>(u - 'A' + 'a') : u;
}

}  // namespace

std::string padToWidth(std::string_view text, std::size_t width) {
    // Cuts first and then pads, so the result is exactly `width` characters either way.
    std::string out = cutToWidth(text, width);
    const std::size_t chars = charCount(out);
    if (chars < width) out.append(width - chars, ' ');
    return out;
}

std::string idOrderTagMark(int16_t tagflags) {
    // Only the two tag bits are looked at; any other bits in tagflags are ignored.
    switch (tagflags & (kTagHighlight | kTagHideDescendants)) {
        case kTagHighlight: return " **** ";
        case kTagHighlight | kTagHideDescendants: return " ****> ";
        case kTagHideDescendants: return " > ";
        default: return {};
    }
}

std::string idOrderLine(const Database& db, int id) {
    const Individual& p = personOrBlank(db, id);
    // No field starts with a blank: a name without forenames is the surname alone.
    std::string name(trim(p.forenames));
    const std::string_view surname = trim(p.surname);
    if (!name.empty() && !surname.empty()) name += ' ';
    name += surname;
    // John Smith with ID 12 and only the highlight bit set gives "12 John Smith **** ".
    return std::to_string(id) + " " + cutToWidth(name, kIdOrderNameWidth) + idOrderTagMark(p.tagflags);
}

std::string alphabeticNameField(const Individual& person, std::size_t width) {
    std::string name(trim(person.surname));
    const std::string_view forenames = trim(person.forenames);
    if (!name.empty() && !forenames.empty()) name += ' ';
    name += forenames;
    const std::string field = padToWidth(name, width);
    // The 6-character marks replace the last 6 characters of the padded field and " >" replaces
    // the last 2, so a field of at least 6 keeps exactly `width` characters.
    const std::size_t mark = width >= 6 ? width - 6 : 0;
    switch (person.tagflags & (kTagHighlight | kTagHideDescendants)) {
        case kTagHighlight: return cutToWidth(field, mark) + " **** ";
        case kTagHighlight | kTagHideDescendants: return cutToWidth(field, mark) + " ****>";
        case kTagHideDescendants: return cutToWidth(field, width >= 2 ? width - 2 : 0) + " >";
        default: return field;
    }
}

std::string alphabeticDateField(const Individual& person) {
    std::string date;
    // A birth date takes precedence; a death date is shown only when there is no birth date.
    if (datePresent(person.birthdate)) {
        date = "b " + shownDate(person.birthdate);
    } else if (datePresent(person.deathdate)) {
        date = "d " + shownDate(person.deathdate);
    }
    return padToWidth(date, kAlphabeticDateWidth);
}

std::string alphabeticLine(const Database& db, int id) {
    const Individual& p = personOrBlank(db, id);
    // The name, a space, the date and a space take 20 + 1 + 13 + 1 = 35 characters, so the ID
    // starts at character 36 (kAlphabeticIdColumn). Changing either width moves the ID away from
    // where the readers look for it.
    return alphabeticNameField(p) + " " + alphabeticDateField(p) + " " +
           padToWidth(std::to_string(id), kAlphabeticIdWidth);
}

std::optional<std::string> rootLine(const Database& db, int f) {
    if (f <= 0 || f >= static_cast<int>(db.families.size())) return std::nullopt;
    const Family& family = db.family(f);
    const int husband = family.husband();
    const int wife = family.wife();
    const int husbandParents = husband != 0 ? personOrBlank(db, husband).parentfamily : 0;
    const int wifeParents = wife != 0 ? personOrBlank(db, wife).parentfamily : 0;
    // A root family has children and neither partner has a parent family.
    if (husbandParents != 0 || wifeParents != 0 || family.childcount <= 0) return std::nullopt;

    if (husband != 0 && wife != 0) {
        const bool husbandNamed = hasRootName(db, husband);
        const bool wifeNamed = hasRootName(db, wife);
        // When both partners are present: both are listed if both have names, otherwise the wife
        // if only she is named, otherwise the husband even when he is unnamed.
        if (husbandNamed && wifeNamed) return rootEntry(db, husband) + " and " + rootEntry(db, wife);
        if (wifeNamed) return rootEntry(db, wife);
        return rootEntry(db, husband);
    }
    if (husband != 0) return rootEntry(db, husband);
    // Children without either partner: there is nobody to list (slot 0 is
    // never a person).
    if (wife == 0) return std::nullopt;
    return rootEntry(db, wife);
}

int idFromIdOrderLine(std::string_view line) { return leadingNumber(line); }

// Skips the first 35 characters and reads the number that starts at character 36.
int idFromAlphabeticLine(std::string_view line) { return leadingNumber(afterChars(line, kAlphabeticIdColumn - 1)); }

int idAfterBracket(std::string_view line) {
    const std::size_t bracket = line.find('[');
    if (bracket == std::string_view::npos) return 0;
    // On a two-person root line this reads the first bracket, which is the first person listed.
    return leadingNumber(line.substr(bracket + 1));
}

bool listControlLess(std::string_view a, std::string_view b) {
    // Compares byte by byte after folding. A line that is a prefix of another sorts first.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return folded(x) < folded(y); });
}

void sortLikeListControl(std::vector<std::string>& lines) {
    std::stable_sort(lines.begin(), lines.end(),
                     [](const std::string& a, const std::string& b) { return listControlLess(a, b); });
}

namespace {

// A birth date as a number that sorts as the date does: year, month and
// day, each 0 when not given. Lines without a birth date sort after.
long birthDateKey(std::string_view line) {
    constexpr long kNoDate = 100000000;
    // Skips the 20-character name field and its space, so the date field starts here.
    const std::string_view field = afterChars(line, kAlphabeticNameWidth + 1);
    if (field.substr(0, 2) != "b ") return kNoDate;
    static constexpr std::string_view kMonths = "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";
    int day = 0;
    int month = 0;
    int year = 0;
    std::size_t at = 2;
    // Only the 2-character prefix and the 13-character date field are scanned, so the ID digits
    // after them are never read as a date.
    const std::size_t end = std::min<std::size_t>(field.size(), 2 + kAlphabeticDateWidth);
    while (at < end) {
        if (field[at] >= '0' && field[at] <= '9') {
            int value = 0;
            std::size_t digits = 0;
            while (at < end && field[at] >= '0' && field[at] <= '9') {
                value = value * 10 + (field[at] - '0');
                ++at;
                ++digits;
            }
            // A run of three or more digits is the year. A shorter run is the day, but only if
            // nothing has been read yet. So "b 3 MAR 1856" gives 18560303 and "b MAR 1856" gives
            // 18560300, which sorts before every dated day of that month.
            if (digits >= 3) {
                year = value;
            } else if (day == 0 && month == 0 && year == 0) {
                day = value;
            }
        } else if (field[at] != ' ') {
            std::string word;
            while (at < end && field[at] != ' ' && !(field[at] >= '0' && field[at] <= '9')) {
                // Upper-cases a letter by folding it and shifting it back. Non-letters become
                // words that match no month.
                word += static_cast<char>(folded(field[at]) - 'a' + 'A');
                ++at;
            }
            if (word.size() == 3) {
                // The found % 3 check accepts only a match that starts a month's three letters.
                // "ANF" is found at offset 1 and rejected.
                if (const auto found = kMonths.find(word); found != std::string_view::npos && found % 3 == 0) {
                    month = static_cast<int>(found / 3) + 1;
                }
            }
        } else {
            ++at;
        }
    }
    // Such lines still sort before the lines with no birth date (kNoDate).
    if (year == 0) return kNoDate - 1;  // a birth date without a year: after the dated ones
    return static_cast<long>(year) * 10000 + month * 100 + day;
}

}  // namespace

bool alphabeticLineLess(std::string_view a, std::string_view b) {
    // Cuts 20 characters, then uses the byte length of the cut to take that many bytes of the
    // line, so a multibyte name keeps its whole field.
    const std::string_view nameA = a.substr(0, std::min(a.size(), cutToWidth(a, kAlphabeticNameWidth).size()));
    const std::string_view nameB = b.substr(0, std::min(b.size(), cutToWidth(b, kAlphabeticNameWidth).size()));
    if (listControlLess(nameA, nameB)) return true;
    if (listControlLess(nameB, nameA)) return false;
    const long dateA = birthDateKey(a);
    const long dateB = birthDateKey(b);
    if (dateA != dateB) return dateA < dateB;
    // Falls back to the whole line, so lines that differ only in their ID still get an order.
    return listControlLess(a, b);
}

void sortAlphabeticLines(std::vector<std::string>& lines) {
    std::stable_sort(lines.begin(), lines.end(),
                     [](const std::string& a, const std::string& b) { return alphabeticLineLess(a, b); });
}

}  // namespace gorvane
