// Record numbers: table growth, the 16-bit limit, gaps, and the offsets of
// an append.
#include <gtest/gtest.h>

#include "reader_support.h"
#include "support/scripted_prompter.h"

using namespace gorvane;
using gorvane::test::gedcom;
using gorvane::test::loadFresh;

namespace {

// Numbers 3 and 4 are never given, so those slots stay invalid, while maxindividual follows the
// highest number read, 5.
TEST(RecordNumbers, GapsStayEmptySlots) {
    const auto loaded = loadFresh(gedcom({"0 @I1@ INDI", "1 SEX M", "0 @I2@ INDI", "1 SEX F", "0 @I5@ INDI",
                                          "1 SEX M"}));
    EXPECT_EQ(loaded.db.maxindividual, 5);
    EXPECT_FALSE(loaded.db.isValidPerson(3));
    EXPECT_FALSE(loaded.db.isValidPerson(4));
    EXPECT_TRUE(loaded.db.isValidPerson(5));
}

TEST(RecordNumbers, TablesGrowOneStepPerRecord) {
    const auto loaded = loadFresh(gedcom({"0 @I800@ INDI", "0 @I1001@ INDI", "0 @F400@ FAM", "0 @F501@ FAM"}));
    ASSERT_TRUE(loaded.outcome.loaded) << loaded.outcome.promptLine;
    // The table bounds end above the highest numbers, 1001 and 501, without being equal to them.
    EXPECT_EQ(loaded.db.individualBound(), 1200);
    EXPECT_EQ(loaded.db.familyBound(), 600);
    EXPECT_EQ(loaded.db.maxindividual, 1001);
    EXPECT_EQ(loaded.db.maxfamily, 501);
}

struct CancelCase {
    const char* name;
    std::string text;
    const char* description;
};

class NumberFailures : public ::testing::TestWithParam<CancelCase> {};

TEST_P(NumberFailures, CancelTheLoadWithTheirDescription) {
    test::ScriptedPrompter prompter;
    // With a prompter given, the shown prompt can be checked to match the outcome's promptLine.
    const auto loaded = loadFresh(GetParam().text, &prompter);
    EXPECT_FALSE(loaded.outcome.loaded);
    EXPECT_EQ(loaded.outcome.error, GetParam().description);
    const std::string expected =
        "Load cancelled ... " + std::string(GetParam().description) + " ... please select from the menu or toolbar";
    EXPECT_EQ(loaded.outcome.promptLine, expected);
    EXPECT_EQ(prompter.lastPrompt(), expected);
}

// The number is echoed as written, leading zero included, and links (CHIL, FAMC) are checked as
// records are. So are numbers too long for any integer type.
INSTANTIATE_TEST_SUITE_P(
    Reader, NumberFailures,
    ::testing::Values(
        CancelCase{"IndividualAbove16Bits", gedcom({"0 @I082722@ INDI"}),
                   "line 1: individual number 082722 is above the highest number allowed, 32767"},
        CancelCase{"ChildAbove16Bits", gedcom({"0 @I1@ INDI", "0 @F1@ FAM", "1 CHIL @I40000@"}),
                   "line 3: individual number 40000 is above the highest number allowed, 32767"},
        CancelCase{"FamilyLinkAbove16Bits", gedcom({"0 @I1@ INDI", "1 FAMC @F99999999999999999999@"}),
                   "line 2: family number 99999999999999999999 is above the highest number allowed, 32767"}),
    [](const auto& info) { return std::string(info.param.name); });

// A table grows as far as a record's number needs: a file whose numbers
// jump (people deleted in another program) is read whole.
TEST(RecordNumbers, NumbersThatJumpAreStored) {
    // A jump of five thousand between records still loads, with the link from family 900 intact.
    const auto loaded = loadFresh(gedcom({"0 @I1@ INDI", "1 NAME A /B/", "0 @I5001@ INDI", "1 NAME C /D/",
                                       "0 @F900@ FAM", "1 HUSB @I5001@"}));
    ASSERT_TRUE(loaded.outcome.loaded) << loaded.outcome.error;
    EXPECT_EQ(loaded.db.person(5001).forenames, "C");
    EXPECT_EQ(loaded.db.family(900).husband(), 5001);
    EXPECT_GT(loaded.db.individualBound(), 5001);
}

TEST(RecordNumbers, NumbersUpTo32767AreStored) {
    // 32767 itself is the highest number allowed. The first spouse family sits at index 1 of the
    // list.
    const auto loaded = loadFresh(gedcom({"0 @I1@ INDI", "1 FAMS @F32767@", "0 @F1@ FAM", "1 HUSB @I32767@"}));
    ASSERT_TRUE(loaded.outcome.loaded) << loaded.outcome.promptLine;
    EXPECT_EQ(loaded.db.person(1).spousefamilies[1], 32767);
    EXPECT_EQ(loaded.db.family(1).husband(), 32767);
}

TEST(RecordNumbers, EveryLinkedNumberHasASlot) {
    // No record 5000 or family 900, but following the links must stay inside the tables.
    const auto loaded = loadFresh(gedcom({"0 @I1@ INDI", "1 FAMC @F900@", "0 @F1@ FAM", "1 CHIL @I5000@"}));
    ASSERT_TRUE(loaded.outcome.loaded);
    // Linked numbers widen the bounds even though no record with that number exists, and the
    // maxima still count only the records read.
    EXPECT_GE(loaded.db.individualBound(), 5000);
    EXPECT_GE(loaded.db.familyBound(), 900);
    EXPECT_EQ(loaded.db.maxindividual, 1);
    EXPECT_EQ(loaded.db.maxfamily, 1);
}

// Both record 0 and family 0 are parsed and then discarded: person 0 stays blank with no spouse
// family, and family 0 is not present, while record 1 loads normally.
TEST(RecordNumbers, RecordNumberedZeroIsReadButNotKept) {
    const auto loaded = loadFresh(gedcom({"0 @I0@ INDI", "1 NAME Zero /Person/", "1 FAMS @F1@", "0 @I1@ INDI",
                                          "1 NAME One /Person/", "0 @F0@ FAM", "1 HUSB @I1@", "1 CHIL @I1@"}));
    ASSERT_TRUE(loaded.outcome.loaded);
    EXPECT_EQ(loaded.db.person(0).forenames, "");
    EXPECT_EQ(loaded.db.person(0).spousecount, 0);
    EXPECT_FALSE(loaded.db.family(0).present());
    EXPECT_EQ(loaded.db.person(1).forenames, "One");
}

// Twenty-five people and a family count of 9, of which only family 9 holds anyone. An append must
// leave all of these as they are.
Database existingDatabase() {
    Database db;
    db.createEmpty(0, 0);
    for (int id = 1; id <= 25; ++id) {
        db.person(id).sex = "M";
        db.person(id).setSurname("Old" + std::to_string(id));
    }
    db.maxindividual = 25;
    db.maxfamily = 9;
    db.family(9).husband() = 25;
    return db;
}

TEST(Append, NumbersAreShiftedByTheOldHighestNumbers) {
    std::string text = "0 HEAD\n";
    for (int id = 1; id <= 10; ++id) {
        text += "0 @I" + std::to_string(id) + "@ INDI\n1 NAME New /P" + std::to_string(id) + "/\n1 SEX F\n";
    }
    // Written after the loop, these lines belong to the last record, @I10@.
    text += "1 FAMS @F4@\n1 FAMC @F1@\n";
    text += "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I10@\n";
    text += "0 @F4@ FAM\n1 WIFE @I10@\n0 TRLR\n";

    Database db = existingDatabase();
    // The offsets 25 and 9 are added to every individual and family number read. So @I10@ becomes
    // 35, @F1@ becomes 10 and @F4@ becomes 13.
    const LoadOutcome outcome = readGedcom(text, db, ReadOptions{25, 9, {}});
    ASSERT_TRUE(outcome.loaded) << outcome.promptLine;
    EXPECT_EQ(db.maxindividual, 35);
    EXPECT_EQ(db.maxfamily, 13);
    EXPECT_EQ(db.person(25).surname, "Old25");
    EXPECT_EQ(db.person(26).surname, "P1");
    EXPECT_EQ(db.person(35).surname, "P10");
    EXPECT_EQ(db.person(35).spousefamilies[1], 13);
    EXPECT_EQ(db.person(35).parentfamily, 10);
    EXPECT_EQ(db.family(10).husband(), 26);
    EXPECT_EQ(db.family(10).wife(), 27);
    EXPECT_EQ(db.family(10).child(1), 35);
    EXPECT_EQ(db.family(13).wife(), 35);
    EXPECT_EQ(db.family(9).husband(), 25);
}

TEST(Append, UnnumberedLinksAndRecordZeroLeaveOldRecordsAlone) {
    Database db = existingDatabase();
    // Record 0 is discarded rather than stored, so old slots 25 and 9 keep their contents. The
    // pointers @Fx@ and @Homer@ carry no number and leave their links at 0.
    const LoadOutcome outcome = readGedcom(
        gedcom({"0 @I0@ INDI", "1 NAME Over /Written/", "0 @I1@ INDI", "1 FAMC @Fx@", "0 @F0@ FAM", "1 HUSB @I1@",
                "0 @F1@ FAM", "1 HUSB @Homer@"}),
        db, ReadOptions{25, 9, {}});
    ASSERT_TRUE(outcome.loaded);
    EXPECT_EQ(db.person(25).surname, "Old25");
    EXPECT_EQ(db.family(9).husband(), 25);
    EXPECT_EQ(db.person(26).parentfamily, 0);
    EXPECT_EQ(db.family(10).husband(), 0);
}

TEST(Append, OffsetsCountTowardsThe16BitLimit) {
    Database db = existingDatabase();
    const LoadOutcome outcome =
        readGedcom(gedcom({"0 @I0@ INDI", "0 @F0@ FAM", "1 CHIL @I7@", "1 CHIL @I8@"}), db, ReadOptions{32760, 9, {}});
    EXPECT_FALSE(outcome.loaded);
    EXPECT_EQ(outcome.error, "line 4: individual number 8 + 32760 is above the highest number allowed, 32767");
}

}  // namespace
