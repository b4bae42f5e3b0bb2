// The words and phrases of the relationship finder's messages: the relation
// word of an ancestor g generations up, the direct-line, aunt/uncle, cousin,
// in-law sibling, step-parent and parent-in-law phrases, and the phrase for
// two people whose nearest common ancestor stands at two given positions.
#pragma once

#include <string>

namespace gorvane {

// W(g), g = 1..8: "parent", "grandparent", ... "6-greats-grandparent".
std::string ancestorWord(int generations);

// D(g), g = 2..9: "are grandparent and grandchild" ... "are 7-greats-grandparent
// and 7 greats-grandchild".
std::string directLinePhrase(int generations);

// D'(g): the same with "- " in front, for the by-marriage messages.
std::string directLineByMarriagePhrase(int generations);

// U(g; x, y), g = 2..8: "aunt and niece" ... "6-greats-uncle and 6-greats-nephew",
// the first word by x's sex, the second by y's.
std::string auntUnclePhrase(int generations, bool firstMale, bool secondMale);

// K(d, r): "first cousins" ... "seventh cousins", with " once removed" ...
// " six-times removed" for r = 1..6.
std::string cousinPhrase(int degree, int removals);

// S(x, y): "brother-in-law and sister-in-law", "brothers-in-law",
// "sisters-in-law", "sister-in-law and brother-in-law".
std::string inLawSiblingPhrase(bool firstMale, bool secondMale);

// "are stepmother and stepdaughter" and the three others, by the sexes of
// the step-parent and the stepchild.
std::string stepParentPhrase(bool parentMale, bool childMale);

// "are mother-in-law and daughter-in-law" and the three others.
std::string parentInLawPhrase(bool parentMale, bool childMale);

// The relationship of the near person (common ancestor at position q1) and
// the far person (at q2, q1 <= q2): "half-siblings", an aunt/uncle phrase
// or a cousin phrase.
std::string relationshipFromPositions(int q1, int q2, bool nearMale, bool farMale);

}  // namespace gorvane
