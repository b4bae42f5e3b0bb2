#include "search/all_relationships/all_relationships.h"

#include <algorithm>
#include <unordered_set>

#include "database/family_links.h"
#include "search/all_relationships/blood_links.h"
#include "search/all_relationships/link_lines.h"
#include "search/all_relationships/marriage_links.h"

namespace gorvane {

namespace {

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

std::string stepName(const Database& db, const PathStep& step) {
    std::string name = nameOf(db, step.person);
    if (step.partner != 0) name += " and " + nameOf(db, step.partner);
    return name;
}

}  // namespace

AllRelationships findAllRelationships(const Database& database, const ParentFamilies& parents, int first, int second,
                                      std::size_t limit) {
    AllRelationships answer;
    if (first == second) {
        answer.samePerson = true;
        return answer;
    }

    std::vector<RelationshipLink> found;
    for (BloodLink& blood : findBloodLinks(database, parents, first, second)) {
        RelationshipLink link;
        link.generations = blood.upFromFirst + blood.upFromSecond;
        link.fartherGenerations = std::max(blood.upFromFirst, blood.upFromSecond);
        link.group = blood.natural() ? LinkGroup::Blood : LinkGroup::ParentFamily;
        link.text = bloodLine(database, blood, first, second);
        link.path = std::move(blood.path);
        found.push_back(std::move(link));
    }
    for (MarriageLink& marriage : findMarriageLinks(database, parents, first, second)) {
        RelationshipLink link;
        link.group = LinkGroup::Marriage;
        if (marriage.form == MarriageForm::ThroughMarriage) {
            link.generations = marriage.blood.upFromFirst + marriage.blood.upFromSecond;
            link.fartherGenerations = std::max(marriage.blood.upFromFirst, marriage.blood.upFromSecond);
        } else if (marriage.form == MarriageForm::StepSiblings || marriage.form == MarriageForm::PartnersSiblings) {
            link.generations = 2;
            link.fartherGenerations = 1;
        }
        link.text = marriageLine(database, marriage, first, second);
        link.path = std::move(marriage.path);
        found.push_back(std::move(link));
    }

    std::stable_sort(found.begin(), found.end(), [](const RelationshipLink& a, const RelationshipLink& b) {
        if (a.generations != b.generations) return a.generations < b.generations;
        if (a.fartherGenerations != b.fartherGenerations) return a.fartherGenerations < b.fartherGenerations;
        return a.group < b.group;
    });

    // Two routes can give the same words (a step-parent marked in the file
    // is also the partner of a parent): the line is listed once.
    std::unordered_set<std::string> listed;
    for (RelationshipLink& link : found) {
        if (!listed.insert(link.text).second) continue;
        if (answer.links.size() < limit) {
            answer.links.push_back(std::move(link));
        } else {
            ++answer.notListed;
        }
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
