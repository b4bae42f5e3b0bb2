#include "files/dates/date_normaliser.h"

#include <array>
#include <optional>

#include "database/text.h"

namespace gorvane {

namespace {

struct Qualifier {
    std::string_view keyword;
    std::string_view prefix;
};

// Searched in this order; each keyword is removed at most once, and only in
// table order, so "ABT BEF 1850" is not read (BEF comes before ABT).
constexpr std::array<Qualifier, 37> kQualifiers{{
    {"CIRCA", "c "},    {"CIRC/", "c "},    {"CIRC", "c "},     {"CIR/", "c "},     {"BEFORE", "Bef "},
    {"BEF/", "Bef "},   {"BEF", "Bef "},    {"PRE/", "Bef "},   {"AFTER", "Aft "},  {"AFT/", "Aft "},
    {"AFT", "Aft "},    {"POST", "Aft "},   {"ABOUT", "c "},    {"ABT/", "c "},     {"ABT", "c "},
    {"1Q/", "c Jan "},  {"2Q/", "c Apr "},  {"3Q/", "c Jul "},  {"4Q/", "c Oct "},  {"PRE", "Bef "},
    {"?", "c "},        {"1QTR", "c Jan "}, {"2QTR", "c Apr "}, {"3QTR", "c Jul "}, {"4QTR", "c Oct "},
    {"1 QTR", "c Jan "}, {"2 QTR", "c Apr "}, {"3 QTR", "c Jul "}, {"4 QTR", "c Oct "}, {"1 Q", "c Jan "},
    {"2 Q", "c Apr "},  {"3 Q", "c Jul "},  {"4 Q", "c Oct "},  {"CIR", "c "},      {"C/", "c "},
    {"C", "c "},        {"AROUND", "c "},
}};

// The dual-year cut looks at the last five characters.
constexpr int kDualYearWindow = 5;

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Whether the text itself shows the day 1 of a date read as day 1, rather
// than the reader supplying it for a month and year.
bool showsDayOne(std::string_view text) {
    const std::string up = upper(text);
    return contains(up, "1/1/") || contains(up, "1 1 ") || contains(up, "1 JAN") || contains(up, "JAN 1 ") ||
           up.starts_with("1/") || up.starts_with("1 ") || contains(up, "/1/") || contains(up, " 1 ");
}

// Removes every occurrence of a two-letter pair, in any case, first one first.
void removeAll(std::string& text, std::string_view pair) {
    for (;;) {
        const std::size_t at = upper(text).find(pair);
        if (at == std::string::npos) return;
        text.erase(at, pair.size());
    }
}

// Phase 1's tidying of a text the reader could not read: a trailing "?",
// an "X" for an unknown digit, ordinal endings. Returns the new qualifier,
// or empty when none.
std::string_view tidy(std::string& text) {
    std::string_view prefix;
    if (!text.empty() && text.back() == '?') {
        prefix = "c ";
        text.pop_back();
    }
    const std::size_t x = text.find_first_of("Xx");
    if (x != std::string::npos) {
        prefix = "c ";
        text[x] = '5';
    }
    removeAll(text, "TH");
    removeAll(text, "RD");
    removeAll(text, "ND");
    // "AUGUST" keeps its "ST"
    while (!contains(upper(text), "UST")) {
        const std::size_t at = upper(text).find("ST");
        if (at == std::string::npos) break;
        text.erase(at, 2);
    }
    return prefix;
}

// The byte index of the n-th character from the end (n = 1 the last one).
std::optional<std::size_t> nthLastCharacter(std::string_view text, int n) {
    std::size_t at = text.size();
    for (int seen = 0; seen < n; ++seen) {
        if (at == 0) return std::nullopt;
        --at;
        while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
    }
    return at;
}

bool explicitlyMissing(std::string_view text) {
    const std::string up = upper(text);
    return text == "?" || up == "UNKNOWN" || up == "UNK" || up == "UNK/";
}

}  // namespace

std::string normaliseDate(std::string_view input, DateOrder order) {
    std::string text(trim(input));
    for (char& c : text) {
        if (c == '.') c = '/';
    }
    std::string prefix;
    int phase = 1;
    std::size_t nextQualifier = 0;
    int nextCut = 1;

    for (;;) {
        // A quarter's qualifier already names the month: only a year may follow
        // it ("2Q/1850"), never a month of its own ("2Q/3/1850" is not read).
        const bool monthInPrefix = prefix.size() > 2 && prefix.starts_with("c ");
        // a. A date as it stands.
        if (const auto reading = monthInPrefix ? std::nullopt : readDateDetail(text, order)) {
            const CalendarDate& d = reading->date;
            const bool dayShown = d.day != 1 || reading->dayGiven || showsDayOne(text);
            return prefix + (dayShown ? formatDayMonthYear(d) : formatMonthYear(d));
        }
        // b. A bare year.
        if (const auto d = readDate("1 JAN " + text, order)) return prefix + formatYear(*d);
        // c. A month and year.
        for (const std::string_view day : {"1/", "1-", "1 "}) {
            if (monthInPrefix) break;
            if (const auto d = readDate(std::string(day) + text, order)) return prefix + formatMonthYear(*d);
        }
        // d. Unknown dates, then tidying.
        if (phase == 1) {
            if (explicitlyMissing(text)) return std::string(kDateMissing);
            const std::string_view tidied = tidy(text);
            if (!tidied.empty()) prefix = std::string(tidied);
            phase = 2;
            continue;
        }
        // e. Qualifier keywords, in table order.
        if (phase == 2 || phase == 3) {
            const std::string up = upper(text);
            bool matched = false;
            for (; nextQualifier < kQualifiers.size(); ++nextQualifier) {
                const Qualifier& q = kQualifiers[nextQualifier];
                if (up.starts_with(q.keyword)) {
                    prefix = std::string(q.prefix);
                    text = std::string(trim(std::string_view(text).substr(q.keyword.size())));
                    ++nextQualifier;
                    phase = 3;
                    matched = true;
                    break;
                }
            }
            if (matched) continue;
            if (charCount(text) <= 4) return std::string(kDateNotRecognised);
        }
        // f. Dual years such as "1750/51": cut at a "/" among the last five characters.
        bool cut = false;
        for (; nextCut <= kDualYearWindow; ++nextCut) {
            const std::optional<std::size_t> position = nthLastCharacter(text, nextCut);
            if (position && text[*position] == '/') {
                prefix = "c ";
                text.resize(*position);
                phase = 4;
                ++nextCut;
                cut = true;
                break;
            }
        }
        if (!cut) return std::string(kDateNotRecognised);
    }
}

}  // namespace gorvane
