/*
 * Reads and writes GEDCOM 5.5.1 dates. The text is trimmed, upper-cased and split into words,
 * keeping a calendar escape whole; a leading keyword sets the modifier, BET and FROM are split at
 * AND and TO, and readPoint turns each side into a DatePoint checked against its calendar's months
 * and day counts. dateText writes a GedcomDate back in either the file's form or the shown form
 * from one switch, so the two differ only in keywords, calendar names and letter case. shownDate
 * and sameDate combine reading with writing or comparing.
 */
#include "files/dates/gedcom_date.h"

#include <array>
#include <vector>

#include "database/text.h"

namespace gorvane {

namespace {

using Months = std::array<std::string_view, 13>;

// The thirteenth slot is empty so no word reads as a Gregorian month 13; the matching loop skips
// empty entries.
constexpr Months kGregorianMonths{"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL",
                                  "AUG", "SEP", "OCT", "NOV", "DEC", ""};
constexpr Months kHebrewMonths{"TSH", "CSH", "KSL", "TVT", "SHV", "ADR", "ADS",
                               "NSN", "IYR", "SVN", "TMZ", "AAV", "ELL"};
constexpr Months kFrenchMonths{"VEND", "BRUM", "FRIM", "NIVO", "PLUV", "VENT", "GERM",
                               "FLOR", "PRAI", "MESS", "THER", "FRUC", "COMP"};

// Julian, Roman and Unknown dates fall to the default and use the Gregorian month words.
const Months& monthsOf(DateCalendar calendar) {
    switch (calendar) {
        case DateCalendar::Hebrew: return kHebrewMonths;
        case DateCalendar::French: return kFrenchMonths;
        default: return kGregorianMonths;
    }
}

struct CalendarName {
    DateCalendar calendar;
    std::string_view escape;  // GEDCOM's escape
    std::string_view word;    // the program's word, in capitals
};

// A point's calendar is read from either the escape or the program's word; Gregorian comes first
// so calendarName's fallback is Gregorian.
constexpr std::array<CalendarName, 6> kCalendars{{
    {DateCalendar::Gregorian, "@#DGREGORIAN@", "GREGORIAN"},
    {DateCalendar::Julian, "@#DJULIAN@", "JULIAN"},
    {DateCalendar::Hebrew, "@#DHEBREW@", "HEBREW"},
    {DateCalendar::French, "@#DFRENCH R@", "FRENCH"},
    {DateCalendar::Roman, "@#DROMAN@", "ROMAN"},
    {DateCalendar::Unknown, "@#DUNKNOWN@", "UNKNOWN"},
}};

const CalendarName& calendarName(DateCalendar calendar) {
    for (const CalendarName& c : kCalendars) {
        if (c.calendar == calendar) return c;
    }
    return kCalendars[0];
}

std::string lowered(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

bool allDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

int number(std::string_view s) {
    int n = 0;
    for (char c : s) n = n * 10 + (c - '0');
    return n;
}

// Julian years are leap every fourth year, so 1900 is leap there but not in the Gregorian rule
// used for the other calendars.
bool leapYear(DateCalendar calendar, int year) {
    if (calendar == DateCalendar::Julian) return year % 4 == 0;
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysIn(DateCalendar calendar, int month, int year) {
    // Hebrew and French months all count 30 days here, including the thirteenth.
    if (calendar == DateCalendar::Hebrew || calendar == DateCalendar::French) return 30;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && leapYear(calendar, year)) return 29;
    return kDays[month - 1];
}

// The words of the text in capitals; a calendar escape is one word even
// with its space ("@#DFRENCH R@").
std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> out;
    const std::string up = upper(text);
    std::size_t at = 0;
    while (at < up.size()) {
        while (at < up.size() && (up[at] == ' ' || up[at] == '\t')) ++at;
        if (at >= up.size()) break;
        std::size_t end = at;
        // An escape runs to the next '@', so "@#DFRENCH R@" stays one word; with no closing '@'
        // the whole text gives no words and every caller then rejects it.
        if (up.compare(at, 3, "@#D") == 0) {
            end = up.find('@', at + 3);
            if (end == std::string::npos) return {};
            ++end;
        } else {
            while (end < up.size() && up[end] != ' ' && up[end] != '\t') ++end;
        }
        out.push_back(up.substr(at, end - at));
        at = end;
    }
    return out;
}

using Words = std::vector<std::string>;

// [calendar] [[day] month] year[/yy] [B.C.]
std::optional<DatePoint> readPoint(const Words& w, std::size_t from, std::size_t to) {
    DatePoint p;
    if (from < to) {
        for (const CalendarName& c : kCalendars) {
            if (w[from] == c.escape || w[from] == c.word) {
                p.calendar = c.calendar;
                ++from;
                break;
            }
        }
    }
    if (from < to && (w[to - 1] == "B.C." || w[to - 1] == "BC" || w[to - 1] == "(B.C.)" || w[to - 1] == "BCE")) {
        p.bc = true;
        --to;
    }
    const std::size_t n = to - from;
    // n counts what is left after the calendar and BC words, so "@#DJULIAN@ B.C." alone (n 0)
    // fails.
    if (n < 1 || n > 3) return std::nullopt;
    // The year, perhaps a dual one.
    std::string_view year = w[to - 1];
    if (const std::size_t slash = year.find('/'); slash != std::string_view::npos) {
        const std::string_view dual = year.substr(slash + 1);
        // "1750/51" gives year 1750 and dualYear "51"; a one- or three-digit tail, a BC date or a
        // calendar other than Gregorian or Julian fails.
        if (dual.size() != 2 || !allDigits(dual) || p.bc) return std::nullopt;
        if (p.calendar != DateCalendar::Gregorian && p.calendar != DateCalendar::Julian) return std::nullopt;
        p.dualYear = std::string(dual);
        year = year.substr(0, slash);
    }
    if (!allDigits(year) || year.size() > 4) return std::nullopt;
    p.year = number(year);
    // Year 0 is rejected in every calendar.
    if (p.year == 0) return std::nullopt;
    if (n >= 2) {
        const Months& months = monthsOf(p.calendar);
        for (std::size_t m = 0; m < months.size(); ++m) {
            // The month word must belong to the point's own calendar, so "@#DHEBREW@ 1 JAN 5700"
            // fails.
            if (!months[m].empty() && w[to - 2] == months[m]) p.month = static_cast<int>(m) + 1;
        }
        if (p.month == 0) return std::nullopt;
    }
    if (n == 3) {
        const std::string& day = w[from];
        if (!allDigits(day) || day.size() > 2) return std::nullopt;
        p.day = number(day);
        // "29 FEB 1900" fails as Gregorian but reads as "@#DJULIAN@ 29 FEB 1900".
        if (p.day < 1 || p.day > daysIn(p.calendar, p.month, p.year)) return std::nullopt;
    }
    return p;
}

// Gives std::string::npos when the word is absent, the value the callers test for.
std::size_t find(const Words& w, std::size_t from, std::string_view word) {
    for (std::size_t k = from; k < w.size(); ++k) {
        if (w[k] == word) return k;
    }
    return std::string::npos;
}

// Keywords are matched only against the first word, so "C" makes the shown "c 1850" read back as
// About; a table word met later is read as part of a point and fails there.
struct Keyword {
    std::string_view word;
    DateModifier modifier;
};

// GEDCOM's keywords, the program's shorter ones and the words in full.
constexpr std::array<Keyword, 17> kKeywords{{
    {"ABT", DateModifier::About},       {"C", DateModifier::About},         {"CIRCA", DateModifier::About},
    {"ABOUT", DateModifier::About},     {"CAL", DateModifier::Calculated},  {"EST", DateModifier::Estimated},
    {"BEF", DateModifier::Before},      {"BEFORE", DateModifier::Before},   {"AFT", DateModifier::After},
    {"AFTER", DateModifier::After},     {"BET", DateModifier::Between},     {"BETWEEN", DateModifier::Between},
    {"FROM", DateModifier::From},       {"TO", DateModifier::To},           {"INT", DateModifier::Interpreted},
    {"CALCULATED", DateModifier::Calculated}, {"ESTIMATED", DateModifier::Estimated},
}};

// The shown form keeps the first capital and lowers the rest: "MAR" becomes "Mar", "VEND" becomes
// "Vend".
std::string monthText(const DatePoint& p, bool gedcom) {
    std::string m(monthsOf(p.calendar)[static_cast<std::size_t>(p.month - 1)]);
    if (!gedcom) {
        for (std::size_t k = 1; k < m.size(); ++k) m[k] = static_cast<char>(m[k] - 'A' + 'a');
    }
    return m;
}

std::string pointText(const DatePoint& p, bool gedcom) {
    std::string out;
    // Gregorian points carry no calendar name; others get the escape in the file's form or the
    // capitalised word ("Julian") in the shown form.
    if (p.calendar != DateCalendar::Gregorian) {
        const CalendarName& c = calendarName(p.calendar);
        if (gedcom) {
            out = std::string(c.escape) + " ";
        } else {
            out = std::string(1, c.word[0]) + lowered(c.word.substr(1)) + " ";
        }
    }
    if (p.day > 0) out += std::to_string(p.day) + " ";
    if (p.month > 0) out += monthText(p, gedcom) + " ";
    out += std::to_string(p.year);
    if (!p.dualYear.empty()) out += "/" + p.dualYear;
    if (p.bc) out += gedcom ? " B.C." : " BC";
    return out;
}

// Between and FromTo write the second point; every other modifier ignores it.
std::string dateText(const GedcomDate& d, bool gedcom) {
    const auto word = [gedcom](std::string_view g, std::string_view shown) {
        return std::string(gedcom ? g : shown);
    };
    const std::string first = pointText(d.first, gedcom);
    switch (d.modifier) {
        case DateModifier::Exact: return first;
        case DateModifier::About: return word("ABT ", "c ") + first;
        case DateModifier::Calculated: return word("CAL ", "Cal ") + first;
        case DateModifier::Estimated: return word("EST ", "Est ") + first;
        case DateModifier::Before: return word("BEF ", "Bef ") + first;
        case DateModifier::After: return word("AFT ", "Aft ") + first;
        case DateModifier::Between:
            return word("BET ", "Bet ") + first + word(" AND ", " and ") + pointText(d.second, gedcom);
        case DateModifier::From: return word("FROM ", "From ") + first;
        case DateModifier::To: return word("TO ", "To ") + first;
        case DateModifier::FromTo:
            return word("FROM ", "From ") + first + word(" TO ", " to ") + pointText(d.second, gedcom);
        case DateModifier::Interpreted: return word("INT ", "Int ") + first + " (" + d.phrase + ")";
        case DateModifier::Phrase: return "(" + d.phrase + ")";
    }
    // Reached only for a modifier value outside the enumerators.
    return first;
}

}  // namespace

std::optional<GedcomDate> readGedcomDate(std::string_view input) {
    std::string_view text = trim(input);
    if (text.empty()) return std::nullopt;
    GedcomDate date;
    // A phrase in brackets: alone, or after an interpreted date.
    if (text.back() == ')') {
        const std::size_t open = text.find('(');
        if (open == std::string_view::npos) return std::nullopt;
        date.phrase = std::string(trim(text.substr(open + 1, text.size() - open - 2)));
        // Nothing before the bracket makes a bare phrase date.
        if (open == 0) {
            date.modifier = DateModifier::Phrase;
            return date;
        }
        const Words w = words(text.substr(0, open));
        // Anything before a bracket must be INT and a point; "ABT 1850 (x)" fails.
        if (w.size() < 2 || w[0] != "INT") return std::nullopt;
        const auto point = readPoint(w, 1, w.size());
        if (!point) return std::nullopt;
        date.modifier = DateModifier::Interpreted;
        date.first = *point;
        return date;
    }
    const Words w = words(text);
    if (w.empty()) return std::nullopt;
    std::size_t from = 0;
    for (const Keyword& k : kKeywords) {
        if (w[0] == k.word) {
            date.modifier = k.modifier;
            from = 1;
            break;
        }
    }
    // INT without a bracketed phrase is not a date.
    if (date.modifier == DateModifier::Interpreted) return std::nullopt;  // an interpreted date has its phrase
    std::size_t split = std::string::npos;
    // BET must have AND; FROM with a later TO becomes FromTo, otherwise it stays a one-sided From.
    if (date.modifier == DateModifier::Between) {
        split = find(w, from, "AND");
        if (split == std::string::npos) return std::nullopt;
    } else if (date.modifier == DateModifier::From) {
        split = find(w, from, "TO");
        if (split != std::string::npos) date.modifier = DateModifier::FromTo;
    }
    // "BET AND 1900" fails here: the first point gets no words.
    const auto first = readPoint(w, from, split == std::string::npos ? w.size() : split);
    if (!first) return std::nullopt;
    date.first = *first;
    if (split != std::string::npos) {
        const auto second = readPoint(w, split + 1, w.size());
        if (!second) return std::nullopt;
        date.second = *second;
    }
    return date;
}

std::string gedcomDateText(const GedcomDate& date) { return dateText(date, true); }
std::string shownDateText(const GedcomDate& date) { return dateText(date, false); }

// Unreadable text is returned trimmed but otherwise unchanged.
std::string shownDate(std::string_view stored) {
    const std::string_view text = trim(stored);
    if (text.empty()) return {};
    if (const auto date = readGedcomDate(text)) return shownDateText(*date);
    return std::string(text);
}

bool sameDate(std::string_view a, std::string_view b) {
    // Equal trimmed text counts as the same even when neither reads as a date.
    if (trim(a) == trim(b)) return true;
    const auto x = readGedcomDate(a);
    const auto y = readGedcomDate(b);
    // Both must read as dates and match field by field: "ABT 1850" and "c 1850" match, but phrases
    // compare case-sensitively, so "(Unknown)" and "(unknown)" do not.
    return x && y && *x == *y;
}

}  // namespace gorvane
