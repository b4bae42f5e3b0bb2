// Hebrew names typed from the Latin keyboard. In the Hebrew mode of the
// religious/foreign name box each letter key inserts the code at which the
// "Alefbet" font draws the matching Hebrew letter, and names are typed right
// to left. Files store these codes; the same table turns them into real
// Hebrew letters for any Unicode font.
//
// kHebrewKeys is the one table of the mapping: the program's key
// translation, and tools/make-alefbet-font reads it to build the font.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gorvane {

struct HebrewKey {
    char key;            // the Latin key typed
    char code;           // the code inserted (where "Alefbet" draws the letter)
    char32_t letter;     // the Hebrew letter drawn at that code
};

extern const HebrewKey kHebrewKeys[52];

// What a key press does in the Hebrew box.
enum class HebrewKeyKind {
    Discard,  // punctuation, symbols, accented letters: nothing happens
    Insert,   // a letter: `code` is inserted instead
    Pass,     // space, digits, control keys: handled as typed
};

struct HebrewKeyAction {
    HebrewKeyKind kind = HebrewKeyKind::Pass;
    char code = 0;
};

// The action for a typed character (its Unicode value).
HebrewKeyAction hebrewKeyAction(char32_t typed);

// The Hebrew letter the "Alefbet" font draws at `code`; 0 for a code that
// keeps its own character.
char32_t hebrewLetterAt(char code);

// A stored name in these codes as Unicode Hebrew (UTF-8) in reading order:
// the codes are kept in the order they show left to right, so the letters
// are reversed for a right-to-left script.
std::string hebrewLettersFromCodes(std::string_view stored);

}  // namespace gorvane
