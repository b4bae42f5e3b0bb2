// The walk of the compact descendants chart: from the subject through every
// spouse family and its children, depth first, in the shared walk state
// (`walkstack`, `familyvisits`). The screen lines, the printout and the
// printout's counting pass all walk this way and differ only in what they
// do at each step, so they are visitors of one walk.
//
// Unlike the traditional tree, a level's `familysurname` here is the
// husband's surname as stored (trailing blanks removed, not upper-cased).
// IDs and family numbers outside the tables are treated as absent. The walk
// never goes below kDeepestWalkLevel, whatever option 11 says.
#pragma once

#include <array>
#include <string>

#include "charts/walk/walk_state.h"
#include "database/tables.h"

namespace gorvane {

struct CompactWalkOptions {
    int maxGenerations = 10;      // M
    bool repeatBranches = false;  // option 81: walk a family again when reached twice
    bool honourTags = true;       // false for the printout's counting pass
};

// The steps of the walk, in the order they happen. When a step is called the
// walk state of its level holds the person, and for the marriage steps the
// family, partner, spouse index, `morespouses` and `familysurname`.
class CompactWalkVisitor {
public:
    virtual ~CompactWalkVisitor() = default;
    // A descendant at `level`; answering false ends the whole walk.
    virtual bool descendant(int person, int level) = 0;
    // One spouse family of the descendant at `level`, out of `spouseCount`.
    virtual void marriage(int level, int spouseCount) = 0;
    // The family was reached before and its children are not repeated.
    virtual void repeatedBranch(int level) = 0;
    // After the family's children, or at once when they are not walked.
    virtual void marriageDone(int level) { (void)level; }
};

// M from option 11: its value when greater than 2, else 10, never deeper
// than the walk can go.
int compactMaxGenerations(double option11);

// The surname as a level's `familysurname` holds it and a descendant's is
// compared with it: trailing blanks removed, at most 25 characters.
std::string compactSurnameKey(const Individual& person);
// Writes the key into `key`, reusing its buffer.
void compactSurnameKeyInto(const Individual& person, std::string& key);

// A person's spouse families or a family's children that exist in the
// tables, in order, held without allocating.
template <std::size_t N>
struct IdList {
    std::array<int, N> items{};
    int count = 0;
    void push(int v) { items[static_cast<std::size_t>(count++)] = v; }
    int operator[](int i) const { return items[static_cast<std::size_t>(i)]; }
    int back() const { return items[static_cast<std::size_t>(count - 1)]; }
};
using SpouseFamilies = IdList<kMaxSpouseFamilies>;
using Children = IdList<kMaxChildren>;

SpouseFamilies validSpouseFamilies(const Database& db, const Individual& person);
Children validChildren(const Database& db, const Family& family);

void walkCompact(const Database& db, int subject, const CompactWalkOptions& options, WalkState& state,
                 CompactWalkVisitor& visitor);

}  // namespace gorvane
