#include "files/gedcom/record_plan.h"

#include <algorithm>
#include <vector>

#include "database/tables.h"
#include "database/text.h"
#include "files/gedcom/import/gedcom_lexer.h"

namespace gorvane {

namespace {

struct LevelZero {
    std::string_view xref;
    long long line = 0;  // where the line begins in the text, until a refusal counts its lines
};

// The number of the line that begins at `offset`: CR LF and LF CR are one
// line end.
long long lineNumberAt(std::string_view text, std::size_t offset) {
    long long number = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        ++number;
        if (i + 1 < offset && (text[i + 1] == '\n' || text[i + 1] == '\r') && text[i + 1] != text[i]) ++i;
    }
    return number;
}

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

struct Numbering {
    char letter;
    int offset;
    const char* what;
};

// One kind of record numbered by the IDs' own numbers, as far as read.
struct KeptNumbers {
    explicit KeptNumbers(const Numbering& n) : numbering(n) {}
    Numbering numbering;
    std::vector<bool> seen = std::vector<bool>(kHighestNumber + 1, false);
    bool plain = true;
    long long top = 0;
    std::vector<LevelZero> zeros;  // records numbered 0, for a free number each

    void add(std::string_view xref, long long offset, RecordPlan& plan) {
        const std::string_view digits = idDigits(xref, numbering.letter);
        if (digits.empty()) {
            plain = false;
            return;
        }
        const long long n = valueOf(digits);
        if (n == 0) {
            zeros.push_back({xref, offset});
        } else if (n + numbering.offset > kHighestNumber) {
            if (plan.fault.empty() || offset < plan.faultLine) {
                plan.faultLine = offset;
                plan.fault = numberTooHighText(digits, numbering.offset, numbering.what);
            }
        } else if (seen[static_cast<std::size_t>(n)]) {
            plain = false;  // a second record of the number: the IDs do not number the records
        } else {
            seen[static_cast<std::size_t>(n)] = true;
            top = std::max(top, n + numbering.offset);
        }
    }

    // The free numbers of the records numbered 0.
    void finish(import::IdMap<int>& free, int& highest, RecordPlan& plan) {
        top = std::max<long long>(top, numbering.offset);
        for (const LevelZero& record : zeros) {
            if (free.count(record.xref) != 0) continue;
            ++top;
            if (top > kHighestNumber) {
                if (plan.fault.empty() || record.line < plan.faultLine) {
                    plan.faultLine = record.line;
                    plan.fault = numberTooHighText(std::to_string(top - numbering.offset), numbering.offset, numbering.what);
                }
                break;
            }
            free.emplace(record.xref, static_cast<int>(top));
        }
        highest = static_cast<int>(std::min<long long>(top, kHighestNumber));
    }
};

// New numbers in the order of the file; a repeated ID is left out.
struct NewNumbers {
    explicit NewNumbers(const Numbering& n) : numbering(n), next(n.offset) {}
    Numbering numbering;
    long long next;
    bool full = false;

    void add(std::string_view xref, long long offset, import::IdMap<int>& numbers, RecordPlan& plan) {
        if (full || xref.empty() || numbers.count(xref) != 0) return;
        ++next;
        if (next > kHighestNumber) {
            if (plan.fault.empty() || offset < plan.faultLine) {
                plan.faultLine = offset;
                plan.fault = numberTooHighText(std::to_string(next - numbering.offset), numbering.offset, numbering.what);
            }
            full = true;
            return;
        }
        numbers.emplace(xref, static_cast<int>(next));
    }
};

}  // namespace

std::string numberTooHighText(std::string_view digits, int offset, const char* what) {
    std::string number = cutToWidth(digits, 20);
    if (offset != 0) number += " + " + std::to_string(offset);
    return std::string(what) + " " + number + " is above the highest number allowed, " + std::to_string(kHighestNumber);
}

namespace {

// Where the records end: the trailer's line, or the end of the text.
std::size_t trailerAt(std::string_view text) {
    for (std::size_t at = text.find("TRLR"); at != std::string_view::npos; at = text.find("TRLR", at + 4)) {
        std::size_t start = at;
        while (start > 0 && text[start - 1] != '\n' && text[start - 1] != '\r') --start;
        import::GedcomLine line;
        std::string_view xref;
        const std::size_t end = text.find_first_of("\r\n", at);
        const std::string_view raw = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (import::lexLine(raw, line, xref) && line.level == 0 && sameTag(line.tag(), "TRLR")) return start;
    }
    return text.size();
}

// Calls f(xref, offset, person) for each INDI and FAM record before the
// trailer, in file order. Records with an ID are found by their "@": a
// level-0 line holds one after its level and blanks. (A record without an
// ID cannot be pointed to; the reader leaves it out whatever the plan.)
template <typename F>
void forEachRecord(std::string_view text, F f) {
    const std::size_t end = trailerAt(text);
    import::GedcomLine line;
    std::string_view xref;
    for (std::size_t at = text.find('@'); at < end; at = text.find('@', at + 1)) {
        std::size_t start = at;
        while (start > 0 && (text[start - 1] == ' ' || text[start - 1] == '\t')) --start;
        if (start == 0 || text[start - 1] != '0') continue;
        --start;
        while (start > 0 && (text[start - 1] == ' ' || text[start - 1] == '\t')) --start;
        if (start > 0 && text[start - 1] != '\n' && text[start - 1] != '\r') continue;
        std::size_t stop = text.find_first_of("\r\n", at);
        if (stop == std::string_view::npos) stop = text.size();
        if (!import::lexLine(text.substr(start, stop - start), line, xref) || line.level != 0) continue;
        const std::string_view tag = line.tag();
        const bool person = sameTag(tag, "INDI");
        if (person || sameTag(tag, "FAM")) f(xref, static_cast<long long>(start), person);
        at = stop;
    }
}

}  // namespace

RecordPlan planRecordNumbers(std::string_view text, int idOffset, int familyOffset) {
    const Numbering individuals{'I', idOffset, "individual number"};
    const Numbering familyNumbers{'F', familyOffset, "family number"};
    RecordPlan plan;
    KeptNumbers keptPeople(individuals);
    KeptNumbers keptFamilies(familyNumbers);
    forEachRecord(text, [&](std::string_view xref, long long offset, bool person) {
        (person ? keptPeople : keptFamilies).add(xref, offset, plan);
    });
    plan.keepNumbers = keptPeople.plain && keptFamilies.plain;
    if (plan.keepNumbers) {
        keptPeople.finish(plan.individuals, plan.highestId, plan);
        keptFamilies.finish(plan.families, plan.highestFamily, plan);
    } else {
        // The file's IDs do not number its records: a second pass numbers them.
        plan.fault.clear();
        NewNumbers newPeople(individuals);
        NewNumbers newFamilies(familyNumbers);
        forEachRecord(text, [&](std::string_view xref, long long offset, bool person) {
            if (person) {
                newPeople.add(xref, offset, plan.individuals, plan);
            } else {
                newFamilies.add(xref, offset, plan.families, plan);
            }
        });
        plan.highestId = static_cast<int>(std::min<long long>(newPeople.next, kHighestNumber));
        plan.highestFamily = static_cast<int>(std::min<long long>(newFamilies.next, kHighestNumber));
    }
    if (!plan.fault.empty()) plan.faultLine = lineNumberAt(text, static_cast<std::size_t>(plan.faultLine));
    return plan;
}

}  // namespace gorvane
