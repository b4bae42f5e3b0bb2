// Which records a save writes and under which numbers: the compacted
// renumbering and the branch selections.
#include "files/gedcom/write_selection.h"

#include <gtest/gtest.h>

#include "files/gedcom/gedcom_writer.h"
#include "support/scripted_prompter.h"
#include "writer_support.h"

namespace gorvane {
namespace {

// The record and pointer lines of a written file (header left out).
std::vector<std::string> recordLines(Database& db, const WriteSelection& selection) {
    test::ScriptedPrompter prompter;
    DateChecker dates(prompter, DateOrder::DayFirst);
    const std::vector<std::string> lines = test::splitLines(writeGedcomText(db, selection, {}, dates).bytes);
    std::vector<std::string> kept;
    bool records = false;
    for (const std::string& line : lines) {
        if (line.starts_with("0 @I") || line.starts_with("0 @F")) records = true;
        if (records && (line.starts_with("0 ") || line.find("@") != std::string::npos)) kept.push_back(line);
    }
    return kept;
}

void addPerson(Database& db, int id, const char* name, const char* sex) {
    db.person(id).setForenames(name);
    db.person(id).setSurname("Walker");
    db.person(id).sex = sex;
}

void addFamily(Database& db, int f, int husband, int wife, std::vector<int> children) {
    Family& family = db.family(f);
    family.husband() = static_cast<int16_t>(husband);
    family.wife() = static_cast<int16_t>(wife);
    for (int id : {husband, wife}) {
        if (id == 0) continue;
        Individual& partner = db.person(id);
        partner.spousefamilies[static_cast<std::size_t>(++partner.spousecount)] = static_cast<int16_t>(f);
    }
    for (int id : children) {
        family.child(++family.childcount) = static_cast<int16_t>(id);
        db.person(id).parentfamily = static_cast<int16_t>(f);
    }
}

// A (4, F) married to B (2) in family 2 with children C (6) and D (3); C
// married to E (7) in family 1 with child G (5). A's parents P (1) and Q (9)
// are family 3; B also married X (8) in family 4.
Database branchFamily() {
    Database db;
    db.createEmpty(0, 0);
    db.maxindividual = 9;
    db.maxfamily = 4;
    const std::pair<int, const char*> people[] = {{1, "P"}, {2, "B"}, {3, "D"}, {4, "A"}, {5, "G"},
                                                  {6, "C"}, {7, "E"}, {8, "X"}, {9, "Q"}};
    for (auto [id, name] : people) addPerson(db, id, name, (id == 4 || id == 7 || id == 8 || id == 9) ? "F" : "M");
    addFamily(db, 3, 1, 9, {4});
    addFamily(db, 2, 2, 4, {6, 3});
    addFamily(db, 1, 6, 7, {5});
    addFamily(db, 4, 2, 8, {});
    return db;
}

const std::vector<int> kWalkPeople = {4, 2, 6, 7, 5, 3};  // A B C E G D
const std::vector<int> kWalkFamilies = {2, 1};            // A+B, C+E

TEST(WriteSelection, CompactedNumbersSkipGapsAndDeletedPeople) {
    Database db = test::smallFamily();
    const WriteSelection selection = compactedSelection(db);
    EXPECT_EQ(selection.people, (std::vector<int>{1, 2, 5, 6, 7}));
    EXPECT_EQ(selection.families, (std::vector<int>{1, 2, 4}));
    const int expectedPeople[] = {0, 1, 2, 0, 0, 3, 4, 5, 0};
    for (int id = 0; id <= 8; ++id) EXPECT_EQ(selection.personNumber(id), expectedPeople[id]) << "ID " << id;
    const int expectedFamilies[] = {0, 1, 2, 0, 3, 0};
    for (int f = 0; f <= 5; ++f) EXPECT_EQ(selection.familyNumber(f), expectedFamilies[f]) << "family " << f;
    EXPECT_EQ(tagRenumbering(db, selection)[5], 3);
    EXPECT_EQ(tagRenumbering(db, selection)[4], 0);
}

TEST(WriteSelection, CompactedSaveLeavesOutPointersToUnwrittenRecords) {
    Database db = test::smallFamily();
    db.family(1).child(2) = 4;  // the deleted man, still listed as a child
    db.family(1).childcount = 2;
    db.person(2).spousefamilies[2] = 3;  // an empty family
    db.person(2).spousecount = 2;
    const std::vector<std::string> lines = recordLines(db, compactedSelection(db));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "1 CHIL @I0@"), 0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "1 FAMS @F0@"), 0);
    const std::vector<std::string> ordinary = recordLines(db, ordinarySelection(db));
    EXPECT_EQ(std::count(ordinary.begin(), ordinary.end(), "1 CHIL @I4@"), 1);  // as stored
    EXPECT_EQ(std::count(ordinary.begin(), ordinary.end(), "1 FAMS @F3@"), 1);
}

TEST(WriteSelection, ABranchNumberedFromOneFollowsTheWalkOrder) {
    Database db = branchFamily();
    const std::vector<std::string> expected = {
        "0 @I1@ INDI", "1 FAMS @F1@",                 // A, no FAMC although her parents are known
        "0 @I2@ INDI", "1 FAMS @F1@",                 // B, without his other marriage
        "0 @I3@ INDI", "1 FAMS @F2@", "1 FAMC @F1@",  // C
        "0 @I4@ INDI", "1 FAMS @F2@",                 // E
        "0 @I5@ INDI", "1 FAMC @F2@",                 // G
        "0 @I6@ INDI", "1 FAMC @F1@",                 // D
        "0 @F1@ FAM",  "1 HUSB @I2@", "1 WIFE @I1@", "1 CHIL @I3@", "1 CHIL @I6@",
        "0 @F2@ FAM",  "1 HUSB @I3@", "1 WIFE @I4@", "1 CHIL @I5@",
        "0 TRLR",
    };
    EXPECT_EQ(recordLines(db, branchSelection(db, kWalkPeople, kWalkFamilies, true)), expected);
}

TEST(WriteSelection, ABranchKeepingIdsIsWrittenInIdOrder) {
    Database db = branchFamily();
    const std::vector<std::string> expected = {
        "0 @I2@ INDI", "1 FAMS @F2@",                 // B
        "0 @I3@ INDI", "1 FAMC @F2@",                 // D
        "0 @I4@ INDI", "1 FAMS @F2@",                 // A, the root
        "0 @I5@ INDI", "1 FAMC @F1@",                 // G
        "0 @I6@ INDI", "1 FAMS @F1@", "1 FAMC @F2@",  // C
        "0 @I7@ INDI", "1 FAMS @F1@",                 // E
        "0 @F1@ FAM",  "1 HUSB @I6@", "1 WIFE @I7@", "1 CHIL @I5@",
        "0 @F2@ FAM",  "1 HUSB @I2@", "1 WIFE @I4@", "1 CHIL @I6@", "1 CHIL @I3@",
        "0 TRLR",
    };
    EXPECT_EQ(recordLines(db, branchSelection(db, kWalkPeople, kWalkFamilies, false)), expected);
}

TEST(WriteSelection, OnlyTheFirstRootLosesItsParentFamily) {
    // Roots C and then A: C's parent family joins the branch through A.
    Database db = branchFamily();
    const WriteSelection selection = branchSelection(db, {6, 7, 5, 4, 2, 6, 3}, {1, 2}, false);
    EXPECT_EQ(selection.people, (std::vector<int>{2, 3, 4, 5, 6, 7}));  // C is written once
    const std::vector<std::string> lines = recordLines(db, selection);
    const auto c = std::find(lines.begin(), lines.end(), "0 @I6@ INDI");
    ASSERT_NE(c, lines.end());
    EXPECT_EQ(*(c + 1), "1 FAMS @F1@");
    EXPECT_EQ(*(c + 2), "0 @I7@ INDI");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "1 FAMC @F2@"), lines.end());  // D keeps it
}

TEST(WriteSelection, ABranchFamilyWithAnAssumedPartnerWritesWhoIsThere) {
    Database db = test::smallFamily();
    const std::vector<std::string> lines = recordLines(db, branchSelection(db, {6, 7}, {2}, true));
    EXPECT_EQ(lines, (std::vector<std::string>{"0 @I1@ INDI", "1 FAMS @F1@", "0 @I2@ INDI", "1 FAMC @F1@", "0 @F1@ FAM",
                                               "1 WIFE @I1@", "1 CHIL @I2@", "0 TRLR"}));
}

}  // namespace
}  // namespace gorvane
