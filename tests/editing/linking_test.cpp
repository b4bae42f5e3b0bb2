// The table edits behind the data-entry forms: every link written both
// ways, the limits refused with nothing changed, removal and re-ordering.
#include <gtest/gtest.h>

#include "editing/linking.h"

using namespace gorvane;

namespace {

// People 1..n, odd IDs men and even IDs women.
Database people(int n) {
    // Builds people 1..n with forenames "P1", "P2", … and the surname Smith, so each person is
    // told apart by forename alone.
    Database db;
    db.createEmpty(0, 0);
    for (int id = 1; id <= n; ++id) {
        Individual& p = db.person(id);
        p.setForenames("P" + std::to_string(id));
        p.setSurname("Smith");
        p.sex = id % 2 == 1 ? "M" : "F";
    }
    // `maxindividual` is set only after filling, and the cast to `int16_t` keeps it to that
    // field's range.
    db.maxindividual = static_cast<int16_t>(n);
    return db;
}

// The spouse list is read from index 1 up to `spousecount` and index 0 is skipped. For example, a
// count of 2 copies entries 1 and 2.
std::vector<int> spouseFamilies(const Database& db, int id) {
    const Individual& p = db.person(id);
    return std::vector<int>(p.spousefamilies.begin() + 1, p.spousefamilies.begin() + 1 + p.spousecount);
}

// Children are read by 1-based position up to `childcount`, so the result is in family order.
std::vector<int> children(const Database& db, int f) {
    std::vector<int> out;
    for (int k = 1; k <= db.family(f).childcount; ++k) out.push_back(db.family(f).child(k));
    return out;
}

}  // namespace

TEST(Linking, CreateFamilyWritesBothDirections) {
    Database db = people(4);
    // On an empty table the first family is number 1, and `true` puts person 1 in the husband slot
    // with person 2 as wife.
    const int f = createFamily(db, 1, 2, true);
    EXPECT_EQ(f, 1);
    EXPECT_EQ(db.family(f).husband(), 1);
    EXPECT_EQ(db.family(f).wife(), 2);
    EXPECT_EQ(spouseFamilies(db, 1), std::vector<int>{1});
    EXPECT_EQ(spouseFamilies(db, 2), std::vector<int>{1});
    // A woman's new family: she goes into the wife slot.
    const int g = createFamily(db, 4, 3, false);
    EXPECT_EQ(db.family(g).husband(), 3);
    EXPECT_EQ(db.family(g).wife(), 4);
    // An empty result means every family slot and child entry is matched by the person's own link
    // back, and the other way round.
    EXPECT_TRUE(oneSidedLinks(db).empty());
}

TEST(Linking, AssumedPartnerLeavesTheSlotEmpty) {
    Database db = people(2);
    // Partner 0 stands for an assumed partner, so the husband slot stays 0 and no spouse list
    // gains an entry for it.
    const int f = createFamily(db, 2, 0, false);
    EXPECT_EQ(db.family(f).husband(), 0);
    EXPECT_EQ(db.family(f).wife(), 2);
    EXPECT_TRUE(oneSidedLinks(db).empty());
}

TEST(Linking, TenthMarriageIsRefusedAndNothingChanges) {
    Database db = people(20);
    // Person 1 marries wives 2, 4, …, 18, which is nine marriages, so the call with person 20 is
    // the tenth.
    for (int k = 0; k < 9; ++k) ASSERT_NE(createFamily(db, 1, 2 + 2 * k, true), 0);
    // A copy taken before the refused call lets the test check that no family number was used up.
    const Database before = db;
    LinkRefusal why = LinkRefusal::None;
    EXPECT_EQ(createFamily(db, 1, 20, true, &why), 0);
    EXPECT_EQ(why, LinkRefusal::TooManyMarriages);
    EXPECT_EQ(db.maxfamily, before.maxfamily);
    EXPECT_EQ(db.person(20).spousecount, 0);
    EXPECT_EQ(db.person(1).spousecount, 9);
}

TEST(Linking, TwentyFirstChildIsRefusedAndNothingChanges) {
    Database db = people(25);
    const int f = createFamily(db, 1, 2, true);
    // IDs 3..22 are twenty children, so person 23 would be the twenty-first.
    for (int id = 3; id <= 22; ++id) ASSERT_EQ(addChild(db, f, id), LinkRefusal::None);
    EXPECT_EQ(addChild(db, f, 23), LinkRefusal::TooManyChildren);
    EXPECT_EQ(db.family(f).childcount, 20);
    EXPECT_EQ(db.person(23).parentfamily, 0);
    EXPECT_TRUE(oneSidedLinks(db).empty());
}

TEST(Linking, AChildOfAnotherFamilyIsNotTakenTwice) {
    Database db = people(5);
    const int f = createFamily(db, 1, 2, true);
    const int g = createFamily(db, 3, 4, true);
    ASSERT_EQ(addChild(db, f, 5), LinkRefusal::None);
    // Person 5 already has `parentfamily` set to f, so family g is refused and left without
    // children.
    EXPECT_EQ(addChild(db, g, 5), LinkRefusal::AlreadyAChild);
    EXPECT_EQ(db.family(g).childcount, 0);
    EXPECT_TRUE(oneSidedLinks(db).empty());
}

TEST(Linking, ExchangingTheWifeMovesTheLinkBothWays) {
    Database db = people(6);
    // Person 4's spouse list is [other, f], so the exchange must remove only f and keep the
    // earlier marriage in place.
    const int other = createFamily(db, 1, 4, true);  // the old wife's earlier marriage
    const int f = createFamily(db, 3, 4, true);
    ASSERT_EQ(spouseFamilies(db, 4), (std::vector<int>{other, f}));
    EXPECT_EQ(exchangePartner(db, f, true, 6), LinkRefusal::None);
    EXPECT_EQ(db.family(f).wife(), 6);
    EXPECT_EQ(spouseFamilies(db, 6), std::vector<int>{f});
    EXPECT_EQ(spouseFamilies(db, 4), std::vector<int>{other});
    // With an assumed partner instead.
    EXPECT_EQ(exchangePartner(db, f, true, 0), LinkRefusal::None);
    EXPECT_EQ(db.family(f).wife(), 0);
    EXPECT_TRUE(spouseFamilies(db, 6).empty());
    EXPECT_TRUE(oneSidedLinks(db).empty());
}

TEST(Linking, DeletingAMarriageEmptiesTheFamilyAndBothPartners) {
    Database db = people(4);
    const int f = createFamily(db, 1, 2, true);
    const int g = createFamily(db, 1, 4, true);
    EXPECT_TRUE(deleteMarriage(db, f, 1));
    EXPECT_FALSE(db.family(f).present());
    EXPECT_EQ(spouseFamilies(db, 1), std::vector<int>{g});
    EXPECT_TRUE(spouseFamilies(db, 2).empty());
    EXPECT_EQ(db.maxfamily, 2);  // the number is not reused
    EXPECT_TRUE(oneSidedLinks(db).empty());
}

TEST(Linking, AMarriageWithChildrenIsNotDeleted) {
    Database db = people(3);
    const int f = createFamily(db, 1, 2, true);
    addChild(db, f, 3);
    // A family with a child is refused and left as it was, with its husband and his spouse link
    // still in place.
    EXPECT_FALSE(deleteMarriage(db, f, 1));
    EXPECT_EQ(db.family(f).husband(), 1);
    EXPECT_EQ(spouseFamilies(db, 1), std::vector<int>{f});
}

TEST(Linking, DeletingAMarriageWhoseSlotsDisagreeWithTheSexesLeavesNoOneSidedLink) {
    Database db = people(4);
    // A man in the wife slot, as a file may have it.
    const int f = createFamily(db, 3, 1, false);
    EXPECT_TRUE(deleteMarriage(db, f, 1));
    EXPECT_TRUE(spouseFamilies(db, 1).empty());
    EXPECT_TRUE(spouseFamilies(db, 3).empty());
    EXPECT_TRUE(oneSidedLinks(db).empty());
}

// `from` and `to` are 1-based child positions, and `expected` lists the child IDs after the move.
struct MoveCase {
    int from, to;
    std::vector<int> expected;
};

class ChildMoves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(ChildMoves, ReorderChildren) {
    Database db = people(6);
    const int f = createFamily(db, 1, 2, true);
    for (int id = 3; id <= 6; ++id) addChild(db, f, id);
    // The children start as [3, 4, 5, 6]. {3,1} moves 5 to the front, {1,4} moves 3 to the end,
    // and {2,2} changes nothing.
    moveChild(db, f, GetParam().from, GetParam().to);
    EXPECT_EQ(children(db, f), GetParam().expected);
    EXPECT_TRUE(oneSidedLinks(db).empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, ChildMoves,
                         ::testing::Values(MoveCase{3, 1, {5, 3, 4, 6}}, MoveCase{1, 4, {4, 5, 6, 3}},
                                           MoveCase{2, 2, {3, 4, 5, 6}}));

TEST(Linking, ReorderMarriages) {
    Database db = people(10);
    // The families are numbered 1..4 in the order they are made, which is also the order of person
    // 1's spouse list.
    for (int wife = 2; wife <= 8; wife += 2) createFamily(db, 1, wife, true);  // [1, 2, 3, 4]
    // Moving position 3 to 1 gives [3, 1, 2, 4]. Moving position 1 to 4 then takes family 3 to the
    // end.
    moveSpouseFamily(db, 1, 3, 1);
    EXPECT_EQ(spouseFamilies(db, 1), (std::vector<int>{3, 1, 2, 4}));
    moveSpouseFamily(db, 1, 1, 4);
    EXPECT_EQ(spouseFamilies(db, 1), (std::vector<int>{1, 2, 4, 3}));
}

TEST(Linking, DeletingAChildClosesUpAndClearsTheParentFamily) {
    Database db = people(5);
    const int f = createFamily(db, 1, 2, true);
    for (int id = 3; id <= 5; ++id) addChild(db, f, id);
    // `deleteChild` returns the ID of the child removed. Later children close up, and the freed
    // last slot is set to 0.
    EXPECT_EQ(deleteChild(db, f, 1), 3);
    EXPECT_EQ(children(db, f), (std::vector<int>{4, 5}));
    EXPECT_EQ(db.family(f).child(3), 0);
    EXPECT_EQ(db.person(3).parentfamily, 0);
    // After the close-up, position 2 holds person 5.
    EXPECT_EQ(deleteChild(db, f, 2), 5);
    EXPECT_EQ(children(db, f), std::vector<int>{4});
    EXPECT_TRUE(oneSidedLinks(db).empty());
}

TEST(Linking, UnlinkEverywhereRemovesLinksWrittenOneWay) {
    Database db = people(5);
    const int f = createFamily(db, 1, 2, true);
    addChild(db, f, 3);
    addChild(db, f, 5);
    // A file's family naming person 3 without person 3 naming it back.
    db.person(3).parentfamily = 0;
    db.family(f).wife() = 4;
    ASSERT_FALSE(oneSidedLinks(db).empty());
    // Each call removes the family-side links to that person: child 3 leaves the list and the wife
    // slot holding 4 is cleared.
    unlinkEverywhere(db, 3);
    unlinkEverywhere(db, 4);
    EXPECT_EQ(children(db, f), std::vector<int>{5});
    EXPECT_EQ(db.family(f).wife(), 0);
    // Person 2 still lists f after losing the wife slot, so that count is cleared by hand before
    // the final check.
    db.person(2).spousecount = 0;  // the wife the file had replaced
    EXPECT_TRUE(oneSidedLinks(db).empty());
}

TEST(Linking, PlaceholderPeople) {
    Database db = people(2);
    // The placeholder takes the next ID after `maxindividual` and raises it. Its forenames are
    // "?", its birth date is a single space, and its sex is the one given.
    const int q = createPlaceholder(db, "M", "");
    EXPECT_EQ(q, 3);
    EXPECT_EQ(db.maxindividual, 3);
    EXPECT_EQ(db.person(q).forenames, "?");
    EXPECT_EQ(db.person(q).birthdate, " ");
    EXPECT_EQ(db.person(q).sex, "M");
}
