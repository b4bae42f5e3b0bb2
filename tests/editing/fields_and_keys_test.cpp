// The forms' field store rule and the Hebrew key table.
#include <gtest/gtest.h>

#include "codes/hebrew_keys.h"
#include "database/editing/individual_fields.h"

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

TEST(HebrewKeys, TableGivesTheCodes) {
    struct Case {
        char32_t key;
        HebrewKeyKind kind;
        char code;
    };
    const Case cases[] = {{U'a', HebrewKeyKind::Insert, '}'}, {U'c', HebrewKeyKind::Insert, '"'},
                          {U'C', HebrewKeyKind::Insert, ':'}, {U'x', HebrewKeyKind::Insert, '<'},
                          {U't', HebrewKeyKind::Insert, 'Z'}, {U'T', HebrewKeyKind::Insert, 'X'},
                          {U'!', HebrewKeyKind::Discard, 0},  {U'\u00E9', HebrewKeyKind::Discard, 0},
                          {U'1', HebrewKeyKind::Pass, 0},     {U' ', HebrewKeyKind::Pass, 0}};
    for (const Case& c : cases) {
        const HebrewKeyAction action = hebrewKeyAction(c.key);
        EXPECT_EQ(action.kind, c.kind) << static_cast<int>(c.key);
        EXPECT_EQ(action.code, c.code) << static_cast<int>(c.key);
    }
}

TEST(HebrewKeys, EveryCodeDrawsOneLetter) {
    for (const HebrewKey& a : kHebrewKeys) {
        for (const HebrewKey& b : kHebrewKeys) {
            if (a.code == b.code) {
                EXPECT_EQ(a.letter, b.letter) << a.key << " and " << b.key;
            }
        }
    }
}

TEST(HebrewKeys, StoredCodesReadAsUnicodeHebrew) {
    // "abc" typed right to left is stored as code 34, "P", "}".
    EXPECT_EQ(hebrewLettersFromCodes("\"P}"), "\u05D0\u05D1\u05E6");
    EXPECT_EQ(hebrewLettersFromCodes("\u05D0"), "\u05D0");  // already Unicode
}
