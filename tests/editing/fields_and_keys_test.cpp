// The forms' field store rule and the Hebrew key table.
#include <gtest/gtest.h>

#include "codes/hebrew_keys.h"
#include "editing/individual_fields.h"

using namespace gorvane;

TEST(FieldStore, UnchangedPersonWritesNothing) {
    Individual p;
    p.setForenames("John");
    p.setSurname("Smith");
    p.sex = "M";
    p.birthdate = "1 JAN 1900";
    const IndividualFields fields = loadIndividualFields(p);
    EXPECT_FALSE(storeIndividualFields(p, fields));
}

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

TEST(FieldStore, StoredSexOtherThanMaleShowsFemale) {
    Individual p;
    p.sex = "";
    EXPECT_EQ(loadIndividualFields(p).sex, SexChoice::Female);
    p.sex = "m";
    EXPECT_EQ(loadIndividualFields(p).sex, SexChoice::Male);
}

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
    for (const Case& c : cases) {
        const HebrewKeyAction action = hebrewKeyAction(c.key);
        EXPECT_EQ(action.kind, c.kind) << static_cast<int>(c.key);
        EXPECT_EQ(action.letter, c.letter) << static_cast<int>(c.key);
    }
}

TEST(HebrewKeys, EveryCodeStandsForOneLetter) {
    for (const HebrewKey& a : kHebrewKeys) {
        for (const HebrewKey& b : kHebrewKeys) {
            if (a.code == b.code) {
                EXPECT_EQ(a.letter, b.letter) << a.key << " and " << b.key;
            }
        }
    }
}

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
    for (const Case& c : cases) EXPECT_EQ(hebrewLettersFromCodes(c.stored), c.letters) << c.stored;
}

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
