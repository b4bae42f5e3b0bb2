/*
 * Reads free-text dates by splitting the text into at most three tokens (numbers and English month
 * words) and matching their pattern against the accepted layouts. Each layout passes year, month
 * and day to make, which rejects a month outside 1..12 or a day the month lacks. readDateDetail
 * does all the reading and readDate keeps only its date. The three formatters each build on the
 * next shorter form, so "2 Mar 1995" is the day plus the month-year form plus the year form.
 */
#include "files/dates/date_reader.h"

#include <array>
#include <vector>

namespace gorvane {

namespace {

// Position plus one is the month number; abbreviations are these names cut to three letters, so
// only full names, three-letter forms and "SEPT" match.
constexpr std::array<std::string_view, 12> kMonthNames{"JANUARY", "FEBRUARY", "MARCH",     "APRIL",
                                                       "MAY",     "JUNE",     "JULY",      "AUGUST",
                                                       "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

// With the three-digit minimum in isYear, "099" has three digits but value 99 and is not a year;
// "100" is the first one taken.
constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
// The comma lets "January 12, 1900" read: it is skipped like a space.
bool isSeparator(char c) { return c == ' ' || c == '\t' || c == '/' || c == '-' || c == ','; }
char upperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// digits keeps the written length, which value loses: "05" and "5" both hold 5, and "0012" is
// neither a year (value below 100) nor a day or month (more than two digits).
struct Token {
    bool numeric = false;
    int value = 0;       // numeric tokens: the number; word tokens: the month 1..12
    std::size_t digits = 0;
};

// The month a word names: the full English name or its first three letters
// ("SEPT" is also taken), in any case; 0 when it names none.
int monthOfWord(std::string_view word) {
    // Upper-casing first lets "jan", "Jan" and "JAN" all match the capital table.
    std::string up;
    for (char c : word) up += upperAscii(c);
    for (std::size_t m = 0; m < kMonthNames.size(); ++m) {
        const std::string_view name = kMonthNames[m];
        if (up == name || up == name.substr(0, 3)) return static_cast<int>(m) + 1;
    }
    return up == "SEPT" ? 9 : 0;
}

// Splits the text into numbers and month words at runs of separators.
// Anything else (another word, a mixed token such as "12th", any other
// character) means the text is not a date.
std::optional<std::vector<Token>> tokenise(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        if (isSeparator(text[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        if (isDigit(text[i])) {
            while (i < text.size() && isDigit(text[i])) ++i;
            // A digit run that runs straight into a letter or other character, as in "12th", makes
            // the whole text fail rather than splitting the token.
            if (i < text.size() && !isSeparator(text[i])) return std::nullopt;
            const std::string_view digits = text.substr(start, i - start);
            // Five or more digits fail here, which also keeps the value within int range.
            if (digits.size() > 4) return std::nullopt;
            int value = 0;
            for (char c : digits) value = value * 10 + (c - '0');
            tokens.push_back({true, value, digits.size()});
        } else if (isLetter(text[i])) {
            while (i < text.size() && isLetter(text[i])) ++i;
            if (i < text.size() && !isSeparator(text[i])) return std::nullopt;
            const int month = monthOfWord(text.substr(start, i - start));
            if (month == 0) return std::nullopt;
            tokens.push_back({false, month, 0});
        } else {
            return std::nullopt;
        }
        // A fourth token fails at once, so no layout needs more than three.
        if (tokens.size() > 3) return std::nullopt;
    }
    return tokens;
}

// Gregorian rule: 1900 is not a leap year, 2000 is.
bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
    static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && isLeapYear(year)) return 29;
    return days[static_cast<std::size_t>(month - 1)];
}

// Years are written with three or four digits; a one- or two-digit number
// is a day or a month, never a year (no century is guessed).
bool isYear(const Token& t) { return t.numeric && t.digits >= 3 && t.value >= kFirstYear && t.value <= kLastYear; }
bool isDayOrMonth(const Token& t) { return t.numeric && t.digits <= 2; }

std::optional<DateReading> make(int year, int month, int day, bool dayGiven) {
    // The month test comes first, so daysInMonth is never reached with a month outside 1..12 and
    // its table index stays in range.
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return std::nullopt;
    return DateReading{CalendarDate{year, month, day}, dayGiven};
}

}  // namespace

std::optional<DateReading> readDateDetail(std::string_view text, DateOrder order) {
    const auto found = tokenise(text);
    if (!found) return std::nullopt;
    const std::vector<Token>& t = *found;

    // "1/1900" gives 1 Jan 1900 with dayGiven false; "13/1900" reaches make with month 13 and
    // fails.
    if (t.size() == 2) {
        // "Jan 1900", "1/1900"
        if (isYear(t[1]) && (!t[0].numeric || isDayOrMonth(t[0]))) return make(t[1].value, t[0].value, 1, false);
        return std::nullopt;
    }
    // A bare year (one token) or text with no tokens ends here with no date.
    if (t.size() != 3) return std::nullopt;

    if (!t[1].numeric && isDayOrMonth(t[0]) && isYear(t[2])) {  // "12 Jan 1900"
        return make(t[2].value, t[1].value, t[0].value, true);
    }
    if (!t[0].numeric && isDayOrMonth(t[1]) && isYear(t[2])) {  // "Jan 12 1900"
        return make(t[2].value, t[0].value, t[1].value, true);
    }
    // Only an all-numeric day and month depend on the order: "12/3/1875" is 12 Mar 1875 day first
    // and 3 Dec 1875 month first. "13/2/1900" month first fails in make and is not retried
    // swapped.
    if (t[0].numeric && t[1].numeric && t[2].numeric) {
        if (isDayOrMonth(t[0]) && isDayOrMonth(t[1]) && isYear(t[2])) {  // "12/1/1900"
            return order == DateOrder::DayFirst ? make(t[2].value, t[1].value, t[0].value, true)
                                                : make(t[2].value, t[0].value, t[1].value, true);
        }
        // Year first needs four digits and ignores the order, always reading year, month, day.
        if (isYear(t[0]) && t[0].digits == 4 && isDayOrMonth(t[1]) && isDayOrMonth(t[2])) {  // "1900-01-12"
            return make(t[0].value, t[1].value, t[2].value, true);
        }
    }
    return std::nullopt;
}

std::optional<CalendarDate> readDate(std::string_view text, DateOrder order) {
    const auto reading = readDateDetail(text, order);
    if (!reading) return std::nullopt;
    return reading->date;
}

std::string_view monthAbbreviation(int month) {
    static constexpr std::array<std::string_view, 12> names{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // A month outside 1..12 gives an empty view, which the format functions then write as-is.
    return month >= 1 && month <= 12 ? names[static_cast<std::size_t>(month - 1)] : std::string_view();
}

// The day is not zero-padded: day 2 gives "2 Mar 1995".
std::string formatDayMonthYear(const CalendarDate& date) {
    return std::to_string(date.day) + " " + formatMonthYear(date);
}

std::string formatMonthYear(const CalendarDate& date) {
    return std::string(monthAbbreviation(date.month)) + " " + formatYear(date);
}

std::string formatYear(const CalendarDate& date) { return std::to_string(date.year); }

}  // namespace gorvane
