/*
 * Builds the English words for link lines from generation counts, sex, the half flag and the
 * parent kind. The private helpers write the "greats", ordinals, removal counts and kind prefixes,
 * and the public phrases combine them. Each phrase picks male, female or neutral words through
 * pick.
 */
#include "search/all_relationships/link_words.h"

#include <array>
#include <cctype>

namespace gorvane::link_words {

namespace {

const char* pick(Sex sex, const char* male, const char* female, const char* unknown) {
    // Any sex that is not Male or Female gets the neutral word.
    return sex == Sex::Male ? male : sex == Sex::Female ? female : unknown;
}

// "" (2 generations), "great-" (3), "great-great-" (4), "3-greats-" (5) ...
std::string greats(int generations) {
    // Five or more generations give a count of generations minus 2. For example, 6 gives
    // "4-greats-".
    if (generations <= 2) return "";
    if (generations == 3) return "great-";
    if (generations == 4) return "great-great-";
    return std::to_string(generations - 2) + "-greats-";
}

// Index 0 is empty so that ordinal(n) reads kOrdinals[n] directly for n from 1 to 20.
const std::array<const char*, 21> kOrdinals{
    "",        "first",     "second",     "third",      "fourth",    "fifth",     "sixth",
    "seventh", "eighth",    "ninth",      "tenth",      "eleventh",  "twelfth",   "thirteenth",
    "fourteenth", "fifteenth", "sixteenth", "seventeenth", "eighteenth", "nineteenth", "twentieth"};

const std::array<const char*, 21> kTimes{
    "",       "once",   "twice",  "three",  "four",    "five",     "six",     "seven",   "eight",    "nine", "ten",
    "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};

std::string ordinal(int n) {
    if (n >= 1 && n < static_cast<int>(kOrdinals.size())) return kOrdinals[static_cast<std::size_t>(n)];
    // Past the table, the last two digits from 11 to 13 take "th". For example, 21 gives "21st",
    // 22 gives "22nd" and 111 gives "111th".
    const int tens = n % 100;
    const char* suffix = "th";
    if (tens < 11 || tens > 13) {
        if (n % 10 == 1) suffix = "st";
        if (n % 10 == 2) suffix = "nd";
        if (n % 10 == 3) suffix = "rd";
    }
    return std::to_string(n) + suffix;
}

std::string times(int n) {
    // 0 gives "", 1 gives "once" and 2 gives "twice", without "-times".
    if (n <= 2) return kTimes[static_cast<std::size_t>(n)];
    // From 3 to 20 the word is spelled out ("three-times"). From 21 the digits are used
    // ("21-times").
    const std::string count = n < static_cast<int>(kTimes.size()) ? kTimes[static_cast<std::size_t>(n)] : std::to_string(n);
    return count + "-times";
}

std::string kindPrefix(ParentKind kind) {
    switch (kind) {
        case ParentKind::Adopted: return "adoptive ";
        case ParentKind::Foster: return "foster ";
        // The step prefix carries its own hyphen and no space, so it gives "step-parent".
        case ParentKind::Step: return "step-";
        case ParentKind::Natural: break;
    }
    return "";
}

}  // namespace

Sex sexOf(const Database& database, int person) {
    // Ids outside the person table give Unknown.
    if (person < 1 || person > database.individualBound()) return Sex::Unknown;
    const std::string_view sex = database.person(person).sex;
    if (sex.empty()) return Sex::Unknown;
    // The cast to unsigned char keeps std::toupper defined for bytes above 127.
    const char first = static_cast<char>(std::toupper(static_cast<unsigned char>(sex.front())));
    return first == 'M' ? Sex::Male : first == 'F' ? Sex::Female : Sex::Unknown;
}

std::string ancestorWord(int generations, ParentKind kind, bool plural) {
    // Zero generations also give "parent". For example, 3 generations, Foster and plural give
    // "foster great-grandparents".
    const std::string word = generations <= 1 ? "parent" : greats(generations) + "grandparent";
    return kindPrefix(kind) + word + (plural ? "s" : "");
}

std::string directPhrase(int generations, Sex ancestor, Sex descendant, ParentKind kind) {
    // At one generation the kind changes the words themselves, and Step uses the stepparent words.
    if (generations <= 1) {
        switch (kind) {
            case ParentKind::Adopted:
                return std::string("adoptive ") + pick(ancestor, "father", "mother", "parent") + " and adopted " +
                       pick(descendant, "son", "daughter", "child");
            case ParentKind::Foster:
                return std::string("foster ") + pick(ancestor, "father", "mother", "parent") + " and foster " +
                       pick(descendant, "son", "daughter", "child");
            case ParentKind::Step: return stepParentPhrase(ancestor, descendant);
            case ParentKind::Natural: break;
        }
        return std::string(pick(ancestor, "father", "mother", "parent")) + " and " +
               pick(descendant, "son", "daughter", "child");
    }
    std::string phrase;
    // Up to 4 generations the "greats" word is used. Beyond that, for example 7 gives
    // "5-greats-grandparent and 5 greats-grandchild".
    if (generations <= 4) {
        const std::string prefix = greats(generations);
        phrase = prefix + "grandparent and " + prefix + "grandchild";
    } else {
        const std::string count = std::to_string(generations - 2);
        phrase = count + "-greats-grandparent and " + count + " greats-grandchild";
    }
    // Above one generation the kind is shown only as a note in brackets.
    return phrase + kindNote(kind);
}

std::string kinPhrase(int nearUp, int farUp, Sex nearSex, Sex farSex, bool half, ParentKind kind) {
    // For siblings the kind is checked before half, so an adopted half-sibling reads "adopted
    // siblings".
    if (nearUp <= 1 && farUp <= 1) {
        switch (kind) {
            case ParentKind::Adopted: return "adopted siblings";
            case ParentKind::Foster: return "foster siblings";
            case ParentKind::Step: return "step-siblings";
            case ParentKind::Natural: break;
        }
        return half ? "half-siblings" : "siblings";
    }
    if (nearUp <= 1) {
        // The greats count follows farUp. For example, nearUp 1 and farUp 2 give "aunt and niece",
        // and farUp 3 gives "great-aunt and great-niece".
        const std::string prefix = (half ? "half-" : "") + greats(farUp);
        return prefix + pick(nearSex, "uncle", "aunt", "aunt or uncle") + " and " + prefix +
               pick(farSex, "nephew", "niece", "niece or nephew") + kindNote(kind);
    }
    // The degree is nearUp minus 1 and the removals are farUp minus nearUp. For example, nearUp 3
    // and farUp 5 give "second cousins twice removed".
    return (half ? "half " : "") + cousinPhrase(nearUp - 1, farUp - nearUp) + kindNote(kind);
}

std::string cousinPhrase(int degree, int removals) {
    std::string phrase = ordinal(degree) + " cousins";
    // Zero removals add no suffix.
    if (removals > 0) phrase += " " + times(removals) + " removed";
    return phrase;
}

std::string inLawSiblingPhrase(Sex first, Sex second, bool half) {
    const std::string h = half ? "half-" : "";
    // Two people of the same sex share one plural word. Mixed sexes, including one unknown, give
    // two words joined by "and".
    if (first == second) return h + pick(first, "brothers-in-law", "sisters-in-law", "siblings-in-law");
    return h + pick(first, "brother-in-law", "sister-in-law", "sibling-in-law") + " and " + h +
           pick(second, "brother-in-law", "sister-in-law", "sibling-in-law");
}

std::string stepParentPhrase(Sex parent, Sex child) {
    return std::string(pick(parent, "stepfather", "stepmother", "step-parent")) + " and " +
           pick(child, "stepson", "stepdaughter", "stepchild");
}

std::string parentInLawPhrase(Sex parent, Sex child) {
    return std::string(pick(parent, "father-in-law", "mother-in-law", "parent-in-law")) + " and " +
           pick(child, "son-in-law", "daughter-in-law", "child-in-law");
}

// The leading space lets the note be appended straight after a phrase.
std::string kindNote(ParentKind kind) {
    switch (kind) {
        case ParentKind::Adopted: return " (by adoption)";
        case ParentKind::Foster: return " (by fostering)";
        case ParentKind::Step: return " (through a step-parent)";
        case ParentKind::Natural: break;
    }
    return "";
}

}  // namespace gorvane::link_words
