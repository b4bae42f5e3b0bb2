// Finding a person as one types: by any part of any of their names (the
// forenames, the surname, the alias, the religious or foreign name and the
// other names the file gave them), by ID ("#317", or a bare number), by a
// year of birth or death (a bare number too), or by how the names sound
// (Soundex or Daitch-Mokotoff).
//
// Every word of the text must match: "juan carl" finds "Juan Carlos" and
// "Carlos, Juan"; "smith 1856" the Smiths born or dead in 1856 (or with ID
// 1856). Letters match without regard to case. The index is built once for
// the tables as they are and answers each keystroke with one pass over
// packed arrays; it is built again after the tables change.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "database/tables.h"

namespace gorvane {

enum class FindMethod { AnyPart, Soundex, DaitchMokotoff };

// One person as the index sees them.
struct FindPerson {
    int id = 0;
    // Each of the person's names on a line of its own ("Victoria Alexandrina
    // Windsor\nDrina").
    std::string names;
    int birthyear = 0;  // 0 when the date holds no year
    int deathyear = 0;
};

// The year a date gives: its first number of three or four digits ("ABT 1850",
// "3 MAR 1856", "c 1850", "1850/51"), or 0.
int yearOf(std::string_view date);

// The names of person `id` beyond the forenames and surname the tables hold:
// the NAME lines of the file the tables did not take in.
std::vector<std::string> otherNames(const Database& db, int id);

// Every person of the tables (1..maxindividual), in the order of the
// alphabetic list.
std::vector<FindPerson> findPeople(const Database& db);

struct FindQuery {
    FindMethod method = FindMethod::AnyPart;
    std::vector<std::string> words;  // name words, in lower case
    std::vector<int> ids;            // "#317": the person with ID 317
    std::vector<int> numbers;        // "1856": ID 1856, or born or dead in 1856
    bool empty() const { return words.empty() && ids.empty() && numbers.empty(); }
};

FindQuery parseFindQuery(std::string_view text, FindMethod method);

class FindIndex {
public:
    FindIndex() = default;
    explicit FindIndex(std::vector<FindPerson> people);

    std::size_t size() const { return ids_.size(); }
    // The IDs of the people the query finds, in the index's order; none for
    // an empty query.
    std::vector<int> find(const FindQuery& query) const;

private:
    bool numbersMatch(std::size_t person, const FindQuery& query) const;
    std::vector<int> findByText(const FindQuery& query) const;

    std::vector<int> ids_;
    std::vector<std::int16_t> birthyears_;
    std::vector<std::int16_t> deathyears_;
    // Everyone's names in lower case, end to end; person k's run from
    // starts_[k] to starts_[k + 1] and ends with a NUL, so that no word
    // matches across two people.
    std::string text_;
    std::vector<std::uint32_t> starts_;
    // The codes of each person's name words: person k's run from
    // ...Starts_[k] to ...Starts_[k + 1].
    std::vector<std::uint32_t> soundex_;
    std::vector<std::uint32_t> soundexStarts_;
    std::vector<std::uint32_t> dm_;
    std::vector<std::uint32_t> dmStarts_;
};

}  // namespace gorvane
