/*
 * Lists every link between two people by gathering blood links and marriage links, wording each
 * one and sorting them nearest first. Identical wordings are dropped, and only links within the
 * limit get their path of people. pathLines then turns one such path into readable lines.
 */
#include "search/all_relationships/all_relationships.h"

#include <algorithm>
#include <unordered_set>

#include "database/family_links.h"
#include "search/all_relationships/blood_links.h"
#include "search/all_relationships/link_lines.h"
#include "search/all_relationships/marriage_links.h"

namespace gorvane {

namespace {

// Picks the word for the parent kind; Natural, like any kind that is not listed, falls through to
// the natural word.
const char* kindWord(ParentKind kind, const char* natural, const char* adopted, const char* foster,
                     const char* step) {
    switch (kind) {
        case ParentKind::Adopted: return adopted;
        case ParentKind::Foster: return foster;
        case ParentKind::Step: return step;
        case ParentKind::Natural: break;
    }
    return natural;
}

// A step that stands for a couple is named as "A and B".
std::string stepName(const Database& db, const PathStep& step) {
    std::string name = nameOf(db, step.person);
    if (step.partner != 0) name += " and " + nameOf(db, step.partner);
    return name;
}

}  // namespace

AllRelationships findAllRelationships(const Database& database, const ParentFamilies& parents, int first, int second,
                                      std::size_t limit) {
    AllRelationships answer;
    // The same person has no links, so nothing is searched.
    if (first == second) {
        answer.samePerson = true;
        return answer;
    }

    // Each link is worded first and given its path only once it is listed.
    struct Found {
        RelationshipLink link;
        std::size_t index = 0;
        bool byMarriage = false;
    };
    const std::vector<BloodLink> blood = findBloodLinks(database, parents, first, second);
    const std::vector<MarriageLink> marriages = findMarriageLinks(database, parents, first, second);
    std::vector<Found> found;
    found.reserve(blood.size() + marriages.size());
    for (std::size_t i = 0; i < blood.size(); ++i) {
        const BloodLink& b = blood[i];
        Found f{{}, i, false};
        // Generations count up from both sides, and the farther side breaks ties: first cousins
        // have 2 + 2 = 4 generations, with 2 on the farther side.
        f.link.generations = b.upFromFirst + b.upFromSecond;
        f.link.fartherGenerations = std::max(b.upFromFirst, b.upFromSecond);
        // Links through adopted, foster or step parents form their own group, sorted after the
        // natural blood links.
        f.link.group = b.natural() ? LinkGroup::Blood : LinkGroup::ParentFamily;
        f.link.text = bloodLine(database, b, first, second);
        found.push_back(std::move(f));
    }
    for (std::size_t i = 0; i < marriages.size(); ++i) {
        const MarriageLink& m = marriages[i];
        Found f{{}, i, true};
        f.link.group = LinkGroup::Marriage;
        if (m.form == MarriageForm::ThroughMarriage) {
            f.link.generations = m.blood.upFromFirst + m.blood.upFromSecond;
            f.link.fartherGenerations = std::max(m.blood.upFromFirst, m.blood.upFromSecond);
        } else if (m.form == MarriageForm::StepSiblings || m.form == MarriageForm::PartnersSiblings) {
            f.link.generations = 2;
            f.link.fartherGenerations = 1;
        }
        f.link.text = marriageLine(database, m, first, second);
        found.push_back(std::move(f));
    }

    // Sorts by group in the order Blood, ParentFamily, Marriage, then by generations, then by the
    // farther side; the stable sort keeps links that tie in the order they were found.
    std::stable_sort(found.begin(), found.end(), [](const Found& x, const Found& y) {
        const RelationshipLink& a = x.link;
        const RelationshipLink& b = y.link;
        if (a.group != b.group) return a.group < b.group;
        if (a.generations != b.generations) return a.generations < b.generations;
        return a.fartherGenerations < b.fartherGenerations;
    });

    // Two routes can give the same words (a step-parent marked in the file
    // is also the partner of a parent): the line is listed once.
    std::unordered_set<std::string> listed;
    for (Found& f : found) {
        // A repeated wording is skipped before the limit is checked, so duplicates are never
        // counted in notListed.
        if (!listed.insert(f.link.text).second) continue;
        // Links past the limit are only counted, and they get no path.
        if (answer.links.size() >= limit) {
            ++answer.notListed;
            continue;
        }
        // The path is worked out only for listed links, from the index kept into the blood or
        // marriage vector.
        f.link.path = f.byMarriage ? marriageLinkPath(marriages[f.index], first, second) : bloodLinkPath(blood[f.index]);
        answer.links.push_back(std::move(f.link));
    }
    return answer;
}

std::vector<std::string> pathLines(const Database& database, const LinkPath& path) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const PathStep& step = path[i];
        const std::string name = stepName(database, step);
        switch (step.move) {
            case PathMove::Start: lines.push_back(name); break;
            case PathMove::Up:
                lines.push_back(
                    std::string(kindWord(step.kind, "child", "adopted child", "foster child", "stepchild")) + " of " +
                    name);
                break;
            case PathMove::Down: {
                // A step down from a couple says "parents": after a step naming L1 Lane and a
                // partner, a natural Down step reads "parents of ...".
                const bool couple = i > 0 && path[i - 1].partner != 0;
                std::string word = kindWord(step.kind, "parent", "adoptive parent", "foster parent", "step-parent");
                lines.push_back(word + (couple ? "s" : "") + " of " + name);
                break;
            }
            case PathMove::Partner: lines.push_back("spouse/partner of " + name); break;
        }
    }
    return lines;
}

}  // namespace gorvane
