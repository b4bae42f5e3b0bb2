// The ancestry chart's two tables: Ahnentafel positions collected through
// the parent families, and the row of every position.
#include <gtest/gtest.h>

#include <set>

#include "ancestry_family.h"
#include "charts/ancestry/ancestry_tables.h"

using namespace gorvane;
using namespace gorvane::test;

TEST(AncestryRows, CheckValuesOfTheRowTable) {
    AncestryTables tables;
    fillAncestryRows(tables);
    // Each pair is a row and the position the table puts on it. The subject (position 1) sits on
    // the middle row 64, the father (2) on row 32 and the mother (3) on row 96, while positions 64
    // and 127 take the first and last rows.
    const std::pair<int, int> rows[] = {{1, 64}, {2, 32},  {3, 65},  {4, 16},   {8, 8},
                                        {63, 95}, {64, 1}, {126, 63}, {127, 127}, {32, 2},
                                        {96, 3}, {16, 4},  {48, 5},  {112, 7}};
    for (const auto& [row, position] : rows) EXPECT_EQ(tables.positionOnRow(row), position) << "row " << row;
}

TEST(AncestryRows, EveryRowHoldsExactlyOnePosition) {
    AncestryTables tables;
    fillAncestryRows(tables);
    std::set<int> positions;
    // The position of every row goes into a set. 127 distinct values running from 1 to 127 can
    // only be each of 1..127 exactly once.
    for (int r = 1; r <= kAncestryRows; ++r) positions.insert(tables.positionOnRow(r));
    EXPECT_EQ(positions.size(), 127u);
    EXPECT_EQ(*positions.begin(), 1);
    EXPECT_EQ(*positions.rbegin(), 127);
    // Every person sits halfway between the rows of the parents.
    for (int n = 1; n <= 63; ++n) {
        // For n = 1, the parents' rows 32 and 96 sum to 128, twice the subject's row 64. For n =
        // 2, 16 + 48 = 2 × 32.
        EXPECT_EQ(2 * ancestryRowOf(n), ancestryRowOf(2 * n) + ancestryRowOf(2 * n + 1)) << n;
    }
}

TEST(AncestryRows, GenerationsOfPositions) {
    // Each pair is a position and its generation. The generation rises by one each time the
    // position doubles, so 64 through 127 are all generation 6.
    const std::pair<int, int> cases[] = {{1, 0}, {2, 1}, {3, 1}, {4, 2},   {7, 2},  {8, 3},
                                         {15, 3}, {16, 4}, {31, 4}, {32, 5}, {63, 5}, {64, 6}, {127, 6}};
    for (const auto& [position, generation] : cases) EXPECT_EQ(ancestryGeneration(position), generation) << position;
}

TEST(AncestryTables, SevenGenerationsFillEveryPosition) {
    FullAncestry family(7);  // one generation more than the table holds
    AncestryTables tables;
    collectAncestors(family.b.db, family.subject, tables);
    // Every position up to kAncestryPositions holds the builder's person of that number. The
    // ancestors one generation past the table leave index 128 at 0, and index 0, which no position
    // uses, stays 0 as well.
    for (int n = 1; n <= kAncestryPositions; ++n) EXPECT_EQ(tables.at(n), family.ids.at(n)) << "position " << n;
    EXPECT_EQ(tables.ancestors[128], 0);
    EXPECT_EQ(tables.ancestors[0], 0);
}

TEST(AncestryTables, FatherWithoutMotherLeavesHerPositionEmpty) {
    SmallAncestry f;
    AncestryTables tables;
    collectAncestors(f.b.db, f.kit, tables);
    std::vector<std::pair<int, int>> filled;
    for (int n = 1; n <= kAncestryPositions; ++n) {
        // Only occupied positions are gathered, as (position, id) pairs in position order, so the
        // comparison also proves every other position is 0.
        if (tables.at(n) != 0) filled.emplace_back(n, tables.at(n));
    }
    // Adam, Eve's father, fills 6. Eve has no mother, so position 7 and everything after 6 stay
    // empty.
    const std::vector<std::pair<int, int>> expected = {
        {1, f.kit}, {2, f.bob}, {3, f.eve}, {4, f.john}, {5, f.mary}, {6, f.adam}};
    EXPECT_EQ(filled, expected);
}

TEST(AncestryTables, ACousinMarriageShowsTheSharedAncestorTwice) {
    FamilyBuilder b;
    const int gran = b.man("Gran", "Old");
    const int granny = b.woman("Granny", "Old");
    const int uncle = b.man("Uncle", "Old");
    const int aunt = b.woman("Aunt", "Old");
    b.marry(gran, granny, {uncle, aunt});
    const int wifeOfUncle = b.woman("Wife", "X");
    const int husbandOfAunt = b.man("Husband", "Y");
    const int cousinA = b.man("Cousin", "Old");
    const int cousinB = b.woman("Cousin", "Y");
    b.marry(uncle, wifeOfUncle, {cousinA});
    b.marry(husbandOfAunt, aunt, {cousinB});
    const int child = b.man("Child", "Old");
    b.marry(cousinA, cousinB, {child});

    // Gran is reached twice: through 2 and 4 (Cousin A, then Uncle) and through 3 and 7 (Cousin B,
    // then Aunt). The tables keep him at both 8 and 14, and Granny likewise at 9 and 15.
    AncestryTables tables;
    collectAncestors(b.db, child, tables);
    EXPECT_EQ(tables.at(8), gran);    // father's father's father
    EXPECT_EQ(tables.at(14), gran);   // mother's mother's father
    EXPECT_EQ(tables.at(9), granny);
    EXPECT_EQ(tables.at(15), granny);
}

TEST(AncestryTables, LinksOutsideTheTablesAreAbsent) {
    SmallAncestry f;
    // Kit's father points at a family beyond the family table; Eve's
    // family names a husband beyond the individual table.
    f.b[f.bob].parentfamily = static_cast<int16_t>(f.b.db.familyBound() + 5);
    f.b.db.family(f.b[f.eve].parentfamily).husband() = static_cast<int16_t>(f.b.db.individualBound() + 1);
    AncestryTables tables;
    collectAncestors(f.b.db, f.kit, tables);
    // Bob and Eve come from Kit's own parent family, which is in range. Bob's bad link leaves 4
    // and 5 empty, Eve's bad husband leaves 6 empty, and nothing past them is filled.
    EXPECT_EQ(tables.at(2), f.bob);
    EXPECT_EQ(tables.at(3), f.eve);
    for (int n = 4; n <= kAncestryPositions; ++n) EXPECT_EQ(tables.at(n), 0) << n;
}

TEST(AncestryTables, ASecondChartKeepsNothingOfTheFirst) {
    SmallAncestry f;
    AncestryTables tables;
    collectAncestors(f.b.db, f.kit, tables);
    collectAncestors(f.b.db, f.adam, tables);  // Adam has no parents
    // The second call has to clear the whole table. Adam alone fills only position 1, so any entry
    // left from Kit's chart would fail the loop.
    EXPECT_EQ(tables.at(1), f.adam);
    for (int n = 2; n <= kAncestryPositions; ++n) EXPECT_EQ(tables.at(n), 0) << n;
}

TEST(AncestryTables, ASubjectOutsideTheTableGivesAnEmptyChart) {
    SmallAncestry f;
    AncestryTables tables;
    collectAncestors(f.b.db, f.b.db.individualBound() + 1, tables);
    for (int n = 1; n <= kAncestryPositions; ++n) EXPECT_EQ(tables.at(n), 0) << n;
    // collectAncestors still fills the row table when the subject is out of range, with row 64
    // holding position 1.
    EXPECT_EQ(tables.positionOnRow(64), 1);
}
