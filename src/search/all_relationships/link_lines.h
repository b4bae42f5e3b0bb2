// One line for each link, in the relationship finder's words and order:
// a direct line names the ancestor first; a common ancestor (or couple) is
// named with the generations up to each person, the nearer person first,
// then what the two are thus; links by marriage name the partner the link
// runs through.
#pragma once

#include <string>

#include "database/tables.h"
#include "search/all_relationships/blood_links.h"
#include "search/all_relationships/marriage_links.h"

namespace gorvane {

// A link by descent between `first` and `second` (the link's two people).
std::string bloodLine(const Database& database, const BloodLink& link, int first, int second);

// A link by marriage between the two people.
std::string marriageLine(const Database& database, const MarriageLink& link, int first, int second);

}  // namespace gorvane
