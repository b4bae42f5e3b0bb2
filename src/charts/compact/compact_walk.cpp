/*
 * Walks a person's descendants depth first, recording each step in the shared WalkState and
 * reporting it to a CompactWalkVisitor. walkCompact resets the family visit counts, checks the
 * subject and starts Walk::visit at level 1. From there visit and walkChildren call each other.
 * visit fills its level's person, spouse index, family, partner and family surname before each
 * visitor call, and walkChildren sets the next level's child index and `morechildren` before each
 * child. A family's visit count decides whether reaching it again walks its children again.
 */
#include "charts/compact/compact_walk.h"

#include <algorithm>

#include "charts/traditional/tree_walk.h"
#include "database/text.h"

namespace gorvane {

namespace {

// ASCII-only upper-casing: any other byte, including UTF-8 bytes, is returned unchanged.
char upperChar(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool isMale(const Individual& person) { return person.sex.size() == 1 && upperChar(person.sex[0]) == 'M'; }

// Only a cache hint with no effect on results; on compilers without __GNUC__ it does nothing.
void prefetch(const Individual& person) {
#if defined(__GNUC__)
    __builtin_prefetch(&person.sex);
    __builtin_prefetch(&person.forenames);
    __builtin_prefetch(&person.surname);
    __builtin_prefetch(&person.birthdate);
    __builtin_prefetch(&person.treenote);
#endif
}

// Holds references only, so it must not outlive the database, options, state or visitor passed to
// it.
class Walk {
public:
    Walk(const Database& db, const CompactWalkOptions& options, WalkState& state, CompactWalkVisitor& visitor)
        : db_(db), options_(options), state_(state), visitor_(visitor) {}

    // False once the visitor has ended the walk.
    bool visit(int p, int level) {
        // The level's person is stored before the visitor is called, so `descendant` already sees
        // it in the walk state.
        WalkLevel& here = state_.level(level);
        here.person = static_cast<int16_t>(p);
        // The visitor hears of a person before the tag check, so someone with hidden descendants
        // is still reported and only their families are skipped.
        if (!visitor_.descendant(p, level)) return false;
        const Individual& person = db_.person(p);
        if (options_.honourTags && person.descendantsHidden()) return true;
        const SpouseFamilies families = validSpouseFamilies(db_, person);
        const int count = families.count;
        const bool male = isMale(person);
        for (int i = 1; i <= count; ++i) {
            const int f = families[i - 1];
            const Family& family = db_.family(f);
            here.spouseindex = static_cast<int16_t>(i);
            here.family = static_cast<int16_t>(f);
            here.morespouses = i < count ? 1 : 0;
            state_.familyvisits[static_cast<std::size_t>(f)] += 1;
            here.partner = static_cast<int16_t>(validId(male ? family.wife() : family.husband()));
            const int husband = validId(family.husband());
            // With no valid husband the surname is cleared, so no earlier family's surname is left
            // behind.
            if (husband != 0) {
                compactSurnameKeyInto(db_.person(husband), here.familysurname);
            } else {
                here.familysurname.clear();
            }

            visitor_.marriage(level, count);
            if (state_.familyvisits[static_cast<std::size_t>(f)] > 1 && !options_.repeatBranches) {
                visitor_.repeatedBranch(level);
            } else if (!walkChildren(family, here.partner, level)) {
                return false;
            }
            visitor_.marriageDone(level);
        }
        here.spouseindex = 0;
        return true;
    }

private:
    // IDs of 0, below 0 or above the table bound all become 0, meaning absent.
    int validId(int id) const { return (id > 0 && id <= db_.individualBound()) ? id : 0; }

    bool walkChildren(const Family& family, int partner, int level) {
        // A partner with hidden descendants hides only this family's children; the descendant's
        // other families are still walked.
        if (options_.honourTags && partner != 0 && db_.person(partner).descendantsHidden()) return true;
        // With maxGenerations 10, a person at level 10 is reported, but their children, at level
        // 11, are not walked.
        if (level + 1 > options_.maxGenerations || level + 1 > kDeepestWalkLevel) return true;
        const Children kids = validChildren(db_, family);
        const int count = kids.count;
        // The children's records are read next; fetch them together rather
        // than one cache miss at a time.
        for (int k = 0; k < count; ++k) prefetch(db_.person(kids[k]));
        // Child index runs from 1. `morechildren` is 1 for every child but the last, e.g. 1, 1, 0
        // for three children.
        for (int k = 1; k <= count; ++k) {
            WalkLevel& below = state_.level(level + 1);
            below.childindex = static_cast<int16_t>(k);
            below.morechildren = k < count ? 1 : 0;
            if (!visit(kids[k - 1], level + 1)) return false;
        }
        return true;
    }

    const Database& db_;
    const CompactWalkOptions& options_;
    WalkState& state_;
    CompactWalkVisitor& visitor_;
};

}  // namespace

// The option's value is capped at the walk's deepest level.
int compactMaxGenerations(double option11) { return std::min(maxGenerationsOption(option11), kDeepestWalkLevel); }

std::string compactSurnameKey(const Individual& person) {
    std::string key;
    compactSurnameKeyInto(person, key);
    return key;
}

void compactSurnameKeyInto(const Individual& person, std::string& key) {
    const std::string_view name = trimRight(person.surname);
    // `size()` counts bytes, so a name with multibyte characters can reach cutToWidth while
    // holding fewer than kSurnameWidth characters.
    if (name.size() > kSurnameWidth) {
        key = cutToWidth(name, kSurnameWidth);
    } else {
        key.assign(name);
    }
}

SpouseFamilies validSpouseFamilies(const Database& db, const Individual& person) {
    SpouseFamilies out;
    // The stored count is clamped to 0..kMaxSpouseFamilies, so a negative or oversized count
    // cannot read past the table. Entries are read from index 1.
    const int count = std::clamp<int>(person.spousecount, 0, kMaxSpouseFamilies);
    for (int i = 1; i <= count; ++i) {
        const int f = person.spousefamilies[static_cast<std::size_t>(i)];
        // Out-of-range family numbers are dropped while the order is kept, so the result can hold
        // fewer families than `spousecount`.
        if (f > 0 && f <= db.familyBound()) out.push(f);
    }
    return out;
}

Children validChildren(const Database& db, const Family& family) {
    Children out;
    // Clamped like the spouse count; `child(k)` is read from k = 1.
    const int count = std::clamp<int>(family.childcount, 0, kMaxChildren);
    for (int k = 1; k <= count; ++k) {
        const int c = family.child(k);
        if (c > 0 && c <= db.individualBound()) out.push(c);
    }
    return out;
}

void walkCompact(const Database& db, int subject, const CompactWalkOptions& options, WalkState& state,
                 CompactWalkVisitor& visitor) {
    // The visit counts are reset before the subject is checked, so even a rejected subject leaves
    // them cleared.
    state.resetVisits(std::max<int>(db.maxfamily, db.familyBound()));
    // An invalid subject produces no visitor calls, and `clearSurnames` is not reached.
    if (subject <= 0 || subject > db.individualBound()) return;
    Walk walk(db, options, state, visitor);
    // The result is ignored: a visitor ending the walk simply stops it, and the surnames are
    // cleared either way.
    walk.visit(subject, 1);
    state.clearSurnames();
}

}  // namespace gorvane
