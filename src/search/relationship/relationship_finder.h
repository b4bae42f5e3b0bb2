// The relationship finder: two people picked one after the other, and one
// message box saying how they are related. It tries, in this order: the
// same person twice, siblings, parent and child, a direct line of up to ten
// generations, the nearest common ancestor within nine generations,
// step-siblings, husband and wife, relationships through one person's
// marriages (eight generations on the partner's side), and links through
// two marriages; otherwise it says that no link was found.
//
// The search returns its answer; the window and `gorvane-cli relate` show
// it. Only the progress of a search (the prompt line and the busy pointer
// while the tables are built) goes through the prompter as it runs.
#pragma once

#include <array>
#include <string>
#include <vector>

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

// The kind of link a search found, in the order the steps try them.
enum class RelationshipKind {
    SamePerson,
    Siblings,
    ParentAndChild,
    DirectLine,
    CommonAncestor,
    StepSiblings,
    Married,
    DirectLineByMarriage,
    CommonAncestorByMarriage,
    TwoMarriages,
    NoLink,
};

// One message box of an answer, its lines already trimmed.
struct RelationshipWords {
    std::string caption;
    std::string text;
    MessageIcon icon = MessageIcon::Information;
};

struct RelationshipAnswer {
    RelationshipKind kind = RelationshipKind::NoLink;
    // The two people as the words name them: the ancestor or parent first in
    // a direct line, the nearer one to a common ancestor first.
    int first = 0;
    int second = 0;
    // Generations up from each person to the common ancestor, or from the
    // descendant to the ancestor (0 for the ancestor).
    int generationsFromFirst = 0;
    int generationsFromSecond = 0;
    int commonAncestor = 0;
    // The marriage a link runs through: a person and the partner; for a link
    // via two marriages, the partner of each person.
    std::array<int, 2> marriedPair{};
    // The two are also married/partners (said in a second message box).
    bool alsoMarried = false;
    // The message boxes, in the order they are shown; none for a parent
    // found in a direct line that was linked only one way.
    std::vector<RelationshipWords> words;
    // The prompt line once the boxes are closed.
    std::string finalPrompt;
};

// The prompt after the first pick: the search waits for the second person.
std::string relationshipFirstPickPrompt(const Database& database, int first);

// The search between `search.firstperson` and `search.secondperson`, picked
// in that order.
RelationshipAnswer findRelationship(const Database& database, RelationshipSearch& search, Prompter& progress);

// Shows an answer as the window does: each message box, then the final prompt.
void showRelationshipAnswer(const RelationshipAnswer& answer, Prompter& prompter);

// A message with no spaces at the start or end of any of its lines (a name
// that ends a line leaves none behind it).
std::string withTrimmedLines(std::string_view text);

// A message as plain text lines: each LF CR LF CR break becomes one line
// break, and a break at the end is dropped.
std::string withPlainBreaks(std::string_view text);

}  // namespace gorvane
