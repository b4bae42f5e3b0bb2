/*
 * Reads GEDCOM record lines and works out how a person belongs to each parent family.
 * parseRecordLine splits a line into level, xref, tag and value views. classifyParentFamilies then
 * makes three passes, each able to override the one before: first the person's FAMC lines with
 * their PEDI and _FREL/_MREL marks, then the ADOP events, then the _FREL/_MREL marks under the
 * family record's CHIL line for this person.
 */
#include "search/all_relationships/parent_family_kinds.h"

#include <cctype>

namespace gorvane {

namespace {

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// Record IDs are matched whatever their letter case, as the reader does.
bool sameId(std::string_view a, std::string_view b) {
    a = trimmed(a);
    b = trimmed(b);
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Bytes are compared as uppercase, so "@f5@" matches "@F5@".
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

bool contains(std::string_view text, std::string_view word) {
    if (word.size() > text.size()) return false;
    for (std::size_t at = 0; at + word.size() <= text.size(); ++at) {
        bool match = true;
        for (std::size_t i = 0; i < word.size() && match; ++i) {
            // Only the text is lowered, so `word` must be given in lowercase; "Adopted" then
            // contains "adopt".
            match = std::tolower(static_cast<unsigned char>(text[at + i])) == word[i];
        }
        if (match) return true;
    }
    return false;
}

// The end of the substructure of line `at`: the next line at its level or above.
std::size_t endOf(std::span<const RecordLine> lines, std::size_t at) {
    std::size_t end = at + 1;
    while (end < lines.size() && lines[end].level > lines[at].level) ++end;
    return end;
}

// Applies the _FREL and _MREL lines directly below line `at`.
void applySideMarks(std::span<const RecordLine> lines, std::size_t at, MarkedParentFamily& family) {
    const std::size_t end = endOf(lines, at);
    for (std::size_t i = at + 1; i < end; ++i) {
        // Deeper lines belong to other substructures; a later mark on the same side overrides an
        // earlier one.
        if (lines[i].level != lines[at].level + 1) continue;
        if (lines[i].tag == "_FREL") family.father = parentKindOf(lines[i].value);
        if (lines[i].tag == "_MREL") family.mother = parentKindOf(lines[i].value);
    }
}

}  // namespace

RecordLine parseRecordLine(std::string_view line) {
    RecordLine parsed;
    std::string_view rest = trimmed(line);
    std::size_t digits = 0;
    while (digits < rest.size() && std::isdigit(static_cast<unsigned char>(rest[digits]))) ++digits;
    // A level has one or two digits; none, or more than two as in "123 X", gives -1.
    if (digits == 0 || digits > 2) {
        parsed.level = -1;
        return parsed;
    }
    parsed.level = std::stoi(std::string(rest.substr(0, digits)));
    rest = trimmed(rest.substr(digits));
    const auto word = [&rest] {
        const std::size_t space = rest.find(' ');
        const std::string_view first = rest.substr(0, space);
        // Only one space is consumed after each word, so a value can keep leading spaces; callers
        // trim values before comparing them.
        rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
        return first;
    };
    if (!rest.empty() && rest.front() == '@') parsed.xref = word();
    parsed.tag = word();
    parsed.value = rest;
    return parsed;
}

ParentKind parentKindOf(std::string_view value) {
    value = trimmed(value);
    // The checks run in this order, so a value holding both "adopt" and "step" is Adopted.
    if (contains(value, "adopt")) return ParentKind::Adopted;
    if (contains(value, "foster") || contains(value, "guardian")) return ParentKind::Foster;
    if (contains(value, "step")) return ParentKind::Step;
    return ParentKind::Natural;
}

std::vector<MarkedParentFamily> classifyParentFamilies(std::span<const RecordLine> person,
                                                       const FamilyRecordLookup& familyRecord) {
    std::vector<MarkedParentFamily> families;
    if (person.empty()) return families;
    const std::string_view self = person.front().xref;

    const auto find = [&families](std::string_view id) -> MarkedParentFamily* {
        for (auto& family : families) {
            if (sameId(family.family, id)) return &family;
        }
        return nullptr;
    };

    for (std::size_t i = 1; i < person.size(); ++i) {
        const RecordLine& line = person[i];
        // A FAMC line repeating an ID already listed, in any letter case, is ignored.
        if (line.level != 1 || line.tag != "FAMC" || find(line.value) != nullptr) continue;
        MarkedParentFamily family{std::string(trimmed(line.value))};
        const std::size_t end = endOf(person, i);
        for (std::size_t k = i + 1; k < end; ++k) {
            if (person[k].level == 2 && person[k].tag == "PEDI") {
                // PEDI sets both sides at once; the _FREL and _MREL lines applied next can then
                // set one side apart.
                family.father = family.mother = parentKindOf(person[k].value);
            }
        }
        applySideMarks(person, i, family);
        families.push_back(std::move(family));
    }

    // An adoption event names the family and which of its partners adopted.
    for (std::size_t i = 1; i < person.size(); ++i) {
        if (person[i].level != 1 || person[i].tag != "ADOP") continue;
        const std::size_t end = endOf(person, i);
        for (std::size_t k = i + 1; k < end; ++k) {
            if (person[k].level != 2 || person[k].tag != "FAMC") continue;
            MarkedParentFamily* family = find(person[k].value);
            // An adoption that names a family without its own FAMC line is ignored.
            if (family == nullptr) continue;
            std::string_view who = "BOTH";
            for (std::size_t m = k + 1; m < endOf(person, k); ++m) {
                if (person[m].level == 3 && person[m].tag == "ADOP") who = trimmed(person[m].value);
            }
            // A missing or unknown value acts as BOTH: only WIFE spares the father's side, and
            // only HUSB spares the mother's.
            if (!sameId(who, "WIFE")) family->father = ParentKind::Adopted;
            if (!sameId(who, "HUSB")) family->mother = ParentKind::Adopted;
        }
    }

    // The family's own marks for this child come last: they are the most precise.
    for (MarkedParentFamily& family : families) {
        // Without a lookup the family records cannot be read, so the families stay as the person's
        // record marks them.
        if (!familyRecord) break;
        const std::span<const RecordLine> record = familyRecord(family.family);
        for (std::size_t i = 0; i < record.size(); ++i) {
            if (record[i].level == 1 && record[i].tag == "CHIL" && sameId(record[i].value, self)) {
                applySideMarks(record, i, family);
            }
        }
    }
    return families;
}

}  // namespace gorvane
