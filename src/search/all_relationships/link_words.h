// The words of the list of every link, in the relationship finder's
// phrasing, for any number of generations. A person whose sex is neither
// male nor female gets neutral words ("parent", "child", "aunt or uncle").
// Half relations carry "half"; links through adopted, foster or step
// parents carry their kind.
#pragma once

#include <string>

#include "database/tables.h"
#include "search/all_relationships/parent_family_kinds.h"

namespace gorvane::link_words {

enum class Sex { Male, Female, Unknown };

// "M" is male and "F" female (first character, any case); anything else is unknown.
Sex sexOf(const Database& database, int person);

// "parent", "grandparent", "great-grandparent", "great-great-grandparent",
// "3-greats-grandparent" ...; plural adds "s". A kind other than natural
// comes first: "adoptive parent", "foster grandparent", "step-parent".
std::string ancestorWord(int generations, ParentKind kind = ParentKind::Natural, bool plural = false);

// An ancestor and a descendant `generations` apart: "father and son",
// "parent and child", "grandparent and grandchild", ... "3-greats-grandparent
// and 3 greats-grandchild"; "adoptive mother and adopted son", "foster
// father and foster daughter", "stepfather and stepson", and further up
// the kind in brackets: "grandparent and grandchild (by adoption)".
std::string directPhrase(int generations, Sex ancestor, Sex descendant, ParentKind kind = ParentKind::Natural);

// Two people `nearUp` and `farUp` generations below their common ancestor
// (1 <= nearUp <= farUp), the nearer named first: "siblings",
// "half-siblings", "aunt and niece", "half-great-uncle and half-great-nephew",
// "aunt or uncle and niece or nephew", "first cousins", "half second
// cousins twice removed"; with a kind, "adopted siblings" or "first
// cousins (by adoption)".
std::string kinPhrase(int nearUp, int farUp, Sex nearSex, Sex farSex, bool half,
                      ParentKind kind = ParentKind::Natural);

// "first cousins" ... "twentieth cousins", "21st cousins"; with
// " once removed", " twice removed", " three-times removed" ...
std::string cousinPhrase(int degree, int removals);

// "brothers-in-law", "sisters-in-law", "siblings-in-law",
// "brother-in-law and sister-in-law" ...; half: "half-brothers-in-law".
std::string inLawSiblingPhrase(Sex first, Sex second, bool half);

// "stepfather and stepson", "step-parent and stepchild" ...
std::string stepParentPhrase(Sex parent, Sex child);

// "father-in-law and son-in-law", "parent-in-law and child-in-law" ...
std::string parentInLawPhrase(Sex parent, Sex child);

// " (by adoption)", " (by fostering)", " (through a step-parent)"; empty for natural.
std::string kindNote(ParentKind kind);

}  // namespace gorvane::link_words
