#include "files/gedcom/record_plan.h"

#include <vector>

#include "database/tables.h"
#include "database/text.h"
#include "files/gedcom/import/gedcom_lexer.h"
#include "files/gedcom/line_splitter.h"

namespace gorvane {

namespace {

struct LevelZero {
    std::string_view xref;
    long long line = 0;
};

bool sameTag(std::string_view tag, std::string_view upperTag) {
    if (tag.size() != upperTag.size()) return false;
    for (std::size_t i = 0; i < tag.size(); ++i) {
        char c = tag[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != upperTag[i]) return false;
    }
    return true;
}

// The digits of "@<letter><digits>@", or an empty view when the ID has
// another form.
std::string_view idDigits(std::string_view xref, char letter) {
    if (xref.size() < 4 || xref.front() != '@' || xref.back() != '@') return {};
    if (xref[1] != letter && xref[1] != letter + ('a' - 'A')) return {};
    const std::string_view digits = xref.substr(2, xref.size() - 3);
    for (char c : digits) {
        if (c < '0' || c > '9') return {};
    }
    return digits;
}

long long valueOf(std::string_view digits) {
    long long value = 0;
    for (char c : digits) {
        if (value < 100000000) value = value * 10 + (c - '0');
    }
    return value;
}

bool allPlain(const std::vector<LevelZero>& records, char letter) {
    std::vector<bool> seen(kHighestNumber + 1, false);
    for (const LevelZero& record : records) {
        const std::string_view digits = idDigits(record.xref, letter);
        if (digits.empty()) return false;
        const long long n = valueOf(digits);
        if (n == 0 || n > kHighestNumber) continue;  // a free number / the refusal
        if (seen[static_cast<std::size_t>(n)]) return false;
        seen[static_cast<std::size_t>(n)] = true;
    }
    return true;
}

struct Numbering {
    char letter;
    int offset;
    const char* what;
};

// Kept numbers: the IDs' own; a record numbered 0 gets the next free one.
void keepNumbers(const std::vector<LevelZero>& records, const Numbering& numbering, import::IdMap<int>& free,
                 int& highest, RecordPlan& plan) {
    long long top = numbering.offset;
    for (const LevelZero& record : records) {
        const std::string_view digits = idDigits(record.xref, numbering.letter);
        const long long n = valueOf(digits);
        if (n == 0) continue;
        if (n + numbering.offset > kHighestNumber) {
            if (plan.faultLine == 0 || record.line < plan.faultLine) {
                plan.faultLine = record.line;
                plan.fault = numberTooHighText(digits, numbering.offset, numbering.what);
            }
            continue;
        }
        if (n + numbering.offset > top) top = n + numbering.offset;
    }
    for (const LevelZero& record : records) {
        if (valueOf(idDigits(record.xref, numbering.letter)) != 0 || free.count(record.xref) != 0) continue;
        ++top;
        if (top > kHighestNumber) {
            if (plan.faultLine == 0 || record.line < plan.faultLine) {
                plan.faultLine = record.line;
                plan.fault = numberTooHighText(std::to_string(top - numbering.offset), numbering.offset, numbering.what);
            }
            break;
        }
        free.emplace(record.xref, static_cast<int>(top));
    }
    highest = static_cast<int>(std::min<long long>(top, kHighestNumber));
}

// New numbers in the order of the file; a repeated ID is left out.
void numberAnew(const std::vector<LevelZero>& records, const Numbering& numbering, import::IdMap<int>& numbers,
                int& highest, RecordPlan& plan) {
    long long next = numbering.offset;
    numbers.reserve(records.size());
    for (const LevelZero& record : records) {
        if (record.xref.empty() || numbers.count(record.xref) != 0) continue;
        ++next;
        if (next > kHighestNumber) {
            if (plan.faultLine == 0 || record.line < plan.faultLine) {
                plan.faultLine = record.line;
                plan.fault = numberTooHighText(std::to_string(next - numbering.offset), numbering.offset, numbering.what);
            }
            break;
        }
        numbers.emplace(record.xref, static_cast<int>(next));
    }
    highest = static_cast<int>(std::min<long long>(next, kHighestNumber));
}

}  // namespace

std::string numberTooHighText(std::string_view digits, int offset, const char* what) {
    std::string number = cutToWidth(digits, 20);
    if (offset != 0) number += " + " + std::to_string(offset);
    return std::string(what) + " " + number + " is above the highest number allowed, " + std::to_string(kHighestNumber);
}

RecordPlan planRecordNumbers(std::string_view text, int idOffset, int familyOffset) {
    std::vector<LevelZero> people;
    std::vector<LevelZero> families;
    LineSplitter splitter(text);
    std::string_view raw;
    long long lineNumber = 0;
    import::GedcomLine line;
    std::string_view xref;
    while (splitter.next(raw)) {
        ++lineNumber;
        // Only level-0 lines matter: a quick look at the first character.
        std::size_t first = 0;
        while (first < raw.size() && (raw[first] == ' ' || raw[first] == '\t')) ++first;
        if (first < raw.size() && raw[first] != '0' && raw[first] != '\xEF') continue;
        if (!import::lexLine(raw, line, xref) || line.level != 0) continue;
        const std::string_view tag = line.tag();
        if (sameTag(tag, "TRLR")) break;
        if (sameTag(tag, "INDI")) {
            people.push_back({xref, lineNumber});
        } else if (sameTag(tag, "FAM")) {
            families.push_back({xref, lineNumber});
        }
    }
    RecordPlan plan;
    plan.keepNumbers = allPlain(people, 'I') && allPlain(families, 'F');
    const Numbering individuals{'I', idOffset, "individual number"};
    const Numbering familyNumbers{'F', familyOffset, "family number"};
    if (plan.keepNumbers) {
        keepNumbers(people, individuals, plan.individuals, plan.highestId, plan);
        keepNumbers(families, familyNumbers, plan.families, plan.highestFamily, plan);
    } else {
        numberAnew(people, individuals, plan.individuals, plan.highestId, plan);
        numberAnew(families, familyNumbers, plan.families, plan.highestFamily, plan);
    }
    return plan;
}

}  // namespace gorvane
