// Phonetic codes of a name, for finding a person whose name is spelled
// many ways: American Soundex (a letter and three digits, "Robert" and
// "Rupert" both R163) and Daitch-Mokotoff Soundex (six digits, with every
// alternative a letter group may sound as: "Peters" is 739400 or 734000),
// which suits the Slavic, Germanic and Yiddish names Soundex splits.
//
// Both read ASCII letters only; other characters (accents, Hebrew, digits,
// punctuation) are passed over. A word without a letter has no code.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gorvane {

// "R163"; "" when the word has no letter.
std::string soundex(std::string_view word);

// Every Daitch-Mokotoff code of the word ("739400", "734000"), without
// repeats, in the order the branches were made; empty when it has no letter.
std::vector<std::string> daitchMokotoff(std::string_view word);

// The same codes as numbers (739400), which a find index keeps.
std::vector<std::uint32_t> daitchMokotoffNumbers(std::string_view word);

// The Soundex code as a number: the letter's code times 1000 plus the digits.
std::uint32_t soundexNumber(std::string_view code);

}  // namespace gorvane
