// Parent-family marks read from the lines a load kept: the search for
// every link follows them for a file opened as it is.
#include <gtest/gtest.h>

#include <vector>

#include "files/gedcom/gedcom_reader.h"
#include "search/all_relationships/parent_families.h"

namespace gorvane {
namespace {

TEST(KeptParentRecords, MarksComeFromTheLinesOfAnOpenedFile) {
    const char* text =
        "0 HEAD\n"
        "0 @I1@ INDI\n1 NAME Ann /Lee/\n1 SEX F\n1 FAMC @F1@\n2 PEDI adopted\n1 FAMC @F2@\n"
        "0 @I2@ INDI\n1 NAME Tom /Lee/\n1 SEX M\n1 FAMC @F3@\n"
        "0 @I3@ INDI\n1 NAME Kit /Lee/\n1 SEX M\n1 FAMC @F2@\n"
        "0 @F1@ FAM\n1 CHIL @I1@\n"
        "0 @F2@ FAM\n1 CHIL @I1@\n1 CHIL @I3@\n"
        "0 @F3@ FAM\n1 CHIL @I2@\n2 _FREL Step\n2 _MREL Natural\n"
        "0 TRLR\n";
    Database db;
    db.createEmpty(1, 0);
    ASSERT_TRUE(readGedcom(text, db, ReadOptions{}).loaded);
    const auto families = parentFamiliesOfFile(db);
    std::vector<ParentFamily> found;

    families->parentFamiliesOf(1, found);
    EXPECT_EQ(found, (std::vector<ParentFamily>{{1, ParentKind::Adopted, ParentKind::Adopted},
                                                {2, ParentKind::Natural, ParentKind::Natural}}));
    families->parentFamiliesOf(2, found);
    EXPECT_EQ(found, (std::vector<ParentFamily>{{3, ParentKind::Step, ParentKind::Natural}}));
    families->parentFamiliesOf(3, found);  // nothing marked: the table's family
    EXPECT_EQ(found, (std::vector<ParentFamily>{{2, ParentKind::Natural, ParentKind::Natural}}));
}

}  // namespace
}  // namespace gorvane
