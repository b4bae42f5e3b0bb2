// Every link by marriage between two people, as the relationship finder
// makes them but through every marriage: the two married to each other;
// step-siblings (a parent of each married to the other); a link of either
// person's partner to the other person (step-parents, parents-in-law,
// brothers- and sisters-in-law, aunts, uncles and cousins by marriage);
// and two marriages: the same partner, or partners who are siblings or
// half-siblings.
#pragma once

#include <array>
#include <vector>

#include "database/tables.h"
#include "search/all_relationships/blood_links.h"
#include "search/all_relationships/parent_families.h"

namespace gorvane {

enum class MarriageForm {
    Married,           // the two share a marriage
    StepSiblings,      // `linked`: a parent of the first and a parent of the second, married
    ThroughMarriage,   // `blood` links `partner` (of `married`) to `other`
    SamePartner,       // both married to `partner`
    PartnersSiblings,  // `linked`: a partner of the first and a partner of the second are (half-)siblings
};

struct MarriageLink {
    MarriageForm form = MarriageForm::Married;
    int married = 0;  // ThroughMarriage: which of the two people's marriage it is
    int partner = 0;  // ThroughMarriage: that person's partner; SamePartner: the shared partner
    int other = 0;    // ThroughMarriage: the other of the two people
    BloodLink blood;  // ThroughMarriage: from `partner` to `other`; PartnersSiblings: between the partners
    std::array<int, 2> linked{};
    bool half = false;  // PartnersSiblings
};

// The people the link runs through, from the first person to the second.
LinkPath marriageLinkPath(const MarriageLink& link, int first, int second);

std::vector<MarriageLink> findMarriageLinks(const Database& database, const ParentFamilies& parents, int first,
                                            int second);

}  // namespace gorvane
