/*
 * Keeps the two-way links between people and families: a family's husband, wife and child slots,
 * and each person's parentfamily and 1-based list of spouse families. Each change writes both
 * sides: createFamily and exchangePartner add the family to the partners' lists, addChild sets
 * both the child slot and parentfamily, and the delete and unlink functions clear both. Limits are
 * reported as a LinkRefusal, which refusalMessage turns into a message and a title. oneSidedLinks
 * checks the whole tables for links that the other side does not return.
 */
#include "editing/linking.h"

#include <algorithm>
#include <utility>

namespace gorvane {

namespace {

// Ids and family numbers start at 1; 0 means none and is never valid here.
bool validId(const Database& db, int id) { return id > 0 && id <= db.individualBound(); }
bool validFamily(const Database& db, int f) { return f > 0 && f <= db.familyBound(); }

// The list is 1-based: spousecount is raised first and then used as the slot. The caller must
// first check for room with hasRoomForMarriage.
void appendSpouseFamily(Individual& person, int f) {
    ++person.spousecount;
    person.spousefamilies[static_cast<std::size_t>(person.spousecount)] = static_cast<int16_t>(f);
}

}  // namespace

RefusalMessage refusalMessage(LinkRefusal refusal) {
    switch (refusal) {
        case LinkRefusal::None: return {};
        case LinkRefusal::TooManyMarriages:
            return {"This person already has 9 marriages/partnerships, which is the most a person can have - no "
                    "further marriage can be added",
                    "Too Many Marriages"};
        case LinkRefusal::TooManyChildren:
            return {"This family already has 20 children, which is the most a family can have - no further child "
                    "can be added",
                    "Too Many Children"};
        case LinkRefusal::AlreadyAChild:
            return {"This person is already a child of another family - use 'Delete Child' in that family first",
                    "Already a Child"};
        case LinkRefusal::NoRoom:
            return {"The file has no room for another individual or family", "File Full"};
    }
    return {};
}

bool hasRoomForMarriage(const Database& db, int id) {
    // 0 stands for an absent partner, which needs no room.
    if (id == 0) return true;
    return validId(db, id) && db.person(id).spousecount < kMaxSpouseFamilies;
}

// Both partners are checked before anything changes, so a refusal leaves the tables as they were.
// Either side may be 0. Example: owner 5, partner 7, ownerIsHusband false gives husband 7, wife 5.
int createFamily(Database& db, int owner, int partner, bool ownerIsHusband, LinkRefusal* refusal) {
    auto refuse = [&](LinkRefusal why) {
        if (refusal) *refusal = why;
        return 0;
    };
    if (!hasRoomForMarriage(db, owner) || !hasRoomForMarriage(db, partner)) return refuse(LinkRefusal::TooManyMarriages);
    if (db.maxfamily >= kHighestNumber) return refuse(LinkRefusal::NoRoom);
    const int f = db.newFamilyNumber();
    if (owner != 0) appendSpouseFamily(db.person(owner), f);
    if (partner != 0) appendSpouseFamily(db.person(partner), f);
    Family& family = db.family(f);
    // Whatever the slot held is cleared before the partners are set.
    family = Family{};
    family.husband() = static_cast<int16_t>(ownerIsHusband ? owner : partner);
    family.wife() = static_cast<int16_t>(ownerIsHusband ? partner : owner);
    // refusal may be null; refuse sets it on the failing paths.
    if (refusal) *refusal = LinkRefusal::None;
    return f;
}

// Checked in order: a bad family or child reports NoRoom, then a full family, then a child who
// already has parents; nothing changes until all pass.
LinkRefusal addChild(Database& db, int f, int child) {
    if (!validFamily(db, f) || !validId(db, child)) return LinkRefusal::NoRoom;
    Family& family = db.family(f);
    if (family.childcount >= kMaxChildren) return LinkRefusal::TooManyChildren;
    Individual& person = db.person(child);
    if (person.parentfamily != 0) return LinkRefusal::AlreadyAChild;
    ++family.childcount;
    family.child(family.childcount) = static_cast<int16_t>(child);
    person.parentfamily = static_cast<int16_t>(f);
    return LinkRefusal::None;
}

int createPlaceholder(Database& db, std::string_view sex, std::string_view surname) {
    // Returns 0 when no id is left.
    if (db.maxindividual >= kHighestNumber) return 0;
    const int id = db.newIndividualId();
    Individual& person = db.person(id);
    person = Individual{};
    person.setForenames("?");
    person.setSurname(surname);
    person.birthdate = " ";
    person.deathdate = " ";
    person.sex = std::string(sex);
    return id;
}

// The same person again changes nothing and needs no room check. The new partner is linked before
// the old one is unlinked; a replaced 0 is skipped by removeSpouseFamily.
LinkRefusal exchangePartner(Database& db, int f, bool wifeSlot, int newPartner) {
    if (!validFamily(db, f)) return LinkRefusal::NoRoom;
    Family& family = db.family(f);
    int16_t& slot = wifeSlot ? family.wife() : family.husband();
    const int replaced = slot;
    if (newPartner == replaced) return LinkRefusal::None;
    if (!hasRoomForMarriage(db, newPartner)) return LinkRefusal::TooManyMarriages;
    slot = static_cast<int16_t>(newPartner);
    if (newPartner != 0) appendSpouseFamily(db.person(newPartner), f);
    removeSpouseFamily(db, replaced, f);
    return LinkRefusal::None;
}

// Removes only the first match, shifting later entries down and zeroing the last used slot.
// Example: list 4, 7, 9 minus 7 gives 4, 9, 0 with spousecount 2. An invalid id or an unlisted
// family changes nothing.
void removeSpouseFamily(Database& db, int x, int f) {
    if (!validId(db, x)) return;
    Individual& person = db.person(x);
    // Capped so a stored count above the list size cannot index past it.
    const int count = std::min<int>(person.spousecount, kMaxSpouseFamilies);
    for (int k = 1; k <= count; ++k) {
        if (person.spousefamilies[static_cast<std::size_t>(k)] != f) continue;
        for (int j = k; j < count; ++j) {
            person.spousefamilies[static_cast<std::size_t>(j)] = person.spousefamilies[static_cast<std::size_t>(j + 1)];
        }
        person.spousefamilies[static_cast<std::size_t>(count)] = 0;
        --person.spousecount;
        return;
    }
}

bool deleteMarriage(Database& db, int f, int owner) {
    if (!validFamily(db, f)) return false;
    Family& family = db.family(f);
    // Refused while the family has children; otherwise both slots are cleared before the partners'
    // lists are.
    if (family.childcount > 0) return false;
    const int husband = family.husband();
    const int wife = family.wife();
    family.husband() = 0;
    family.wife() = 0;
    db.forgetKeptFamily(f);
    // Whoever the slots named, and the owner, stop listing the family.
    removeSpouseFamily(db, husband, f);
    removeSpouseFamily(db, wife, f);
    if (owner != husband && owner != wife) removeSpouseFamily(db, owner, f);
    return true;
}

// Closes the gap and returns the removed child's id, or 0 for a bad family or position. Example:
// children 3, 8, 5, position 2 leaves 3, 5 and returns 8. parentfamily is cleared only if it still
// names this family.
int deleteChild(Database& db, int f, int position) {
    if (!validFamily(db, f)) return 0;
    Family& family = db.family(f);
    if (position < 1 || position > family.childcount) return 0;
    const int child = family.child(position);
    for (int k = position; k < family.childcount; ++k) family.child(k) = family.child(k + 1);
    family.child(family.childcount) = 0;
    --family.childcount;
    if (validId(db, child) && db.person(child).parentfamily == f) db.person(child).parentfamily = 0;
    return child;
}

namespace {

// Shifts the items between from and to by one and puts the moved item at to. Example: a, b, c, d
// moving 1 to 3 gives b, c, a, d.
template <typename Get>
void moveItem(int from, int to, Get item) {
    if (from == to) return;
    const int16_t moving = item(from);
    if (from < to) {
        for (int k = from; k < to; ++k) item(k) = item(k + 1);
    } else {
        for (int k = from; k > to; --k) item(k) = item(k - 1);
    }
    item(to) = moving;
}

}  // namespace

void moveChild(Database& db, int f, int from, int to) {
    if (!validFamily(db, f)) return;
    Family& family = db.family(f);
    // Both positions must lie in 1..childcount.
    if (from < 1 || to < 1 || from > family.childcount || to > family.childcount) return;
    moveItem(from, to, [&family](int k) -> int16_t& { return family.child(k); });
}

void moveSpouseFamily(Database& db, int person, int from, int to) {
    if (!validId(db, person)) return;
    Individual& p = db.person(person);
    // Both positions must lie in 1..spousecount.
    if (from < 1 || to < 1 || from > p.spousecount || to > p.spousecount) return;
    moveItem(from, to, [&p](int k) -> int16_t& { return p.spousefamilies[static_cast<std::size_t>(k)]; });
}

bool attachedToParents(const Database& db, int id) { return validId(db, id) && db.person(id).parentfamily != 0; }
bool attachedToPartner(const Database& db, int id) { return validId(db, id) && db.person(id).spousecount > 0; }

namespace {

// Looks at the husband, wife and every child slot, whatever childcount is.
bool namesMember(const Family& family, int id) {
    for (int k = kHusbandSlot; k <= kLastMemberSlot; ++k) {
        if (family.members[static_cast<std::size_t>(k)] == id) return true;
    }
    return false;
}

}  // namespace

void unlinkEverywhere(Database& db, int id) {
    db.forgetKeptIndividual(id);  // a deleted person's lines are not written back either
    if (!validId(db, id)) return;
    for (int f = 1; f <= db.maxfamily && f <= db.familyBound(); ++f) {
        if (!namesMember(std::as_const(db).family(f), id)) continue;  // an edit copies only what it writes
        Family& family = db.family(f);
        if (family.husband() == id) family.husband() = 0;
        if (family.wife() == id) family.wife() = 0;
        // Backwards, so that deleteChild's shift cannot skip a later match.
        for (int k = family.childcount; k >= 1; --k) {
            if (family.child(k) == id) deleteChild(db, f, k);
        }
    }
    // The person's own links are cleared whatever the families named.
    Individual& person = db.person(id);
    person.parentfamily = 0;
    person.spousecount = 0;
    person.spousefamilies.fill(0);
}

// Collects one message per link that the other side does not return, families first, then people;
// the tables are not changed.
std::vector<std::string> oneSidedLinks(const Database& db) {
    std::vector<std::string> faults;
    auto lists = [&db](int id, int f) {
        const Individual& p = db.person(id);
        for (int k = 1; k <= p.spousecount && k <= kMaxSpouseFamilies; ++k) {
            if (p.spousefamilies[static_cast<std::size_t>(k)] == f) return true;
        }
        return false;
    };
    for (int f = 1; f <= db.maxfamily && f <= db.familyBound(); ++f) {
        const Family& family = db.family(f);
        for (const int partner : {static_cast<int>(family.husband()), static_cast<int>(family.wife())}) {
            if (partner == 0) continue;
            // validId comes first, so lists never reads a person outside the table.
            if (!validId(db, partner) || !lists(partner, f))
                faults.push_back("family " + std::to_string(f) + " lists partner " + std::to_string(partner) +
                                 ", who does not list it back");
        }
        for (int k = 1; k <= family.childcount; ++k) {
            const int child = family.child(k);
            if (!validId(db, child) || db.person(child).parentfamily != f)
                faults.push_back("family " + std::to_string(f) + " lists child " + std::to_string(child) +
                                 ", whose parentfamily is not " + std::to_string(f));
        }
    }
    for (int id = 1; id <= db.maxindividual && id <= db.individualBound(); ++id) {
        const Individual& p = db.person(id);
        if (p.parentfamily != 0) {
            bool found = false;
            if (validFamily(db, p.parentfamily)) {
                const Family& family = db.family(p.parentfamily);
                for (int k = 1; k <= family.childcount; ++k) found = found || family.child(k) == id;
            }
            if (!found)
                faults.push_back("person " + std::to_string(id) + " is a child of family " +
                                 std::to_string(p.parentfamily) + ", which does not list the person");
        }
        // Capped at kMaxSpouseFamilies, so a stored count above the list size cannot read past it.
        for (int k = 1; k <= p.spousecount && k <= kMaxSpouseFamilies; ++k) {
            const int f = p.spousefamilies[static_cast<std::size_t>(k)];
            if (!validFamily(db, f) || (db.family(f).husband() != id && db.family(f).wife() != id))
                faults.push_back("person " + std::to_string(id) + " lists spouse family " + std::to_string(f) +
                                 ", which does not name the person");
        }
    }
    return faults;
}

}  // namespace gorvane
