// Hebrew names typed from the Latin keyboard. In the Hebrew mode of the
// religious/foreign name box each letter key inserts the Hebrew letter it
// stands for, as Unicode text. Older files stored the name as the codes at
// which a Hebrew font drew those letters, kept in the order they showed left
// to right; the same table turns such codes back into the letters.
//
// kHebrewKeys is the one table of the mapping, for typing and for reading
// the old codes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gorvane {

struct HebrewKey {
    char key;            // the Latin key typed
    char code;           // the code older files stored for the letter
    char32_t letter;     // the Hebrew letter the key types
};

extern const HebrewKey kHebrewKeys[52];

// What a key press does in the Hebrew box.
enum class HebrewKeyKind {
    Discard,  // punctuation, symbols, accented Latin letters: nothing happens
    Insert,   // a Latin letter: `letter` is inserted instead
    Pass,     // a Hebrew character (from a Hebrew keyboard layout), space,
              // digits, control keys: handled as typed
};

struct HebrewKeyAction {
    HebrewKeyKind kind = HebrewKeyKind::Pass;
    char32_t letter = 0;
};

// The action for a typed character (its Unicode value).
HebrewKeyAction hebrewKeyAction(char32_t typed);

// Whether the Hebrew box takes the character as it is: Hebrew (letters,
// points and punctuation of the Hebrew block), space and digits.
bool hebrewBoxTakes(char32_t c);

// The Hebrew letter an older file stored as `code`; 0 for a code that
// keeps its own character.
char32_t hebrewLetterAt(char code);

// A stored name in these codes as Unicode Hebrew (UTF-8) in reading order:
// the codes are kept in the order they show left to right, so the letters
// are reversed for a right-to-left script (a number keeps its digits in
// the order shown). Text beyond ASCII comes back as it is.
std::string hebrewLettersFromCodes(std::string_view stored);

// Whether `stored` can only be a name in the old codes: nothing but the
// table's codes, spaces and digits, and at least one code.
bool heldInHebrewCodes(std::string_view stored);

// Five letters take another form at the end of a word: kaf, mem, nun, pe
// and tsadi (U+05DB, U+05DE, U+05E0, U+05E4, U+05E6) end a word as final
// kaf, mem, nun, pe and tsadi (U+05DA, U+05DD, U+05DF, U+05E3, U+05E5).
char32_t finalFormOf(char32_t letter);     // the letter itself when it has none
char32_t ordinaryFormOf(char32_t letter);  // the letter itself when it is no final

// The phonetic keys write the final letters by themselves: the word of
// `text` that holds position `at` (Hebrew letters and points next to each
// other) gets its last letter in the final form and every other letter in
// the ordinary form. Text outside that word is left as it is.
void setFinalLetters(std::u32string& text, std::size_t at);

// Whether UTF-8 text holds a Hebrew letter.
bool holdsHebrewLetters(std::string_view utf8);

}  // namespace gorvane
