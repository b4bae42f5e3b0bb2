#include "files/dates/date_normaliser.h"

#include <array>
#include <optional>
#include <vector>

#include "database/text.h"
#include "files/dates/gedcom_date.h"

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

// The tidying and qualifier words of a date typed freely.
static std::string normaliseLeniently(std::string_view input, DateOrder order) {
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

namespace gorvane {

namespace {

// One end of a range typed freely: a plain date, without a qualifier.
std::optional<std::string> rangeEnd(std::string_view text, DateOrder order) {
    const std::string shown = normaliseLeniently(text, order);
    const auto date = readGedcomDate(shown);
    if (!date || date->modifier != DateModifier::Exact) return std::nullopt;
    return shown;
}

// "between 12.3.1850 and 1855", "from 3/1850 to 1855", "to 1855".
std::optional<std::string> normaliseRange(std::string_view input, DateOrder order) {
    const std::string_view text = trim(input);
    const std::string up = upper(text);
    const auto split = [&](std::size_t start, std::string_view joint, std::string_view opening,
                           std::string_view middle) -> std::optional<std::string> {
        const std::size_t at = up.find(joint, start);
        if (at == std::string::npos) return std::nullopt;
        const auto a = rangeEnd(text.substr(start, at - start), order);
        const auto b = rangeEnd(text.substr(at + joint.size()), order);
        if (!a || !b) return std::nullopt;
        return std::string(opening) + *a + std::string(middle) + *b;
    };
    for (const std::string_view bet : {"BETWEEN ", "BET "}) {
        if (up.starts_with(bet)) return split(bet.size(), " AND ", "Bet ", " and ");
    }
    if (up.starts_with("FROM ")) {
        if (up.find(" TO ") != std::string::npos) return split(5, " TO ", "From ", " to ");
        if (const auto a = rangeEnd(text.substr(5), order)) return "From " + *a;
        return std::nullopt;
    }
    if (up.starts_with("TO ")) {
        if (const auto a = rangeEnd(text.substr(3), order)) return "To " + *a;
    }
    return std::nullopt;
}

}  // namespace

std::string normaliseDate(std::string_view input, DateOrder order) {
    if (const auto date = readGedcomDate(input)) return shownDateText(*date);
    if (const auto range = normaliseRange(input, order)) return *range;
    return normaliseLeniently(input, order);
}

std::string normaliseDateForFile(std::string_view input, DateOrder order) {
    const std::string shown = normaliseDate(input, order);
    if (!dateRecognised(shown) || shown == kDateMissing) return shown;
    if (const auto date = readGedcomDate(shown)) return gedcomDateText(*date);
    return shown;
}

bool ambiguousDayMonth(std::string_view text) {
    // The runs of digits, with what stands between them.
    struct Run {
        std::size_t start, end;
    };
    std::vector<Run> runs;
    for (std::size_t k = 0; k < text.size();) {
        if (text[k] < '0' || text[k] > '9') {
            ++k;
            continue;
        }
        std::size_t end = k;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
        runs.push_back({k, end});
        k = end;
    }
    const auto value = [&](const Run& r) { return std::stoi(std::string(text.substr(r.start, r.end - r.start))); };
    const auto joined = [&](const Run& a, const Run& b) {
        return b.start == a.end + 1 && std::string_view("/.- ").find(text[a.end]) != std::string_view::npos;
    };
    for (std::size_t k = 0; k + 2 < runs.size(); ++k) {
        const Run& a = runs[k];
        const Run& b = runs[k + 1];
        const Run& c = runs[k + 2];
        if (!joined(a, b) || !joined(b, c)) continue;
        if (a.end - a.start > 2 || b.end - b.start > 2 || c.end - c.start < 3 || c.end - c.start > 4) continue;
        const int x = value(a);
        const int y = value(b);
        if (x >= 1 && x <= 12 && y >= 1 && y <= 12 && x != y) return true;
    }
    return false;
}

}  // namespace gorvane
