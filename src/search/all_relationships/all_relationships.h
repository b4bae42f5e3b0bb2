// Every link between two people, the nearest first: by descent through
// every common ancestor (blood links, and links through adopted, foster
// and step parents), and by marriage through every marriage. Each link is
// one line in the relationship finder's words, with the path of people it
// runs through.
//
// The blood links come first, then the links through adopted, foster and
// step parents, then the links by marriage; within each, nearest first: the
// fewest generations in all, then the fewest on the farther person's side.
// A marriage counts no generations.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "database/tables.h"
#include "search/all_relationships/link_path.h"
#include "search/all_relationships/parent_families.h"

namespace gorvane {

enum class LinkGroup { Blood, ParentFamily, Marriage };

struct RelationshipLink {
    std::string text;
    int generations = 0;         // up from both people together
    int fartherGenerations = 0;  // up from the farther of the two
    LinkGroup group = LinkGroup::Blood;
    LinkPath path;               // from the first person to the second
};

struct AllRelationships {
    bool samePerson = false;
    std::vector<RelationshipLink> links;  // the nearest first, at most the limit asked for
    std::size_t notListed = 0;            // links beyond the limit
};

inline constexpr std::size_t kListedLinks = 200;

AllRelationships findAllRelationships(const Database& database, const ParentFamilies& parents, int first, int second,
                                      std::size_t limit = kListedLinks);

// The path as lines: the first person's name, then one line a step
// ("child of L1 Lane", "parents of R1 Reed", "spouse/partner of Sue Shaw").
std::vector<std::string> pathLines(const Database& database, const LinkPath& path);

}  // namespace gorvane
