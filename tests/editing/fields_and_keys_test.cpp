// The forms' field store rule and the Hebrew key table.
#include <gtest/gtest.h>

#include "codes/hebrew_keys.h"
#include "editing/individual_fields.h"

using namespace gorvane;

// Storing freshly loaded fields back returns false, meaning nothing in the person was written.
TEST(FieldStore, UnchangedPersonWritesNothing) {
    Individual p;
    p.setForenames("John");
    p.setSurname("Smith");
    p.sex = "M";
    p.birthdate = "1 JAN 1900";
    const IndividualFields fields = loadIndividualFields(p);
    EXPECT_FALSE(storeIndividualFields(p, fields));
}

// individualFieldsDiffer is already true before any edit, because the loaded note box holds the
// trimmed note rather than " note ". When stored, the forenames are cut to 20 characters. The
// birthdate, which is no date, is also cut to 20 characters, with its leading blanks kept. The
// note is stored trimmed.
TEST(FieldStore, CutsTrimsAndMarksNotesWithBlanks) {
    Individual p;
    p.sex = "M";
    p.treenote = " note ";
    IndividualFields f = loadIndividualFields(p);
    EXPECT_TRUE(individualFieldsDiffer(p, f));  // the box holds the trimmed note
    f.forenames = "Abcdefghijklmnopqrstuvwxyz";
    f.birthdate = "  about the year of the flood  ";
    EXPECT_TRUE(storeIndividualFields(p, f));
    EXPECT_EQ(p.forenames, "Abcdefghijklmnopqrst");
    EXPECT_EQ(p.birthdate, "  about the year of ");
    EXPECT_EQ(p.treenote, "note");
}

// Male is shown for a stored "m" as well as "M", and an empty stored sex shows Female.
TEST(FieldStore, StoredSexOtherThanMaleShowsFemale) {
    Individual p;
    p.sex = "";
    EXPECT_EQ(loadIndividualFields(p).sex, SexChoice::Female);
    p.sex = "m";
    EXPECT_EQ(loadIndividualFields(p).sex, SexChoice::Male);
}

// The surname is trimmed before it is kept in its Params slot. Repeat is switched on for the
// fields that held text, while the address, left empty, stays off.
TEST(FieldStore, RepeatValuesRememberTheTrimmedText) {
    Params params;
    EntryOptions entry;
    IndividualFields f;
    f.surname = " Smith ";
    f.burialplace = "York";
    rememberRepeatValues(f, params, entry);
    EXPECT_EQ(params.text(slot::kRepeatSurname), "Smith");
    EXPECT_EQ(params.text(slot::kRepeatBurialPlace), "York");
    EXPECT_TRUE(entry.repeatEnabled[kRepeatSurname]);
    EXPECT_FALSE(entry.repeatEnabled[kRepeatAddress]);
}

// hebrewKeyAction sorts each key into one of three kinds, and case matters. Insert gives a Hebrew
// letter for a plain Latin key, with 'c' and 'C' giving different letters. Discard covers
// punctuation, accented Latin and other scripts. Pass lets Hebrew letters, points, digits and
// spaces through, with letter 0.
TEST(HebrewKeys, KeysGiveHebrewLetters) {
    struct Case {
        char32_t key;
        HebrewKeyKind kind;
        char32_t letter;
    };
    const Case cases[] = {
        {U'a', HebrewKeyKind::Insert, U'\u05D0'},  // alef
        {U'c', HebrewKeyKind::Insert, U'\u05E6'},  // tsadi
        {U'C', HebrewKeyKind::Insert, U'\u05E5'},  // final tsadi
        {U'x', HebrewKeyKind::Insert, U'\u05DB'},  // kaf
        {U't', HebrewKeyKind::Insert, U'\u05D8'},  // tet
        {U'T', HebrewKeyKind::Insert, U'\u05EA'},  // tav
        {U'!', HebrewKeyKind::Discard, 0},
        {U'\u00E9', HebrewKeyKind::Discard, 0},     // an accented Latin letter
        {U'\u0416', HebrewKeyKind::Discard, 0},     // a Cyrillic letter
        {U'\u05D6', HebrewKeyKind::Pass, 0},        // zayin from a Hebrew keyboard layout
        {U'\u05B4', HebrewKeyKind::Pass, 0},        // a vowel point
        {U'1', HebrewKeyKind::Pass, 0},
        {U' ', HebrewKeyKind::Pass, 0},
    };
    // The key is streamed as a number so that a failing key outside ASCII can still be read in the
    // output.
    for (const Case& c : cases) {
        const HebrewKeyAction action = hebrewKeyAction(c.key);
        EXPECT_EQ(action.kind, c.kind) << static_cast<int>(c.key);
        EXPECT_EQ(action.letter, c.letter) << static_cast<int>(c.key);
    }
}

// Every pair of table entries is compared, so several keys may share one code but a code never
// stands for two different letters.
TEST(HebrewKeys, EveryCodeStandsForOneLetter) {
    for (const HebrewKey& a : kHebrewKeys) {
        for (const HebrewKey& b : kHebrewKeys) {
            if (a.code == b.code) {
                EXPECT_EQ(a.letter, b.letter) << a.key << " and " << b.key;
            }
        }
    }
}

// Within each stored word the codes are read in reverse, so the first code stored becomes the last
// letter. In the output the last stored word comes first, digits keep their own order, and text
// already in Unicode is returned unchanged.
TEST(HebrewKeys, StoredCodesReadAsUnicodeHebrew) {
    struct Case {
        const char* stored;
        const char* letters;
    };
    const Case cases[] = {
        {"\"P}", "\u05D0\u05D1\u05E6"},                 // "abc" typed right to left
        {"P}T", "\u05D6\u05D0\u05D1"},                   // "zab"
        {"P}T XIIE", "\u05D5\u05D3\u05D3\u05EA \u05D6\u05D0\u05D1"},  // two words keep their order
        {"1880 P}T", "\u05D6\u05D0\u05D1 1880"},         // a number keeps its digits in order
        {"\u05D0", "\u05D0"},                           // already Unicode
    };
    // A failing row is named by its stored text.
    for (const Case& c : cases) EXPECT_EQ(hebrewLettersFromCodes(c.stored), c.letters) << c.stored;
}

// heldInHebrewCodes needs at least one code letter and allows nothing but codes, spaces and
// digits. holdsHebrewLetters needs at least one Unicode Hebrew letter, and punctuation from the
// Hebrew block alone is not enough.
TEST(HebrewKeys, OnlyCodesSpacesAndDigitsAreOldHebrewNames) {
    EXPECT_TRUE(heldInHebrewCodes("P}T"));
    EXPECT_TRUE(heldInHebrewCodes("P}T 2"));
    EXPECT_FALSE(heldInHebrewCodes("Smith"));         // lower-case letters are never codes
    EXPECT_FALSE(heldInHebrewCodes("P}T!"));
    EXPECT_FALSE(heldInHebrewCodes("12"));            // no letter at all
    EXPECT_FALSE(heldInHebrewCodes(""));
    EXPECT_FALSE(heldInHebrewCodes("\u05D6\u05D0\u05D1"));
    EXPECT_TRUE(holdsHebrewLetters("\u05D6\u05D0\u05D1"));
    EXPECT_TRUE(holdsHebrewLetters("Ze'ev \u05EA"));
    EXPECT_FALSE(holdsHebrewLetters("P}T"));
    EXPECT_FALSE(holdsHebrewLetters("\u05F3\u05C3"));   // Hebrew punctuation, but no letter
}

namespace gorvane {
namespace {

// The forms show a date in the program's form; shown back unchanged it is
// not written, so a date the file gave keeps its own text.
TEST(FieldStore, ADateShownInTheProgramsFormIsUnchanged) {
    // "ABT 1850" loads as "c 1850", and storing it back unchanged keeps the file's own text. A
    // changed date is stored as typed, so "c 1851" is kept as it is rather than written as "ABT
    // 1851". Family dates follow the same rule.
    Individual p;
    p.sex = "F";
    p.birthdate = "ABT 1850";
    p.deathdate = "BEF 12 MAR 1900";
    IndividualFields f = loadIndividualFields(p);
    EXPECT_EQ(f.birthdate, "c 1850");
    EXPECT_EQ(f.deathdate, "Bef 12 Mar 1900");
    EXPECT_FALSE(individualFieldsDiffer(p, f));
    EXPECT_FALSE(storeIndividualFields(p, f));
    EXPECT_EQ(p.birthdate, "ABT 1850");
    f.birthdate = "c 1851";
    EXPECT_TRUE(storeIndividualFields(p, f));
    EXPECT_EQ(p.birthdate, "c 1851");

    Family family;
    family.marriagedate = "BET 1899 AND 1905";
    FamilyFields ff = loadFamilyFields(family);
    EXPECT_EQ(ff.marriagedate, "Bet 1899 and 1905");
    EXPECT_FALSE(storeFamilyFields(family, ff));
    EXPECT_EQ(family.marriagedate, "BET 1899 AND 1905");
}

// Takes the text by value, applies setFinalLetters at the given position and returns the result,
// so each row can be compared in one expression.
std::u32string finals(std::u32string text, std::size_t at) {
    setFinalLetters(text, at);
    return text;
}

// Kaf, mem, nun, pe and tsadi end a word in their final forms, whichever
// key typed them; in the middle of a word they take the ordinary form.
TEST(HebrewKeys, TheLastLetterOfAWordTakesItsFinalForm) {
    // The position at is a letter inside the word or the place just past its end. Only the word
    // holding that position is changed. Vowel points after a letter do not stop that letter from
    // being last.
    struct Case {
        const char* what;
        std::u32string text;
        std::size_t at;
        std::u32string expected;
    };
    const Case cases[] = {
        {"kaf", U"\u05DE\u05DC\u05DB", 2, U"\u05DE\u05DC\u05DA"},
        {"mem", U"\u05E9\u05DC\u05D5\u05DE", 3, U"\u05E9\u05DC\u05D5\u05DD"},
        {"nun", U"\u05D3\u05E0", 1, U"\u05D3\u05DF"},
        {"pe", U"\u05D9\u05D5\u05E1\u05E4", 3, U"\u05D9\u05D5\u05E1\u05E3"},
        {"tsadi", U"\u05D0\u05E8\u05E6", 2, U"\u05D0\u05E8\u05E5"},
        {"a final letter no longer last", U"\u05DE\u05DC\u05DA\u05D0", 3, U"\u05DE\u05DC\u05DB\u05D0"},
        {"a final key in the middle", U"\u05DD\u05D0", 1, U"\u05DE\u05D0"},
        {"only the word at the position", U"\u05DE\u05DC\u05DB \u05D3\u05E0", 5, U"\u05DE\u05DC\u05DB \u05D3\u05DF"},
        {"the position just after the word", U"\u05D3\u05E0 ", 2, U"\u05D3\u05DF "},
        {"points go with their letter", U"\u05DE\u05B4\u05E0\u05B0", 3, U"\u05DE\u05B4\u05DF\u05B0"},
        {"letters without final forms", U"\u05D0\u05D1", 1, U"\u05D0\u05D1"},
        {"no Hebrew at the position", U"12", 1, U"12"},
        {"empty", U"", 0, U""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(finals(c.text, c.at), c.expected);
    }
    // finalFormOf changes each of the five ordinary letters, and ordinaryFormOf turns the final
    // form back into it.
    for (const char32_t ordinary : {U'\u05DB', U'\u05DE', U'\u05E0', U'\u05E4', U'\u05E6'}) {
        EXPECT_NE(finalFormOf(ordinary), ordinary);
        EXPECT_EQ(ordinaryFormOf(finalFormOf(ordinary)), ordinary);
    }
}

}  // namespace
}  // namespace gorvane
