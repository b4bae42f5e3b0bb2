// Who may be living, decided on the GEDCOM records about to be shared.
//
// A person may be living unless the file says otherwise. The rule, in order:
//  1. Someone with a death, burial or cremation (with or without a date) is
//     dead.
//  2. Someone with a dated event of their own (birth, baptism, christening,
//     residence, occupation, any other) or a dated family event of a family
//     they are a partner in (marriage, engagement, divorce...) in the last
//     110 years may be living. A date from which no year can be read (a
//     two-digit year, a phrase with figures in it) counts as recent: when in
//     doubt, a person is kept private.
//  3. A child or a partner of someone who may be living may be living too,
//     unless their own birth, baptism, christening or marriage is dated more
//     than 110 years ago (this spreads down the generations and to
//     partners, never up to parents).
//  4. Anyone else (no dates at all, and no living relative by rule 3) is
//     taken as dead.
// Record-change dates (CHAN, CREA) and the dates of citations are not
// events and play no part.
#pragma once

#include <set>
#include <string>

#include "files/gedcom/tree/gedcom_tree.h"

namespace gorvane {

inline constexpr int kLivingYears = 110;

// The xrefs ("@I1@") of the INDI records that may be living in `currentYear`.
std::set<std::string> mayBeLiving(const GedcomTree& tree, int currentYear);

// The latest year of three or four figures in a GEDCOM date ("BET 1890 AND
// 1901" gives 1901); 0 when the date has no figures, -1 when it has figures
// but no such year.
int latestYear(std::string_view date);

}  // namespace gorvane
