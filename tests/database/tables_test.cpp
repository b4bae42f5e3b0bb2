/*
 * Checks the Database tables and the Individual and Family records they hold. The tables start
 * with fixed bounds and grow by one fixed step when a number about to be stored reaches the bound.
 * New numbers follow the highest in use and stop at 32767. Fixed-width text fields are cut by
 * UTF-8 characters. The rest covers the rules for a valid person, a present family, a divorce, a
 * present date and a display name.
 */
#include <gtest/gtest.h>

#include "database/tables.h"
#include "database/text.h"

using namespace gorvane;

// createEmpty(1, 0) sets the highest numbers in use to 1 and 0, and here the bounds start at 800
// individuals and 400 families.
TEST(Tables, FreshTablesHoldIdsUpTo800AndFamiliesUpTo400) {
    Database db;
    db.createEmpty(1, 0);
    EXPECT_EQ(db.individualBound(), 800);
    EXPECT_EQ(db.familyBound(), 400);
    EXPECT_EQ(db.maxindividual, 1);
    EXPECT_EQ(db.maxfamily, 0);
}

TEST(Tables, GrowthIsTriggeredByTheNumberAboutToBeStored) {
    Database db;
    db.createEmpty(0, 0);
    // Storing 800 at a bound of 800 grows the table by one step of 200. Storing 1001 at the new
    // bound of 1000 grows it again, to 1200.
    ASSERT_TRUE(db.makeRoomForIndividual(800));
    EXPECT_EQ(db.individualBound(), 1000);
    ASSERT_TRUE(db.makeRoomForIndividual(1001));
    EXPECT_EQ(db.individualBound(), 1200);
    // More than one growth step beyond the bound cannot be stored.
    EXPECT_FALSE(db.makeRoomForIndividual(1500));
    // The refused call for 1500 still takes one step, from 1200 to 1400, so a refusal is not free
    // of effects.
    EXPECT_EQ(db.individualBound(), 1400);

    // Families grow in steps of 100, so 400 at a bound of 400 gives 500. The number 700 lies more
    // than one step past that and is refused.
    ASSERT_TRUE(db.makeRoomForFamily(400));
    EXPECT_EQ(db.familyBound(), 500);
    EXPECT_FALSE(db.makeRoomForFamily(700));
}

// A new number is the highest in use plus one. Here 799 + 1 = 800 reaches the bound, and the same
// call grows the table to 1000.
TEST(Tables, NewNumbersFollowTheHighestInUseAndGrowTheTable) {
    Database db;
    db.createEmpty(0, 0);
    EXPECT_EQ(db.newIndividualId(), 1);
    db.maxindividual = 799;
    EXPECT_EQ(db.newIndividualId(), 800);
    EXPECT_EQ(db.individualBound(), 1000);
    db.maxfamily = 399;
    EXPECT_EQ(db.newFamilyNumber(), 400);
    EXPECT_EQ(db.familyBound(), 500);
}

TEST(Tables, NoNumberIsGivenPast32767AndNothingChanges) {
    Database db;
    db.createEmpty(0, 0);
    // Both tables are sized past 32767, so storing 32767 needs no growth and only the number
    // ceiling is tested.
    db.individuals.resize(32768 + 1);
    db.families.resize(32768 + 1);
    db.maxindividual = 32766;
    db.maxfamily = 32766;
    EXPECT_EQ(db.newIndividualId(), 32767);
    EXPECT_EQ(db.newFamilyNumber(), 32767);
    EXPECT_TRUE(db.individualNumbersUsedUp());
    EXPECT_TRUE(db.familyNumbersUsedUp());

    const std::size_t individuals = db.individuals.size();
    const std::size_t families = db.families.size();
    // Once 32767 has been given, each further request returns 0 and leaves the highest numbers and
    // the table sizes as they were.
    EXPECT_EQ(db.newIndividualId(), 0);
    EXPECT_EQ(db.newFamilyNumber(), 0);
    EXPECT_EQ(db.maxindividual, 32767);
    EXPECT_EQ(db.maxfamily, 32767);
    EXPECT_EQ(db.individuals.size(), individuals);
    EXPECT_EQ(db.families.size(), families);
}

// Forenames are cut to 20 characters and the surname to 25. The second two-byte é is therefore
// dropped whole, not split in the middle.
TEST(Tables, FixedWidthFieldsAreCutByCharactersNotBytes) {
    Individual person;
    person.setForenames("Abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(person.forenames, "Abcdefghijklmnopqrst");
    person.setSurname(std::string(24, 'x') + "\xC3\xA9\xC3\xA9");  // 24 x then two é
    EXPECT_EQ(charCount(person.surname), 25u);
    EXPECT_EQ(person.surname, std::string(24, 'x') + "\xC3\xA9");
    person.setBirthdate("12 Mar 1900");
    EXPECT_EQ(person.birthdate, "12 Mar 1900");
}

// An empty sex marks an unused slot, and number 0 is never a valid person.
TEST(Tables, ValidPersonAndPresentFamilyRules) {
    Database db;
    db.createEmpty(0, 0);
    db.person(1).sex = "M";
    db.person(2).sex = "U";  // sex not known: a person all the same
    db.person(3).sex = "";   // an empty slot
    EXPECT_TRUE(db.isValidPerson(1));
    EXPECT_TRUE(db.isValidPerson(2));
    EXPECT_FALSE(db.isValidPerson(3));
    EXPECT_FALSE(db.isValidPerson(0));

    // Family 2 shows that a child held only in slot 2 does not make a family present.
    db.family(1).wife() = 2;  // husband assumed to exist
    db.family(2).child(2) = 5;  // no partners, empty first child slot
    EXPECT_TRUE(db.isPresentFamily(1));
    EXPECT_FALSE(db.isPresentFamily(2));
}

// divorced() finds the "(div)" mark inside familynote. datePresent refuses text that is all blanks
// or that begins with a NUL byte. displayName trims both names and joins them with a single space.
TEST(Tables, DivorceAndDatePresence) {
    Family family;
    family.familynote = "married in church (div)";
    EXPECT_TRUE(family.divorced());
    EXPECT_TRUE(datePresent("1900"));
    EXPECT_FALSE(datePresent("   "));
    EXPECT_FALSE(datePresent(std::string(1, '\0') + "1900"));

    Individual person;
    person.forenames = " Mary ";
    person.surname = "SMITH  ";
    EXPECT_EQ(displayName(person), "Mary SMITH");
}
