/*
 * Decides which INDI records may be living. latestYear reads the years out of a date, weighEvents
 * turns a record's dated events into evidence, and mayBeLiving collects that evidence for each
 * person. It then adds each family's evidence to its partners and spreads "may be living" from the
 * seeded people to their children and partners through a work list. The people map is filled in a
 * first pass over the INDI records, so the family pass links only members whose xref names an INDI
 * record.
 */
#include "files/gedcom/sharing/living_people.h"

#include <map>
#include <vector>

namespace gorvane {

// Scans runs of digits, and only runs of three or four digits count as years. For "1699/1700" the
// run 1700 follows a slash and is skipped, giving 1699. "5 MAY 23" has figures but no such run,
// giving -1.
int latestYear(std::string_view date) {
    int latest = 0;
    bool figures = false;
    std::size_t i = 0;
    while (i < date.size()) {
        if (date[i] < '0' || date[i] > '9') {
            ++i;
            continue;
        }
        figures = true;
        std::size_t end = i;
        int number = 0;
        // Only the first six digits are added up, so a long run cannot overflow `number`. The next
        // loop skips the rest of the run, and its length then rules it out as a year.
        while (end < date.size() && date[end] >= '0' && date[end] <= '9' && end - i < 6) {
            number = number * 10 + (date[end] - '0');
            ++end;
        }
        while (end < date.size() && date[end] >= '0' && date[end] <= '9') ++end;
        const std::size_t length = end - i;
        // "1900/01": the second half of a dual year is not a year of its own.
        const bool dualTail = i > 0 && date[i - 1] == '/';
        if ((length == 3 || length == 4) && !dualTail && number > latest) latest = number;
        i = end;
    }
    // Keeps "no figures" (0, which weighEvents ignores) apart from "figures but no readable year"
    // (-1, which weighEvents counts as recent).
    if (latest == 0 && figures) return -1;
    return latest;
}

namespace {

bool isDeathEvent(std::string_view tag) { return tag == "DEAT" || tag == "BURI" || tag == "CREM"; }
bool isBirthEvent(std::string_view tag) { return tag == "BIRT" || tag == "CHR" || tag == "BAPM"; }
bool isChangeRecord(std::string_view tag) { return tag == "CHAN" || tag == "CREA"; }

struct Evidence {
    bool dead = false;
    bool recent = false;  // a dated event in the last 110 years
    bool old = false;     // birth, baptism or marriage dated more than 110 years ago
};

struct Person {
    Evidence evidence;
    std::vector<std::string> children;
    std::vector<std::string> partners;
};

// Weighs the dated level-1 events of a record: births and baptisms (and, for
// a family, `marriageIsOld`, its marriage) are the "old" evidence of rule 3.
void weighEvents(const GedcomNode& record, int currentYear, bool marriageIsOld, Evidence& evidence) {
    for (const GedcomNode& event : record.children) {
        if (isChangeRecord(event.tag)) continue;
        const GedcomNode* date = event.child("DATE");
        if (date == nullptr || date->value.empty()) continue;
        const int year = latestYear(date->value);
        if (year == 0) continue;
        // With currentYear 2024 the cut is 1914. A year of 1915 or later, or -1, is recent. A year
        // of 1914 or earlier counts only for a birth-type event (or the family's marriage), and
        // then as old. An old residence or occupation gives no evidence at all.
        if (year < 0 || year > currentYear - kLivingYears) {
            evidence.recent = true;
        } else if (isBirthEvent(event.tag) || (marriageIsOld && event.tag == "MARR")) {
            evidence.old = true;
        }
    }
}

}  // namespace

std::set<std::string> mayBeLiving(const GedcomTree& tree, int currentYear) {
    std::map<std::string, Person> people;
    for (const GedcomNode& record : tree.records) {
        if (record.tag != "INDI" || record.xref.empty()) continue;
        // operator[] makes an entry for every INDI with an xref, even one with no events, so the
        // later `contains` tells whether a pointer names a known person.
        Person& person = people[record.xref];
        for (const GedcomNode& event : record.children) {
            // The tag alone is enough: a death, burial or cremation needs no date.
            if (isDeathEvent(event.tag)) person.evidence.dead = true;
        }
        weighEvents(record, currentYear, false, person.evidence);
    }
    for (const GedcomNode& record : tree.records) {
        if (record.tag != "FAM") continue;
        Evidence family;
        weighEvents(record, currentYear, true, family);
        std::vector<std::string> partners;
        std::vector<std::string> children;
        for (const GedcomNode& member : record.children) {
            // Pointers to xrefs that are not INDI records are skipped, so every name stored in
            // partners and children is a key of `people`.
            if (!member.isPointer() || !people.contains(member.value)) continue;
            if (member.tag == "HUSB" || member.tag == "WIFE") partners.push_back(member.value);
            if (member.tag == "CHIL") children.push_back(member.value);
        }
        // Each partner takes the family's evidence and gets the other partners and all the
        // children as relatives. Children get no link back, so the spread never reaches parents.
        for (const std::string& partner : partners) {
            Person& person = people[partner];
            person.evidence.recent |= family.recent;
            person.evidence.old |= family.old;
            for (const std::string& other : partners) {
                if (other != partner) person.partners.push_back(other);
            }
            person.children.insert(person.children.end(), children.begin(), children.end());
        }
    }

    std::set<std::string> living;
    std::vector<std::string> spreading;
    // Only people with recent evidence of their own, or from a family they are a partner in, and
    // no death seed the spread.
    for (const auto& [xref, person] : people) {
        if (!person.evidence.dead && person.evidence.recent) {
            living.insert(xref);
            spreading.push_back(xref);
        }
    }
    // A person goes into `living` before being pushed, and anyone already there is skipped, so
    // each person is pushed once at most and the loop ends even when links form a cycle.
    while (!spreading.empty()) {
        const std::string xref = std::move(spreading.back());
        spreading.pop_back();
        const Person& person = people[xref];
        for (const auto* relatives : {&person.children, &person.partners}) {
            for (const std::string& relative : *relatives) {
                const Evidence& evidence = people[relative].evidence;
                // A dead or old relative stops the spread along this link: their own children and
                // partners are not reached through them, though another path may still reach them.
                if (evidence.dead || evidence.old || living.contains(relative)) continue;
                living.insert(relative);
                spreading.push_back(relative);
            }
        }
    }
    return living;
}

}  // namespace gorvane
