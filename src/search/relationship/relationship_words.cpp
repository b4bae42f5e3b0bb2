/*
 * Builds the relationship words from generation counts and sexes. greatsPrefix supplies the
 * "great-" and "n-greats-" prefixes that the ancestor, direct-line and aunt/uncle words share.
 * relationshipFromPositions turns two ancestor-table positions into generations and picks
 * half-siblings, an aunt/uncle phrase or a cousin phrase.
 */
#include "search/relationship/relationship_words.h"

#include <array>

#include "search/relationship/ancestor_table.h"

namespace gorvane {

namespace {

// The "greats" prefix of g generations: "" (2), "great-" (3),
// "great-great-" (4), then "3-greats-" ... .
std::string greatsPrefix(int generations) {
    if (generations <= 2) return "";
    if (generations == 3) return "great-";
    if (generations == 4) return "great-great-";
    // For example, 5 generations gives "3-greats-" and 7 gives "5-greats-".
    return std::to_string(generations - 2) + "-greats-";
}

}  // namespace

std::string ancestorWord(int generations) {
    // Zero and negative counts also give "parent".
    if (generations <= 1) return "parent";
    return greatsPrefix(generations) + "grandparent";
}

std::string directLinePhrase(int generations) {
    // From five generations on, the count is written out. For example, 6 gives "are
    // 4-greats-grandparent and 4 greats-grandchild".
    if (generations <= 4) {
        const std::string prefix = greatsPrefix(generations);
        return "are " + prefix + "grandparent and " + prefix + "grandchild";
    }
    const std::string greats = std::to_string(generations - 2);
    return "are " + greats + "-greats-grandparent and " + greats + " greats-grandchild";
}

std::string directLineByMarriagePhrase(int generations) { return "- " + directLinePhrase(generations); }

std::string auntUnclePhrase(int generations, bool firstMale, bool secondMale) {
    const std::string prefix = greatsPrefix(generations);
    return prefix + (firstMale ? "uncle" : "aunt") + " and " + prefix + (secondMale ? "nephew" : "niece");
}

std::string cousinPhrase(int degree, int removals) {
    static const std::array<const char*, 8> ordinals{"", "first", "second", "third", "fourth",
                                                     "fifth", "sixth", "seventh"};
    static const std::array<const char*, 7> removed{"", " once removed", " twice removed", " three-times removed",
                                                    " four-times removed", " five-times removed",
                                                    " six-times removed"};
    // A degree outside 1..7 falls back to "first", and removals outside 0..6 to none, so
    // out-of-range values never index past either array.
    const std::size_t d = degree >= 1 && degree <= 7 ? static_cast<std::size_t>(degree) : 1;
    const std::size_t r = removals >= 0 && removals <= 6 ? static_cast<std::size_t>(removals) : 0;
    return std::string(ordinals[d]) + " cousins" + removed[r];
}

std::string inLawSiblingPhrase(bool firstMale, bool secondMale) {
    if (firstMale && secondMale) return "brothers-in-law";
    if (!firstMale && !secondMale) return "sisters-in-law";
    return firstMale ? "brother-in-law and sister-in-law" : "sister-in-law and brother-in-law";
}

std::string stepParentPhrase(bool parentMale, bool childMale) {
    return std::string("are ") + (parentMale ? "stepfather" : "stepmother") + " and " +
           (childMale ? "stepson" : "stepdaughter");
}

std::string parentInLawPhrase(bool parentMale, bool childMale) {
    return std::string("are ") + (parentMale ? "father-in-law" : "mother-in-law") + " and " +
           (childMale ? "son-in-law" : "daughter-in-law");
}

// For example, q1 = 4 (g1 = 2) and q2 = 9 (g2 = 3) give cousinPhrase(1, 1): "first cousins once
// removed". When both are generation 1, the shared ancestor is a parent of each; full siblings are
// found earlier.
std::string relationshipFromPositions(int q1, int q2, bool nearMale, bool farMale) {
    const int g1 = generationOf(q1);
    const int g2 = generationOf(q2);
    if (g1 <= 1) return g2 <= 1 ? "half-siblings" : auntUnclePhrase(g2, nearMale, farMale);
    return cousinPhrase(g1 - 1, g2 - g1);
}

}  // namespace gorvane
