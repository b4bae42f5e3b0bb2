/*
 * Collects a branch into a BranchSelection by a recursive depth-first walk. The constructor grows
 * the per-ID and per-family tables to the database bounds. visit takes the person, each spouse
 * family and the partner in it, then recurses into the children one level deeper. takePerson and
 * takeFamily append only what is not yet listed. The position tables also serve as membership
 * tests, with 0 meaning absent, which is why positions count from 1.
 */
#include "files/branch/branch_walk.h"

#include "database/family_links.h"

namespace gorvane {

void BranchSelection::clear() { *this = BranchSelection{}; }

bool BranchSelection::hasPerson(int id) const {
    // IDs of 0, negative, or past the table count as absent instead of being indexed.
    return id > 0 && id < static_cast<int>(personPositions.size()) &&
           personPositions[static_cast<std::size_t>(id)] != 0;
}

bool BranchSelection::hasFamily(int family) const {
    return family > 0 && family < static_cast<int>(familyPositions.size()) &&
           familyPositions[static_cast<std::size_t>(family)] != 0;
}

namespace {

class BranchWalk {
public:
    BranchWalk(const Database& database, BranchSelection& selection) : db_(database), s_(selection) {
        // The tables only grow and are never reset here, so a further root adds to what earlier
        // roots collected.
        const auto people = static_cast<std::size_t>(database.individualBound() + 1);
        const auto families = static_cast<std::size_t>(database.familyBound() + 1);
        if (s_.personPositions.size() < people) s_.personPositions.resize(people, 0);
        if (s_.walkedFrom.size() < people) s_.walkedFrom.resize(people, 0);
        if (s_.familyPositions.size() < families) s_.familyPositions.resize(families, 0);
    }

    void visit(int person, int level) {
        takePerson(person);
        // A person met again is walked again only from a shallower level,
        // where the level limit lets the walk reach further down; from the
        // same level or deeper it would meet only people already taken.
        const int8_t walked = s_.walkedFrom[static_cast<std::size_t>(person)];
        // For example, a person walked from level 5 and met again at level 3 is walked again and
        // reaches two more generations; met again at level 6, the walk returns at once.
        if (walked != 0 && walked <= level) return;
        for (int f : spouseFamiliesOf(db_, person)) {
            takeFamily(f);
            if (const int partner = partnerIn(db_, f, person); partner != 0) takePerson(partner);
            // At the last level the family and the partner are still taken; only the children are
            // not followed.
            if (level + 1 > kBranchLevels) continue;
            const Family& family = db_.family(f);
            const int children = family.childcount < kMaxChildren ? family.childcount : kMaxChildren;
            for (int k = 1; k <= children; ++k) {
                const int child = family.child(k);
                // Child IDs of 0 or beyond the bound are skipped, so no table is indexed outside
                // its size.
                if (child > 0 && child <= db_.individualBound()) visit(child, level + 1);
            }
        }
        const int8_t now = s_.walkedFrom[static_cast<std::size_t>(person)];
        // The level is stored only after all families are walked, and the shallowest one is kept;
        // int8_t is wide enough because levels stop at 24.
        if (now == 0 || level < now) s_.walkedFrom[static_cast<std::size_t>(person)] = static_cast<int8_t>(level);
    }

private:
    void takePerson(int id) {
        if (s_.hasPerson(id)) return;
        s_.people.push_back(id);
        s_.personPositions[static_cast<std::size_t>(id)] = static_cast<int>(s_.people.size());
    }
    void takeFamily(int f) {
        if (s_.hasFamily(f)) return;
        s_.families.push_back(f);
        s_.familyPositions[static_cast<std::size_t>(f)] = static_cast<int>(s_.families.size());
    }

    const Database& db_;
    BranchSelection& s_;
};

}  // namespace

void addBranchRoot(const Database& database, BranchSelection& selection, int root) {
    if (root <= 0 || root > database.individualBound()) return;
    BranchWalk(database, selection).visit(root, 1);
}

}  // namespace gorvane
