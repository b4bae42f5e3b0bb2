/*
 * Finds every link by marriage between two people and turns any such link into a path of people
 * running from the first to the second. findMarriageLinks hands the pair to a one-shot
 * MarriageSearch, whose run collects links in a fixed order: the two married to each other,
 * step-siblings, each person's partners linked by blood to the other, and then pairs of marriages.
 * The searches read spouse families from the database and parent families through a ParentFamilies
 * source, so adoptive, foster or step marks change which parents count as natural.
 * marriageLinkPath rebuilds the path from a link's form and its fields.
 */
#include "search/all_relationships/marriage_links.h"

#include <algorithm>

#include "database/family_links.h"

namespace gorvane {

namespace {

// The other partner of `person` in `family`; 0 when none.
int otherPartner(const Database& database, int family, int person) {
    const int husband = husbandOf(database, family);
    const int wife = wifeOf(database, family);
    // A family whose husband and wife are both `person` gives 0, as does a family where `person`
    // is neither. Example: husband 7, wife 9 and person 7 give 9.
    if (husband == person) return wife == person ? 0 : wife;
    return wife == person ? husband : 0;
}

// The person's natural parents.
std::vector<int> naturalParents(const Database& database, const ParentFamilies& parents, int person) {
    std::vector<ParentFamily> families;
    parents.parentFamiliesOf(person, families);
    std::vector<int> found;
    for (const ParentFamily& family : families) {
        const int father = husbandOf(database, family.family);
        const int mother = wifeOf(database, family.family);
        // Only a side marked Natural counts, so an adoptive, foster or step parent in a listed
        // family is left out; a parent reached through two families is listed twice.
        if (father > 0 && family.father == ParentKind::Natural) found.push_back(father);
        if (mother > 0 && family.mother == ParentKind::Natural) found.push_back(mother);
    }
    return found;
}

bool contains(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

bool isChildOf(const ParentFamilies& parents, int child, int family) {
    std::vector<ParentFamily> families;
    parents.parentFamiliesOf(child, families);
    return std::any_of(families.begin(), families.end(), [family](const ParentFamily& f) { return f.family == family; });
}

LinkPath twoSteps(int from, int to, PathMove move) { return {{from}, {to, 0, move}}; }

class MarriageSearch {
public:
    MarriageSearch(const Database& database, const ParentFamilies& parents, int first, int second)
        : db_(database), parents_(parents), first_(first), second_(second) {}

    // Links come out in this order: Married, StepSiblings, the second person's marriages, the
    // first person's, then the two-marriage links. links_ is moved out, so one object yields its
    // links once.
    std::vector<MarriageLink> run() {
        married();
        stepSiblings();
        throughMarriages(second_, first_);
        throughMarriages(first_, second_);
        twoMarriages();
        return std::move(links_);
    }

private:
    void married() {
        if (!shareSpouseFamily(db_, first_, second_)) return;
        MarriageLink link;
        link.form = MarriageForm::Married;
        links_.push_back(std::move(link));
    }

    void stepSiblings() {
        const std::vector<int> ofFirst = naturalParents(db_, parents_, first_);
        const std::vector<int> ofSecond = naturalParents(db_, parents_, second_);
        for (int a : ofFirst) {
            for (int b : ofSecond) {
                // A parent of both people makes them siblings, not step-siblings, so any pair in
                // which either parent belongs to both lists is skipped. Example: parents {3, 4}
                // and {4, 5} leave only the pair 3 and 5, which is kept if those two share a
                // spouse family.
                if (a == b || contains(ofFirst, b) || contains(ofSecond, a) || !shareSpouseFamily(db_, a, b)) continue;
                MarriageLink link;
                link.form = MarriageForm::StepSiblings;
                link.linked = {a, b};
                links_.push_back(std::move(link));
            }
        }
    }

    // Links of each partner of `married` to `other`, leaving out those that
    // run down through the marriage itself: there `married` is a parent too.
    void throughMarriages(int married, int other) {
        for (int family : spouseFamiliesOf(db_, married)) {
            const int partner = otherPartner(db_, family, married);
            // A partner who is the other person is the Married case, which married() already
            // records.
            if (partner == 0 || partner == other) continue;
            for (BloodLink& blood : findBloodLinks(db_, parents_, partner, other)) {
                // Entry 1 of the blood path is the person after the partner; with no steps up, a
                // child of this very family there means the link runs through the marriage's own
                // children.
                if (blood.upFromFirst == 0 && isChildOf(parents_, bloodLinkPath(blood)[1].person, family)) continue;
                MarriageLink link;
                link.form = MarriageForm::ThroughMarriage;
                link.married = married;
                link.partner = partner;
                link.other = other;
                link.blood = std::move(blood);
                links_.push_back(std::move(link));
            }
        }
    }

    void twoMarriages() {
        const std::vector<int> ofSecond = spouseFamiliesOf(db_, second_);
        for (int fa : spouseFamiliesOf(db_, first_)) {
            const int a = otherPartner(db_, fa, first_);
            if (a == 0 || a == second_) continue;
            for (int fb : ofSecond) {
                const int b = otherPartner(db_, fb, second_);
                if (b == 0 || b == first_) continue;
                // Both are married to the same person: a SamePartner link, and no blood search is
                // made from a person to themselves.
                if (a == b) {
                    MarriageLink link;
                    link.form = MarriageForm::SamePartner;
                    link.partner = a;
                    links_.push_back(std::move(link));
                    continue;
                }
                for (const BloodLink& blood : findBloodLinks(db_, parents_, a, b)) {
                    // Keeps only links one step up from each partner that natural() accepts; links
                    // reaching further up, such as cousins, are dropped.
                    if (blood.upFromFirst != 1 || blood.upFromSecond != 1 || !blood.natural()) continue;
                    MarriageLink link;
                    link.form = MarriageForm::PartnersSiblings;
                    link.linked = {a, b};
                    link.half = blood.half;
                    link.blood = blood;
                    links_.push_back(std::move(link));
                }
            }
        }
    }

    const Database& db_;
    const ParentFamilies& parents_;
    int first_;
    int second_;
    std::vector<MarriageLink> links_;
};

}  // namespace

LinkPath marriageLinkPath(const MarriageLink& link, int first, int second) {
    switch (link.form) {
        case MarriageForm::Married: return twoSteps(first, second, PathMove::Partner);
        case MarriageForm::StepSiblings:
            // Up from first to a parent, across that parent's marriage, then down to second.
            return {{first}, {link.linked[0], 0, PathMove::Up}, {link.linked[1], 0, PathMove::Partner},
                    {second, 0, PathMove::Down}};
        case MarriageForm::ThroughMarriage: {
            const LinkPath path =
                joinedPaths(twoSteps(link.married, link.partner, PathMove::Partner), bloodLinkPath(link.blood));
            // The joined path starts at `married`; when that is the second person it is reversed,
            // so the path runs from `first` to `second`.
            return link.married == first ? path : reversedPath(path);
        }
        case MarriageForm::SamePartner:
            return {{first}, {link.partner, 0, PathMove::Partner}, {second, 0, PathMove::Partner}};
        case MarriageForm::PartnersSiblings:
            // From first across to their partner linked[0], along the blood path to linked[1],
            // then across to second.
            return joinedPaths(twoSteps(first, link.linked[0], PathMove::Partner),
                               joinedPaths(bloodLinkPath(link.blood), twoSteps(link.linked[1], second, PathMove::Partner)));
    }
    // Reached only for a form value outside the enum's named cases.
    return {};
}

std::vector<MarriageLink> findMarriageLinks(const Database& database, const ParentFamilies& parents, int first,
                                            int second) {
    // A person has no marriage link to themselves, so the list is empty.
    if (first == second) return {};
    return MarriageSearch(database, parents, first, second).run();
}

}  // namespace gorvane
