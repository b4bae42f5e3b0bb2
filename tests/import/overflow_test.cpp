// What the tables cannot hold: a 21st child, a 10th marriage, a second
// parent family. Each has its report line, and its lines stay in the file:
// a save writes them back.
#include <gtest/gtest.h>

#include <string>

#include "database/text.h"
#include "import_support.h"

using namespace gorvane;

namespace {

// Children I3 to I24 make 22 children in one family, two more than kMaxChildren. The first twenty
// (persons 3 to 22) fill the family. Persons 23 and 24 get no parent family, and neither a person
// note nor the family note is used to record them.
TEST(ImportOverflow, TheTwentyFirstChildIsKeptInTheFile) {
    std::string text = "0 HEAD\n0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n";
    for (int k = 1; k <= 22; ++k) text += "1 CHIL @I" + std::to_string(k + 2) + "@\n";
    text += "0 @I1@ INDI\n1 NAME John /Smith/\n1 SEX M\n0 @I2@ INDI\n1 NAME Mary /Jones/\n1 SEX F\n";
    for (int k = 1; k <= 22; ++k) {
        text += "0 @I" + std::to_string(k + 2) + "@ INDI\n1 NAME Child" + std::to_string(k) + " /Smith/\n1 FAMC @F1@\n";
    }
    const auto imported = test::importFresh(text);
    const Family& family = imported.db.family(1);
    EXPECT_EQ(family.childcount, kMaxChildren);
    EXPECT_EQ(family.child(20), 22);
    EXPECT_EQ(imported.report.extraChildren, 2);
    EXPECT_EQ(imported.db.person(23).parentfamily, 0);
    EXPECT_EQ(imported.db.person(22).parentfamily, 1);
    EXPECT_TRUE(imported.db.person(23).hiddennote.empty());
    EXPECT_TRUE(family.familynote.empty());
    // The line for each extra child gives its number in the family, the couple, the child's name
    // and its person ID.
    EXPECT_TRUE(test::reportHasLine(imported.report, "children beyond the 20 a family can show: 2, kept in the file"));
    EXPECT_TRUE(test::reportHasLine(
        imported.report, "child 21 of family 1 (John Smith & Mary Jones): Child21 Smith, person 23, kept in the file"));
    // people is 24 because the children that do not fit are still imported as people.
    EXPECT_EQ(imported.report.people, 24);
    Database db = imported.db;
    const std::string saved = test::savedText(db);
    EXPECT_EQ(test::lineCount(saved, "1 CHIL @I23@"), 1);
    EXPECT_EQ(test::lineCount(saved, "1 CHIL @I24@"), 1);
    // All 22 FAMC lines come back in the save, including the two links the tables could not hold.
    EXPECT_EQ(test::lineCount(saved, "1 FAMC @F1@"), 22);
}

// Henry is a spouse in F1 to F10, and each wife Ik+1 belongs to one family. Nine families fit, so
// Henry's spousefamilies[9] is family 9. Family 10 keeps its wife (person 11) but has husband 0.
TEST(ImportOverflow, TheTenthMarriageIsKeptInTheFile) {
    std::string text = "0 HEAD\n0 @I1@ INDI\n1 NAME Henry /Tudor/\n1 SEX M\n";
    for (int k = 1; k <= 10; ++k) text += "1 FAMS @F" + std::to_string(k) + "@\n";
    for (int k = 1; k <= 10; ++k) {
        const std::string wife = std::to_string(k + 1);
        text += "0 @I" + wife + "@ INDI\n1 NAME Wife" + std::to_string(k) + " /X/\n1 SEX F\n1 FAMS @F" +
                std::to_string(k) + "@\n";
        text += "0 @F" + std::to_string(k) + "@ FAM\n1 HUSB @I1@\n1 WIFE @I" + wife + "@\n";
    }
    const auto imported = test::importFresh(text);
    const Individual& henry = imported.db.person(1);
    EXPECT_EQ(henry.spousecount, kMaxSpouseFamilies);
    EXPECT_EQ(henry.spousefamilies[9], 9);
    EXPECT_EQ(imported.db.family(10).husband(), 0);
    EXPECT_EQ(imported.db.family(10).wife(), 11);
    EXPECT_EQ(imported.report.extraMarriages, 1);
    EXPECT_TRUE(henry.hiddennote.empty());
    EXPECT_TRUE(test::reportHasLine(imported.report, "marriage 10 of Henry Tudor, person 1: family 10"));
    EXPECT_TRUE(test::reportHasLine(imported.report, "marriages beyond the 9 a person can show: 1, kept in the file"));
    Database db = imported.db;
    const std::string saved = test::savedText(db);
    // One FAMS @F10@ line is kept from Henry's record and the other belongs to the tenth wife.
    EXPECT_EQ(test::lineCount(saved, "1 FAMS @F10@"), 2);  // Henry's and the tenth wife's
    // Ten HUSB @I1@ lines: nine from the linked families plus the kept line of family 10, whose
    // husband slot is empty.
    EXPECT_EQ(test::lineCount(saved, "1 HUSB @I1@"), 10);
}

// I1 lists the adoptive F2 first and the birth family F1 second, and both families list her as a
// child.
TEST(ImportOverflow, ASecondParentFamilyIsKeptInTheFile) {
    const auto imported = test::importFresh(test::lines(
        {"0 HEAD", "0 @I1@ INDI", "1 NAME Ann /Lee/", "1 SEX F", "1 FAMC @F2@", "2 PEDI adopted", "1 FAMC @F1@",
         "0 @F1@ FAM", "1 CHIL @I1@", "0 @F2@ FAM", "1 CHIL @I1@", "0 TRLR"}));
    // The birth family wins over the adoptive one listed first.
    EXPECT_EQ(imported.db.person(1).parentfamily, 1);
    // Family 2 loses the child link, so its count is 0, while Ann is child 1 of family 1.
    EXPECT_EQ(imported.db.family(2).childcount, 0);
    EXPECT_EQ(imported.db.family(1).child(1), 1);
    EXPECT_EQ(imported.report.extraParentFamilies, 1);
    EXPECT_TRUE(imported.db.person(1).hiddennote.empty());
    EXPECT_TRUE(test::reportHasLine(imported.report, "parent family 2 of Ann Lee, person 1: family 2"));
    Database db = imported.db;
    const std::string saved = test::savedText(db);
    // The save keeps both FAMC lines in their original order, with the PEDI line still under the
    // first.
    EXPECT_NE(saved.find("1 FAMC @F2@\n2 PEDI adopted\n1 FAMC @F1@\n"), std::string::npos);
    EXPECT_EQ(test::lineCount(saved, "1 CHIL @I1@"), 2);
}

// Each link is given from one side only: I1 and I2 name F1 by FAMS, I3 names it by FAMC, and F1
// names only I4 by CHIL. After the import both sides hold every link.
TEST(ImportOverflow, LinksStatedOnOneSideOnlyAreMadeBothWays) {
    const auto imported = test::importFresh(test::lines(
        {"0 HEAD", "0 @I1@ INDI", "1 SEX M", "1 FAMS @F1@", "0 @I2@ INDI", "1 SEX F", "1 FAMS @F1@", "0 @I3@ INDI",
         "1 FAMC @F1@", "0 @I4@ INDI", "0 @F1@ FAM", "1 CHIL @I4@", "0 TRLR"}));
    const Family& family = imported.db.family(1);
    EXPECT_EQ(family.husband(), 1);
    EXPECT_EQ(family.wife(), 2);
    // Children from the family's CHIL lines come first and those known only from FAMC follow, so
    // I4 is child 1 and I3 is child 2.
    EXPECT_EQ(family.childcount, 2);
    EXPECT_EQ(family.child(1), 4);
    EXPECT_EQ(family.child(2), 3);
    EXPECT_EQ(imported.db.person(1).spousefamilies[1], 1);
    EXPECT_EQ(imported.db.person(4).parentfamily, 1);
    EXPECT_EQ(imported.db.person(3).parentfamily, 1);
}

}  // namespace
