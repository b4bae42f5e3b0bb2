#include "codes/hebrew_keys.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "database/text.h"

namespace gorvane {

// key, code inserted, Hebrew letter drawn at that code.
const HebrewKey kHebrewKeys[52] = {
    {'A', '}', U'\u05D0'}, {'a', '}', U'\u05D0'},   // alef
    {'B', 'P', U'\u05D1'}, {'b', 'P', U'\u05D1'},   // bet
    {'C', ':', U'\u05E5'}, {'c', '"', U'\u05E6'},   // final tsadi, tsadi
    {'D', 'I', U'\u05D3'}, {'d', 'I', U'\u05D3'},   // dalet
    {'E', 'W', U'\u05E2'}, {'e', 'W', U'\u05E2'},   // ayin
    {'F', '>', U'\u05E3'}, {'f', 'A', U'\u05E4'},   // final pe, pe
    {'G', 'O', U'\u05D2'}, {'g', 'O', U'\u05D2'},   // gimel
    {'H', 'R', U'\u05D7'}, {'h', 'U', U'\u05D4'},   // het, he
    {'I', 'D', U'\u05D9'}, {'i', 'D', U'\u05D9'},   // yod
    {'J', 'R', U'\u05D7'}, {'j', 'R', U'\u05D7'},   // het
    {'K', 'N', U'\u05E7'}, {'k', 'N', U'\u05E7'},   // qof
    {'L', 'L', U'\u05DC'}, {'l', 'L', U'\u05DC'},   // lamed
    {'M', 'J', U'\u05DD'}, {'m', 'K', U'\u05DE'},   // final mem, mem
    {'N', 'G', U'\u05DF'}, {'n', 'H', U'\u05E0'},   // final nun, nun
    {'O', 'F', U'\u05E1'}, {'o', 'F', U'\u05E1'},   // samekh
    {'P', '>', U'\u05E3'}, {'p', 'S', U'\u05E4'},   // final pe, pe
    {'Q', 'N', U'\u05E7'}, {'q', 'N', U'\u05E7'},   // qof
    {'R', 'B', U'\u05E8'}, {'r', 'B', U'\u05E8'},   // resh
    {'S', 'F', U'\u05E1'}, {'s', 'F', U'\u05E1'},   // samekh
    {'T', 'X', U'\u05EA'}, {'t', 'Z', U'\u05D8'},   // tav, tet
    {'U', 'E', U'\u05D5'}, {'u', 'E', U'\u05D5'},   // vav
    {'V', 'Y', U'\u05D5'}, {'v', 'Y', U'\u05D5'},   // vav
    {'W', 'C', U'\u05E9'}, {'w', 'V', U'\u05E9'},   // shin
    {'X', 'M', U'\u05DA'}, {'x', '<', U'\u05DB'},   // final kaf, kaf
    {'Y', 'W', U'\u05E2'}, {'y', 'W', U'\u05E2'},   // ayin
    {'Z', 'T', U'\u05D6'}, {'z', 'T', U'\u05D6'},   // zayin
};

HebrewKeyAction hebrewKeyAction(char32_t typed) {
    for (const HebrewKey& key : kHebrewKeys) {
        if (static_cast<char32_t>(static_cast<unsigned char>(key.key)) == typed) {
            return {HebrewKeyKind::Insert, key.letter};
        }
    }
    if (hebrewBoxTakes(typed)) return {HebrewKeyKind::Pass, 0};
    const bool punctuation = (typed >= 33 && typed <= 47) || (typed >= 58 && typed <= 64) ||
                             (typed >= 91 && typed <= 96) || typed >= 123;
    if (punctuation) return {HebrewKeyKind::Discard, 0};
    return {HebrewKeyKind::Pass, 0};
}

namespace {

constexpr std::pair<char32_t, char32_t> kFinalForms[] = {
    {U'\u05DB', U'\u05DA'}, {U'\u05DE', U'\u05DD'}, {U'\u05E0', U'\u05DF'}, {U'\u05E4', U'\u05E3'}, {U'\u05E6', U'\u05E5'}};

bool hebrewLetter(char32_t c) { return c >= U'\u05D0' && c <= U'\u05EA'; }
// Points and marks written over or under a letter belong to its word.
bool hebrewMark(char32_t c) { return c >= U'\u0591' && c <= U'\u05C7'; }
bool inWord(char32_t c) { return hebrewLetter(c) || hebrewMark(c); }

}  // namespace

char32_t finalFormOf(char32_t letter) {
    for (const auto& [ordinary, final] : kFinalForms) {
        if (letter == ordinary) return final;
    }
    return letter;
}

char32_t ordinaryFormOf(char32_t letter) {
    for (const auto& [ordinary, final] : kFinalForms) {
        if (letter == final) return ordinary;
    }
    return letter;
}

void setFinalLetters(std::u32string& text, std::size_t at) {
    if (text.empty()) return;
    at = std::min(at, text.size() - 1);
    // The position may sit just after the word (the cursor after a letter).
    if (!inWord(text[at]) && at > 0 && inWord(text[at - 1])) --at;
    if (!inWord(text[at])) return;
    std::size_t start = at;
    while (start > 0 && inWord(text[start - 1])) --start;
    std::size_t end = at + 1;
    while (end < text.size() && inWord(text[end])) ++end;
    std::size_t last = end;
    while (last > start && !hebrewLetter(text[last - 1])) --last;
    if (last == start) return;
    for (std::size_t k = start; k + 1 < last; ++k) text[k] = ordinaryFormOf(text[k]);
    text[last - 1] = finalFormOf(text[last - 1]);
}

bool hebrewBoxTakes(char32_t c) {
    return c == U' ' || (c >= U'0' && c <= U'9') || (c >= 0x0591 && c <= 0x05F4);
}

char32_t hebrewLetterAt(char code) {
    for (const HebrewKey& key : kHebrewKeys) {
        if (key.code == code) return key.letter;
    }
    return 0;
}

bool heldInHebrewCodes(std::string_view stored) {
    bool code = false;
    for (const char c : stored) {
        if (hebrewLetterAt(c) != 0) {
            code = true;
        } else if (c != ' ' && (c < '0' || c > '9')) {
            return false;
        }
    }
    return code;
}

bool holdsHebrewLetters(std::string_view utf8) {
    // Alef to tav, U+05D0..U+05EA, are D7 90..D7 AA in UTF-8.
    for (std::size_t i = 0; i + 1 < utf8.size(); ++i) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const auto next = static_cast<unsigned char>(utf8[i + 1]);
        if (lead == 0xD7 && next >= 0x90 && next <= 0xAA) return true;
    }
    return false;
}

std::string hebrewLettersFromCodes(std::string_view stored) {
    // Text that is already beyond ASCII was never typed in these codes.
    for (const char c : stored) {
        if (static_cast<unsigned char>(c) >= 0x80) return std::string(stored);
    }
    std::vector<char32_t> letters;
    for (const char c : stored) {
        const char32_t letter = hebrewLetterAt(c);
        letters.push_back(letter != 0 ? letter : static_cast<char32_t>(static_cast<unsigned char>(c)));
    }
    std::reverse(letters.begin(), letters.end());
    // A number reads left to right inside right-to-left text, so its digits
    // keep the order they showed in.
    const auto digit = [](char32_t c) { return c >= U'0' && c <= U'9'; };
    for (auto run = letters.begin(); run != letters.end();) {
        run = std::find_if(run, letters.end(), digit);
        const auto end = std::find_if_not(run, letters.end(), digit);
        std::reverse(run, end);
        run = end;
    }
    std::string out;
    for (const char32_t c : letters) appendUtf8(out, c);
    return out;
}

}  // namespace gorvane
