/*
 * Builds the lines the entry forms list and reads IDs back out of them. Every line begins with a
 * family or person ID that leadingNumber parses, except selection lines, whose ID follows a
 * 34-character prefix counted in UTF-8 characters. IDs outside the tables' bounds give an empty
 * name or an empty list instead of a lookup.
 */
#include "editing/entry_lines.h"

#include <cctype>

#include "database/text.h"
#include "listings/list_lines.h"

namespace gorvane {

namespace {

// IDs outside 1 to individualBound give null, so a zero or unknown ID reads as a missing person.
const Individual* personOrNull(const Database& db, int id) {
    if (id <= 0 || id > db.individualBound()) return nullptr;
    return &db.person(id);
}

std::string nameOf(const Database& db, int id, const char* between) {
    const Individual* p = personOrNull(db, id);
    // A missing person yields only the separator, so the line keeps its spacing.
    if (!p) return std::string(between);
    return std::string(trimRight(p->forenames)) + between + std::string(trimRight(p->surname));
}

}  // namespace

std::string marriageLine(const Database& db, int person, int f) {
    std::string line = std::to_string(f) + "    ";
    if (f <= 0 || f > db.familyBound()) return line;
    const Family& family = db.family(f);
    const Individual* p = personOrNull(db, person);
    // A man (M or m) shows his wife; anyone else, including a missing person, shows the husband.
    const int partner = (p && (p->sex == "M" || p->sex == "m")) ? family.wife() : family.husband();
    if (partner != 0) line += nameOf(db, partner, " ");
    return line;
}

std::vector<std::string> marriageLines(const Database& db, int person) {
    std::vector<std::string> lines;
    const Individual* p = personOrNull(db, person);
    if (!p) return lines;
    // spousefamilies is indexed from 1, and the loop stops at kMaxSpouseFamilies even if
    // spousecount is larger.
    for (int k = 1; k <= p->spousecount && k <= kMaxSpouseFamilies; ++k)
        lines.push_back(marriageLine(db, person, p->spousefamilies[static_cast<std::size_t>(k)]));
    return lines;
}

std::string partnerLine(const Database& db, int id) { return std::to_string(id) + "    " + nameOf(db, id, "    "); }

std::string childLine(const Database& db, int id) { return std::to_string(id) + "    " + nameOf(db, id, " "); }

std::vector<std::string> childLines(const Database& db, int f) {
    std::vector<std::string> lines;
    if (f <= 0 || f > db.familyBound()) return lines;
    const Family& family = db.family(f);
    for (int k = 1; k <= family.childcount; ++k) lines.push_back(childLine(db, family.child(k)));
    return lines;
}

int leadingNumber(const std::string& line) {
    std::size_t i = 0;
    while (i < line.size() && line[i] == ' ') ++i;
    int n = 0;
    bool any = false;
    // Leading spaces are skipped and reading stops once n reaches 100000, keeping it within int:
    // "1234567" gives 123456, and a line with no digits gives 0.
    while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])) && n < 100000) {
        n = n * 10 + (line[i] - '0');
        any = true;
        ++i;
    }
    return any ? n : 0;
}

namespace {

// A name field standing for an unknown person: three spaces, "? ?" or " ? ".
bool unknownName(const std::string& field) {
    const std::string head = field.substr(0, 3);
    return head == "   " || head == "? ?" || head == " ? ";
}

std::string childOfField(const Database& db, const Individual& p) {
    std::string father, mother;
    if (p.parentfamily > 0 && p.parentfamily <= db.familyBound()) {
        const Family& parents = db.family(p.parentfamily);
        father = nameOf(db, parents.husband(), " ");
        mother = nameOf(db, parents.wife(), " ");
        if (parents.husband() == 0) father = " ";
        if (parents.wife() == 0) mother = " ";
    } else {
        father = " ";
        mother = " ";
    }
    // Cut to the name column's width, so a long pair of parents' names is truncated.
    return cutToWidth(" (ch of " + father + " " + mother, kAlphabeticNameWidth);
}

std::string spouseOfField(const Database& db, const Individual& p) {
    const std::string sex = upper(p.sex);
    if ((sex != "M" && sex != "F") || p.spousefamilies[1] == 0) return std::string(kAlphabeticNameWidth, ' ');
    const int f = p.spousefamilies[1];
    if (f > db.familyBound()) return std::string(kAlphabeticNameWidth, ' ');
    const int partner = sex == "M" ? db.family(f).wife() : db.family(f).husband();
    const Individual* q = personOrNull(db, partner);
    if (!q) return std::string(kAlphabeticNameWidth, ' ');
    const std::string joined = std::string(trimRight(q->forenames)) + std::string(trimRight(q->surname));
    // A partner whose names join to nothing or start with two spaces is itself unknown, so the
    // field is left blank.
    if (joined.empty() || joined.rfind("  ", 0) == 0) return std::string(kAlphabeticNameWidth, ' ');
    return cutToWidth(" (sp of " + nameOf(db, partner, " "), kAlphabeticNameWidth);
}

}  // namespace

// Walks up from the family's two partners through each one's parent family on an explicit stack;
// an ID is pushed only when first marked, so each person is visited once even where the data
// loops.
std::vector<bool> partnersAndTheirAncestors(const Database& db, int family) {
    std::vector<bool> marked(static_cast<std::size_t>(db.individualBound()) + 1, false);
    std::vector<int> waiting;
    const auto take = [&](int f) {
        if (f <= 0 || f > db.familyBound()) return;
        for (const int id : {db.family(f).husband(), db.family(f).wife()}) {
            if (id <= 0 || id > db.individualBound() || marked[static_cast<std::size_t>(id)]) continue;
            marked[static_cast<std::size_t>(id)] = true;
            waiting.push_back(id);
        }
    };
    take(family);
    while (!waiting.empty()) {
        const int id = waiting.back();
        waiting.pop_back();
        take(db.person(id).parentfamily);
    }
    return marked;
}

std::vector<std::string> selectionLines(const Database& db, SelectionKind kind, int childFamily) {
    std::vector<std::string> lines;
    const std::vector<bool> ownAncestors =
        kind == SelectionKind::Child ? partnersAndTheirAncestors(db, childFamily) : std::vector<bool>{};
    for (int id = 1; id <= db.maxindividual && id <= db.individualBound(); ++id) {
        const Individual& p = db.person(id);
        const std::string sex = upper(p.sex);
        // Children must have no parent family and not be among the marks; partners must have the
        // asked sex and no marriage yet.
        const bool listed = kind == SelectionKind::Child
                                ? p.parentfamily == 0 && !ownAncestors[static_cast<std::size_t>(id)]
                                : (sex == (kind == SelectionKind::Wife ? "F" : "M") && p.spousecount == 0);
        if (!listed) continue;
        std::string name = padToWidth(std::string(trimRight(p.surname)) + " " + std::string(trimRight(p.forenames)),
                                      kAlphabeticNameWidth);
        if (unknownName(name)) {
            name = padToWidth(kind == SelectionKind::Child ? spouseOfField(db, p) : childOfField(db, p),
                              kAlphabeticNameWidth);
        }
        std::string date;
        // A birth date is shown before a death date; with neither, the date column stays blank.
        if (datePresent(p.birthdate)) {
            date = "b " + std::string(trimRight(p.birthdate));
        } else if (datePresent(p.deathdate)) {
            date = "d " + std::string(trimRight(p.deathdate));
        }
        lines.push_back(name + " " + padToWidth(date, kAlphabeticDateWidth) + " " +
                        padToWidth(std::to_string(id), kAlphabeticIdWidth));
    }
    // Sorting comes after the lines are built, so the order matches the list control's and not the
    // ID order.
    sortLikeListControl(lines);
    return lines;
}

int idFromSelectionLine(const std::string& line) {
    // Skip 34 characters (not bytes: names may hold any letters).
    std::size_t byte = 0;
    // Each step moves one byte and then past UTF-8 continuation bytes (10xxxxxx), one character in
    // all; a line shorter than 34 characters gives 0.
    for (int chars = 0; chars < 34; ++chars) {
        if (byte >= line.size()) return 0;
        ++byte;
        while (byte < line.size() && (static_cast<unsigned char>(line[byte]) & 0xC0) == 0x80) ++byte;
    }
    return leadingNumber(line.substr(byte));
}

}  // namespace gorvane
