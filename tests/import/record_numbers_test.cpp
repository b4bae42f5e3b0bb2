// Record numbers: kept when the file uses @I<n>@ and @F<n>@ throughout,
// given anew in file order otherwise; every pointer goes through the same
// map and a pointer to a missing record is dropped and counted.
#include <gtest/gtest.h>

#include <string>

#include "import_support.h"

using namespace gorvane;

namespace {

// Every record ID here has the form @I<n>@ or @F<n>@, so the importer keeps each number as the
// record's index. Ann, as I7, lands at person 7, and the family lands at 3.
TEST(ImportNumbers, KeptWhenTheFileUsesThisProgramsForm) {
    const auto imported = test::importFresh(test::lines(
        {"0 HEAD", "0 @I7@ INDI", "1 NAME Ann /Lee/", "1 SEX F", "1 FAMS @F3@", "0 @I2@ INDI", "1 NAME Bob /Lee/",
         "1 SEX M", "1 FAMS @F3@", "0 @F3@ FAM", "1 HUSB @I2@", "1 WIFE @I7@", "0 TRLR"}));
    EXPECT_TRUE(imported.report.numbersKept);
    EXPECT_EQ(imported.db.person(7).forenames, "Ann");
    EXPECT_EQ(imported.db.person(2).forenames, "Bob");
    EXPECT_EQ(imported.db.family(3).husband(), 2);
    EXPECT_EQ(imported.db.family(3).wife(), 7);
    // Spouse family slots start at index 1, so [1] is Ann's first and only FAMS link.
    EXPECT_EQ(imported.db.person(7).spousefamilies[1], 3);
    // The maximum is the highest number kept (7), not the count of people (2). Slots 1 to 6 other
    // than 2 stay empty.
    EXPECT_EQ(imported.db.maxindividual, 7);
    EXPECT_EQ(imported.db.maxfamily, 3);
    EXPECT_TRUE(test::reportHasLine(imported.report, "record numbers kept"));
}

// One way in which the pair of person IDs breaks the kept form. The name field becomes the
// test-name suffix through the lambda passed to INSTANTIATE_TEST_SUITE_P.
struct RenumberCase {
    const char* name;
    const char* first;   // ID of the first INDI record
    const char* second;  // ID of the second
};

class ImportRenumbering : public ::testing::TestWithParam<RenumberCase> {};

// The FAM record comes before both people, so its HUSB and CHIL pointers refer forward. Numbering
// by file order still maps "first" to 1 and "second" to 2, whatever digits the IDs carry.
TEST_P(ImportRenumbering, OtherFormsAreNumberedInFileOrder) {
    const std::string first = GetParam().first;
    const std::string second = GetParam().second;
    // The FAMS pointer is written @f1@ in lower case. The checks on spousefamilies[1] and
    // missingPointers require it to resolve to @F1@ all the same.
    const auto imported = test::importFresh(test::lines(
        {"0 HEAD", "0 @F1@ FAM", "1 HUSB " + first, "1 CHIL " + second, "0 " + first + " INDI",
         "1 NAME Ann /Lee/", "1 SEX M", "1 FAMS @f1@", "0 " + second + " INDI", "1 NAME Cy /Lee/",
         "1 FAMC @F1@", "0 TRLR"}));
    EXPECT_FALSE(imported.report.numbersKept);
    EXPECT_EQ(imported.report.people, 2);
    EXPECT_EQ(imported.db.person(1).forenames, "Ann");
    EXPECT_EQ(imported.db.person(2).forenames, "Cy");
    EXPECT_EQ(imported.db.family(1).husband(), 1);
    EXPECT_EQ(imported.db.family(1).child(1), 2);
    EXPECT_EQ(imported.db.person(2).parentfamily, 1);
    EXPECT_EQ(imported.db.person(1).spousefamilies[1], 1);
    EXPECT_EQ(imported.report.missingPointers, 0);
}

// Each case either uses a letter other than I, starts at zero, or makes @I01@ and @I1@ both read
// as 1. The others go past 16 bits, use names with an underscore or a space, or contain hyphens.
INSTANTIATE_TEST_SUITE_P(Import, ImportRenumbering,
                         ::testing::Values(RenumberCase{"OtherLetter", "@P12@", "@P3@"},
                                           RenumberCase{"Zero", "@I0@", "@I1@"},
                                           RenumberCase{"LeadingZerosRepeat", "@I01@", "@I1@"},
                                           RenumberCase{"BeyondSixteenBits", "@I40000@", "@I5@"},
                                           RenumberCase{"Names", "@Homer_Simpson@", "@Bart Simpson@"},
                                           RenumberCase{"Hyphens", "@I00-25@", "@I00-26@"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Five pointers name no record: F9, N404, S404, P404 and P2. Only FAMC @F1@ and CHIL @P1@ resolve.
TEST(ImportNumbers, PointersToMissingRecordsAreCountedAndKeptInTheFile) {
    const auto imported = test::importFresh(test::lines(
        {"0 HEAD", "0 @P1@ INDI", "1 NAME Ann /Lee/", "1 SEX F", "1 FAMS @F9@", "1 FAMC @F1@", "1 NOTE @N404@",
         "1 BIRT", "2 SOUR @S404@", "0 @F1@ FAM", "1 HUSB @P404@", "1 WIFE @P2@", "1 CHIL @P1@", "0 TRLR"}));
    EXPECT_EQ(imported.report.missingPointers, 5);  // F9, N404, S404, P404, P2
    EXPECT_EQ(imported.db.family(1).husband(), 0);
    EXPECT_EQ(imported.db.family(1).wife(), 0);
    EXPECT_EQ(imported.db.family(1).child(1), 1);
    // The FAMS @F9@ link was dropped rather than stored as zero, so Ann has no spouse family at
    // all.
    EXPECT_EQ(imported.db.person(1).spousecount, 0);
    EXPECT_EQ(imported.db.person(1).parentfamily, 1);
    EXPECT_TRUE(test::reportHasLine(imported.report, "pointers to missing records: 5, kept in the file"));
    // The database is copied out of the const import result before it is saved.
    Database db = imported.db;
    const std::string saved = test::savedText(db);
    // Each dropped pointer must still be written back exactly once, neither lost nor doubled.
    for (const char* line : {"1 FAMS @F9@", "1 NOTE @N404@", "2 SOUR @S404@", "1 HUSB @P404@", "1 WIFE @P2@"}) {
        EXPECT_EQ(test::lineCount(saved, line), 1) << line;
    }
}

// The first record with ID @P1@ becomes person 1. The second is counted and reported but leaves
// person 1 unchanged, as the surname Lee shows.
TEST(ImportNumbers, ASecondRecordWithTheSameIdIsKeptButNotShown) {
    const auto imported = test::importFresh(test::lines(
        {"0 HEAD", "0 @P1@ INDI", "1 NAME Ann /Lee/", "0 @P1@ INDI", "1 NAME Ann /Again/", "0 TRLR"}));
    EXPECT_EQ(imported.report.people, 1);
    EXPECT_EQ(imported.report.duplicatePeople, 1);
    EXPECT_EQ(imported.db.person(1).surname, "Lee");
    EXPECT_TRUE(test::reportHasLine(imported.report, "person @P1@ appears a second time"));
    Database db = imported.db;
    // The second record's NAME line still reaches the saved file once.
    EXPECT_EQ(test::lineCount(test::savedText(db), "1 NAME Ann /Again/"), 1);
}

TEST(ImportNumbers, PeopleBeyondTheHighestNumberAreNamedInTheReport) {
    std::string text = "0 HEAD\n";
    // The loop makes people @P1@ to @P<kHighestNumber + 2>@, two more than fit, each with only a
    // SEX line.
    for (int k = 1; k <= kHighestNumber + 2; ++k) text += "0 @P" + std::to_string(k) + "@ INDI\n1 SEX M\n";
    text += "0 @F1@ FAM\n1 HUSB @P32769@\n1 CHIL @P1@\n0 TRLR\n";
    const auto imported = test::importFresh(text);
    EXPECT_EQ(imported.report.people, kHighestNumber);
    EXPECT_EQ(imported.report.peopleBeyondLimit, 2);
    // HUSB @P32769@ points at a person who was left out. It is counted apart from missing
    // pointers, and the husband field stays 0.
    EXPECT_EQ(imported.report.pointersToLeftOut, 1);
    EXPECT_EQ(imported.db.maxindividual, kHighestNumber);
    EXPECT_EQ(imported.db.family(1).husband(), 0);
    // The report lines give 32767 as the limit, so @P32768@ and @P32769@ are the two left out.
    EXPECT_TRUE(test::reportHasLine(imported.report, "person @P32768@ is beyond 32767, kept in the file, not shown"));
    EXPECT_TRUE(test::reportHasLine(imported.report, "person @P32769@ is beyond 32767, kept in the file, not shown"));
    Database db = imported.db;
    const std::string saved = test::savedText(db);
    EXPECT_EQ(test::lineCount(saved, "0 @P32769@ INDI"), 1);
    EXPECT_EQ(test::lineCount(saved, "1 HUSB @P32769@"), 1);
}

// The database already holds person 25 and family 9. With offsets {25, 9}, the kept numbers shift,
// so I1 becomes 26 and F1 becomes 10.
TEST(ImportNumbers, AnAppendNumbersAfterTheDatabase) {
    Database db;
    db.createEmpty(0, 0);
    db.maxindividual = 25;
    db.maxfamily = 9;
    db.person(25).forenames = "Old";
    db.person(25).sex = "M";
    db.person(25).spousecount = 1;
    db.person(25).spousefamilies[1] = 9;
    db.family(9).husband() = 25;
    const import::ImportReport report = import::importGedcom(
        test::lines({"0 HEAD", "0 @I1@ INDI", "1 NAME New /One/", "1 FAMC @F1@", "0 @F1@ FAM", "1 CHIL @I1@",
                     "0 TRLR"}),
        db, import::ImportOffsets{25, 9});
    EXPECT_TRUE(report.numbersKept);
    EXPECT_EQ(db.person(26).forenames, "New");
    EXPECT_EQ(db.person(26).parentfamily, 10);
    EXPECT_EQ(db.family(10).child(1), 26);
    EXPECT_EQ(db.family(9).husband(), 25);  // the database's own links stay
    EXPECT_EQ(db.person(25).spousefamilies[1], 9);
    EXPECT_EQ(db.maxindividual, 26);
    EXPECT_EQ(db.maxfamily, 10);
}

}  // namespace
