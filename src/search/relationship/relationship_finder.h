// The relationship finder: two people picked one after the other, and one
// message box saying how they are related. It tries, in this order: the
// same person twice, siblings, parent and child, a direct line of up to ten
// generations, the nearest common ancestor within nine generations,
// step-siblings, husband and wife, relationships through one person's
// marriages (eight generations on the partner's side), and links through
// two marriages; otherwise it says that no link was found.
//
// Everything the user sees goes through the prompter: message boxes, the
// prompt line and the busy pointer. `pickmode` moves 51 -> 52 -> 0.
#pragma once

#include <cstdint>

#include "database/tables.h"
#include "interfaces/prompter.h"
#include "search/relationship/ancestor_table.h"

namespace gorvane {

// The state of the most recent search. The two people may have exchanged
// roles by the time it ends (the nearer person to a common ancestor is
// named first).
struct RelationshipSearch {
    int firstperson = 0;
    int secondperson = 0;
    AncestorTable firstancestors;
    AncestorTable secondancestors;
    AncestorTable spouseancestors;
};

struct RelationshipRun {
    const Database& database;
    RelationshipSearch& search;
    int16_t& pickmode;
    int& lastfirstperson;  // the first person of the latest search
    Prompter& prompter;
};

// The first pick (`pickmode` 51): remembers the person and waits for the
// second. Nothing happens for an ID below 1.
void relationshipFirstPick(RelationshipRun& run, int person);

// The second pick (`pickmode` 52): runs the search and shows its answer.
void relationshipSecondPick(RelationshipRun& run, int person);

// A message with no spaces at the start or end of any of its lines (a name
// that ends a line leaves none behind it).
std::string withTrimmedLines(std::string_view text);

// A message as plain text lines: each LF CR LF CR break becomes one line
// break, and a break at the end is dropped.
std::string withPlainBreaks(std::string_view text);

}  // namespace gorvane
