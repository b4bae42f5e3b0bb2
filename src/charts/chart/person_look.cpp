/*
 * Turns an Individual into the modern look's colours, sex mark and short texts. The word helpers
 * split only on plain spaces and take whole UTF-8 characters, so an initial of an accented name
 * keeps every byte of its first letter; yearOf picks a year out of a free date text, and lifeYears
 * joins the birth and death years with an en dash.
 */
#include "charts/chart/person_look.h"

#include <cctype>
#include <string>

#include "database/text.h"

namespace gorvane {

namespace {

// The first character of a word, whole even when it takes several bytes.
std::string firstCharacter(std::string_view word) {
    if (word.empty()) return {};
    std::size_t length = 1;
    while (length < word.size() && (static_cast<unsigned char>(word[length]) & 0xC0) == 0x80) ++length;
    return std::string(word.substr(0, length));
}

template <typename Each>
void eachWord(std::string_view text, Each each) {
    // Only ' ' separates words, so a tab stays inside a word; runs of spaces yield no empty words.
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        std::size_t end = i;
        while (end < text.size() && text[end] != ' ') ++end;
        if (end > i) each(text.substr(i, end - i));
        i = end;
    }
}

}  // namespace

BoxColours modernBoxColours(const Individual& person, bool subject) {
    // Tested first, so the subject's colours win over any sex; sex must be exactly "M" or "F", and
    // anything else, lowercase included, gets grey.
    if (subject) return {{255, 226, 140}, {176, 128, 0}};
    if (person.sex == "M") return {{207, 226, 246}, {70, 110, 160}};
    if (person.sex == "F") return {{248, 214, 224}, {168, 80, 110}};
    return {{228, 228, 228}, {120, 120, 120}};
}

BoxColours emptyBoxColours() { return {{250, 250, 250}, {200, 200, 200}}; }

std::string_view sexMark(const Individual& person) {
    if (person.sex == "M") return "\u2642";
    if (person.sex == "F") return "\u2640";
    return {};
}

std::string nameOrId(const Individual& person, int id) {
    std::string name(trim(displayName(person)));
    // Trimmed first, so a name of only spaces also becomes the bracketed ID, e.g. "[42]".
    return name.empty() ? "[" + std::to_string(id) + "]" : name;
}

std::string yearOf(std::string_view date) {
    std::string year;
    std::size_t i = 0;
    while (i < date.size()) {
        if (std::isdigit(static_cast<unsigned char>(date[i]))) {
            std::size_t end = i;
            while (end < date.size() && std::isdigit(static_cast<unsigned char>(date[end]))) ++end;
            // Runs of other lengths are skipped and a later qualifying run replaces an earlier
            // one: "12 MAR 1819" gives "1819", and "1819/20" also gives "1819".
            if (end - i == 3 || end - i == 4) year = std::string(date.substr(i, end - i));
            i = end;
        } else {
            ++i;
        }
    }
    return year;
}

std::string lifeYears(const Individual& person) {
    const std::string born = datePresent(person.birthdate) ? yearOf(person.birthdate) : std::string();
    const std::string died = datePresent(person.deathdate) ? yearOf(person.deathdate) : std::string();
    if (born.empty() && died.empty()) return {};
    // One year alone still keeps the dash, e.g. "1819–" with no death year.
    return born + "\u2013" + died;
}

std::string shortName(const Individual& person) {
    std::string text;
    // Each forename becomes its first character and ". ", then the surname; the final trim drops
    // the trailing space when the surname is empty, giving "V. A.".
    eachWord(trim(person.forenames), [&text](std::string_view word) { text += firstCharacter(word) + ". "; });
    text += std::string(trim(person.surname));
    return std::string(trim(text));
}

std::string initialsOf(const Individual& person) {
    std::string text;
    eachWord(trim(person.forenames), [&text](std::string_view word) { text += firstCharacter(word); });
    // Surname words add an initial each too, so a multi-word surname gives several letters.
    eachWord(trim(person.surname), [&text](std::string_view word) { text += firstCharacter(word); });
    return text;
}

}  // namespace gorvane
