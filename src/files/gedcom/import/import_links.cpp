/*
 * Joins the two directions of links into the fixed slots of the tables, then marks the link lines
 * those slots hold. The person side is FAMS and FAMC; the family side is HUSB, WIFE and CHIL.
 * storeLinks first fills family slots from person-side links. It then orders each person's partner
 * and parent families and trims them to the limits, reporting each case cut. Last, it writes the
 * family slots. ownLinkLines must run after storeLinks, since it compares each link line with what
 * the tables ended up holding.
 */
#include "files/gedcom/import/import_links.h"

#include <algorithm>
#include <string>

#include "database/text.h"
#include "files/gedcom/import/import_context.h"

namespace gorvane::import {

namespace {

// A link the tables have no room for stays in the file's lines, which a
// save writes back; the program does not show it.
constexpr const char* kKeptNotShown = ", kept in the file, not shown";

bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Removes every occurrence, not only the first.
void removeValue(std::vector<int>& list, int value) { list.erase(std::remove(list.begin(), list.end(), value), list.end()); }

// "family 12 (John Smith & Mary Jones)"
std::string familyLabel(const Database& db, const FamilyLinks& family, int number) {
    std::string partners;
    // Absent partners (0) are skipped. A family with no named partner gets no parentheses.
    for (int id : {family.husband, family.wife}) {
        if (id == 0) continue;
        appendText(partners, trim(displayName(db.person(id))), " & ");
    }
    std::string label = "family " + std::to_string(number);
    if (!partners.empty()) label += " (" + partners + ")";
    return label;
}

std::string personLabel(const Database& db, int id) {
    std::string name(trim(displayName(db.person(id))));
    return name.empty() ? "person " + std::to_string(id) : name + ", person " + std::to_string(id);
}

}  // namespace

void storeLinks(std::vector<PersonLinks>& people, std::vector<FamilyLinks>& families, int firstId, int firstFamily,
                Database& db, ImportReport& report) {
    // families is indexed by family number, so its size bounds the numbers. A pointer to a family
    // before firstFamily is ignored here.
    const int familyCount = static_cast<int>(families.size());
    const auto familyExists = [&](int f) { return f >= firstFamily && f < familyCount; };

    // FAMS and FAMC lines the family itself does not state.
    for (int id = firstId; id < static_cast<int>(people.size()); ++id) {
        PersonLinks& links = people[static_cast<std::size_t>(id)];
        for (int f : links.spouseFamilies) {
            if (!familyExists(f)) continue;
            FamilyLinks& family = families[static_cast<std::size_t>(f)];
            // A family that already names the person needs nothing.
            if (family.husband == id || family.wife == id) continue;
            // Sex picks the slot tried first: F the wife slot, anything else the husband slot.
            // Example: a man's FAMS to a family with husband 5 and no wife counts as unconfirmed.
            // A person of unknown sex would take that free wife slot.
            const bool female = db.person(id).sex == "F";
            int& first = female ? family.wife : family.husband;
            int& second = female ? family.husband : family.wife;
            if (first == 0) {
                first = id;
            } else if (second == 0 && db.person(id).sex != "M" && !female) {
                second = id;
            } else {
                ++report.unconfirmedLinks;
            }
        }
        for (int f : links.parentFamilies) {
            if (!familyExists(f)) continue;
            std::vector<int>& children = families[static_cast<std::size_t>(f)].children;
            // A FAMC adds the person once, after the children the family's own CHIL lines named.
            if (!contains(children, id)) children.push_back(id);
        }
    }

    // Each person's partner and parent families: the person's own order
    // first, then families that name the person without a FAMS or FAMC.
    std::vector<std::vector<int>> partnerIn(people.size());
    std::vector<std::vector<int>> childOf(people.size());
    // Inverts the family side. For each person, it lists the families whose slots name them, in
    // rising family number.
    for (int f = firstFamily; f < familyCount; ++f) {
        const FamilyLinks& family = families[static_cast<std::size_t>(f)];
        for (int id : {family.husband, family.wife}) {
            if (id != 0) partnerIn[static_cast<std::size_t>(id)].push_back(f);
        }
        for (int id : family.children) childOf[static_cast<std::size_t>(id)].push_back(f);
    }
    for (int id = firstId; id < static_cast<int>(people.size()); ++id) {
        const PersonLinks& links = people[static_cast<std::size_t>(id)];
        // Stated families come first, but only those that now name the person, each once; the rest
        // follow in family number order. Example: stated {7, 3, 7} and actual {2, 3, 7} give {7,
        // 3, 2}.
        const auto ordered = [](const std::vector<int>& stated, const std::vector<int>& actual) {
            std::vector<int> order;
            for (int f : stated) {
                if (contains(actual, f) && !contains(order, f)) order.push_back(f);
            }
            for (int f : actual) {
                if (!contains(order, f)) order.push_back(f);
            }
            return order;
        };
        std::vector<int> spouses = ordered(links.spouseFamilies, partnerIn[static_cast<std::size_t>(id)]);
        // Each family past the kMaxSpouseFamilies slots loses this person as partner, so both
        // directions agree. Each is reported with its 1-based position.
        for (std::size_t k = kMaxSpouseFamilies; k < spouses.size(); ++k) {
            const int f = spouses[k];
            FamilyLinks& family = families[static_cast<std::size_t>(f)];
            // The label is made before the partner slot is cleared, so it still names this person.
            const std::string label = familyLabel(db, family, f);
            (family.husband == id ? family.husband : family.wife) = 0;
            ++report.extraMarriages;
            report.cases.push_back("marriage " + std::to_string(k + 1) + " of " + personLabel(db, id) + ": " + label +
                                   kKeptNotShown);
        }
        if (spouses.size() > kMaxSpouseFamilies) spouses.resize(kMaxSpouseFamilies);
        Individual& person = db.person(id);
        // Slot 0 of spousefamilies is not written. Families go in slots 1 to spousecount.
        person.spousecount = static_cast<int16_t>(spouses.size());
        for (std::size_t k = 0; k < spouses.size(); ++k) {
            person.spousefamilies[k + 1] = static_cast<int16_t>(spouses[k]);
        }

        const std::vector<int> parents = ordered(links.parentFamilies, childOf[static_cast<std::size_t>(id)]);
        // Only the first parent family is held. Each later one drops the person from its children,
        // so that family no longer lists them either.
        for (std::size_t k = 1; k < parents.size(); ++k) {
            const int f = parents[k];
            removeValue(families[static_cast<std::size_t>(f)].children, id);
            ++report.extraParentFamilies;
            const std::string label = familyLabel(db, families[static_cast<std::size_t>(f)], f);
            report.cases.push_back("parent family " + std::to_string(k + 1) + " of " + personLabel(db, id) + ": " +
                                   label + kKeptNotShown);
        }
        // 0 when no family names the person as a child.
        person.parentfamily = static_cast<int16_t>(parents.empty() ? 0 : parents.front());
    }

    for (int f = firstFamily; f < familyCount; ++f) {
        FamilyLinks& links = families[static_cast<std::size_t>(f)];
        Family& family = db.family(f);
        family.husband() = static_cast<int16_t>(links.husband);
        family.wife() = static_cast<int16_t>(links.wife);
        // At most kMaxChildren children go into slots 1 to kept; the rest are reported.
        const int kept = std::min<int>(static_cast<int>(links.children.size()), kMaxChildren);
        for (int k = 0; k < kept; ++k) family.child(k + 1) = static_cast<int16_t>(links.children[static_cast<std::size_t>(k)]);
        family.childcount = static_cast<int16_t>(kept);
        for (std::size_t k = kMaxChildren; k < links.children.size(); ++k) {
            const int id = links.children[k];
            const std::string label = familyLabel(db, links, f);
            const std::string position = "child " + std::to_string(k + 1);
            ++report.extraChildren;
            report.cases.push_back(position + " of " + label + ": " + personLabel(db, id) + kKeptNotShown);
            Individual& child = db.person(id);
            // A child past the slots whose held parent family is this one loses it, so neither
            // direction holds the link.
            if (child.parentfamily == f) child.parentfamily = 0;
        }
    }
}

// The link lines whose links the tables hold, each with what it holds: a
// save writes them back as read while the links are unchanged. The first
// line of each link counts; repeats and links without room stay as lines.
void ownLinkLines(ImportContext& context, const std::vector<PersonLinks>& people,
                  const std::vector<FamilyLinks>& families, int firstId, int firstFamily, const Database& db) {
    // The stored number is what keepImportedLines passes on as the link's target.
    const auto own = [&](const LinkLine& link, LineOwner owner) {
        context.own(link.line, owner);
        context.linked[static_cast<std::size_t>(link.line)] = link.number;
    };
    for (int id = firstId; id < static_cast<int>(people.size()); ++id) {
        const PersonLinks& links = people[static_cast<std::size_t>(id)];
        const Individual& person = db.person(id);
        // A copy of the held partner families: slots 1 to spousecount, capped at
        // kMaxSpouseFamilies.
        std::vector<int> spouses(person.spousefamilies.begin() + 1,
                                 person.spousefamilies.begin() + 1 + std::min<int>(person.spousecount, kMaxSpouseFamilies));
        // Lines are matched in file order, so the first FAMS line to a held family is the one
        // owned.
        for (const LinkLine& link : links.spouseLines) {
            const auto at = std::find(spouses.begin(), spouses.end(), link.number);
            if (at == spouses.end()) continue;
            own(link, LineOwner::SpouseFamily);
            *at = 0;  // each family once
        }
        for (const LinkLine& link : links.parentLines) {
            // Only the first FAMC line naming the held parent family is owned.
            if (link.number != person.parentfamily) continue;
            own(link, LineOwner::ParentFamily);
            break;
        }
    }
    for (int f = firstFamily; f < static_cast<int>(families.size()); ++f) {
        const FamilyLinks& links = families[static_cast<std::size_t>(f)];
        const Family& family = db.family(f);
        // A partner dropped for want of room has its line kept, not held.
        if (links.husbandLine >= 0 && links.husband != 0 && family.husband() == links.husband) {
            own({links.husbandLine, links.husband}, LineOwner::Husband);
        }
        if (links.wifeLine >= 0 && links.wife != 0 && family.wife() == links.wife) {
            own({links.wifeLine, links.wife}, LineOwner::Wife);
        }
        // Each CHIL line whose person is in one of slots 1 to childcount is owned.
        for (const LinkLine& link : links.childLines) {
            for (int k = 1; k <= family.childcount; ++k) {
                if (family.child(k) == link.number) {
                    own(link, LineOwner::Child);
                    break;
                }
            }
        }
    }
}

}  // namespace gorvane::import
