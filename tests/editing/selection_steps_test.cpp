// The selection form's steps as plain functions: what each button does to
// the tables and to `entrymode`, for each way of linking a partner or child.
#include <gtest/gtest.h>

#include <algorithm>

#include "editing/entry_lines.h"
#include "editing/selection_steps.h"

using namespace gorvane;

namespace {

Database family() {
    Database db;
    db.createEmpty(0, 0);
    const char* names[][3] = {{"John", "Smith", "M"}, {"Mary", "Jones", "F"}, {"Ann", "Brown", "F"}};
    for (int id = 1; id <= 3; ++id) {
        db.person(id).setForenames(names[id - 1][0]);
        db.person(id).setSurname(names[id - 1][1]);
        db.person(id).sex = names[id - 1][2];
    }
    db.maxindividual = 3;
    return db;
}

}  // namespace

TEST(SelectionSteps, ExistingPartner) {
    Database db = family();
    LinkingState linking;
    linking.owner = 1;
    linking.entrymode = EntryMode::FemaleSpouse;
    const SelectionOutcome out = takeHighlightedPerson(db, linking, 2, 0);
    EXPECT_EQ(out.finish, SelectionFinish::NewPartner);
    EXPECT_EQ(db.family(out.family).husband(), 1);
    EXPECT_EQ(db.family(out.family).wife(), 2);
    EXPECT_TRUE(db.datachanged);
    EXPECT_TRUE(oneSidedLinks(db).empty());
}

TEST(SelectionSteps, PlaceholderPartnerJoinsTheListsAtOnce) {
    Database db = family();
    LinkingState linking;
    linking.owner = 2;
    linking.entrymode = EntryMode::MaleSpouse;
    const SelectionOutcome out = nameUnknown(db, linking, 0);
    EXPECT_EQ(out.person, 4);
    EXPECT_TRUE(out.addToLists);
    EXPECT_EQ(db.person(4).sex, "M");
    EXPECT_EQ(db.family(out.family).husband(), 4);
    EXPECT_EQ(marriageLine(db, 2, out.family), std::to_string(out.family) + "    ? ");
}

TEST(SelectionSteps, EnterDetailsMovesToTheTypingStep) {
    Database db = family();
    LinkingState linking;
    linking.owner = 1;
    linking.entrymode = EntryMode::FemaleSpouse;
    const SelectionOutcome out = enterDetailsNow(db, linking, 0);
    EXPECT_EQ(linking.entrymode, EntryMode::FemaleSpouse2);
    EXPECT_FALSE(out.addToLists);  // it joins the lists when typed in
    EXPECT_EQ(db.family(out.family).wife(), out.person);
}

TEST(SelectionSteps, ChildPlaceholderTakesTheHusbandsSurname) {
    Database db = family();
    LinkingState linking;
    linking.owner = 1;
    linking.entrymode = EntryMode::FemaleSpouse;
    const int f = takeHighlightedPerson(db, linking, 2, 0).family;
    linking.entrymode = EntryMode::NewChild;
    const SelectionOutcome out = nameUnknown(db, linking, f);
    EXPECT_EQ(out.finish, SelectionFinish::NewChild);
    EXPECT_EQ(db.person(out.person).surname, "Smith");
    EXPECT_EQ(db.person(out.person).sex, "F");
    EXPECT_EQ(db.person(out.person).parentfamily, f);
    EXPECT_TRUE(oneSidedLinks(db).empty());
}

TEST(SelectionSteps, AmendWithAnAssumedPartner) {
    Database db = family();
    LinkingState linking;
    linking.owner = 1;
    linking.entrymode = EntryMode::FemaleSpouse;
    const int f = takeHighlightedPerson(db, linking, 2, 0).family;
    linking.entrymode = EntryMode::AmendFemale;
    linking.amendedfamily = f;
    const SelectionOutcome out = assumedToExist(db, linking);
    EXPECT_EQ(out.finish, SelectionFinish::Amend);
    EXPECT_EQ(db.family(f).wife(), 0);
    EXPECT_EQ(db.person(2).spousecount, 0);
    EXPECT_TRUE(oneSidedLinks(db).empty());
}

TEST(SelectionSteps, NoPlaceholderIsMadeForAFullFamily) {
    Database db = family();
    LinkingState linking;
    linking.owner = 1;
    linking.entrymode = EntryMode::FemaleSpouse;
    const int f = takeHighlightedPerson(db, linking, 2, 0).family;
    db.family(f).childcount = kMaxChildren;
    linking.entrymode = EntryMode::NewChild;
    const SelectionOutcome out = enterDetailsNow(db, linking, f);
    EXPECT_EQ(out.refusal, LinkRefusal::TooManyChildren);
    EXPECT_EQ(db.maxindividual, 3);
    EXPECT_EQ(linking.entrymode, EntryMode::NewChild);
}

TEST(SelectionLines, PartnerAndChildLists) {
    Database db = family();
    // A placeholder husband with no parents is listed by who he is a child of.
    db.person(4).setForenames("?");
    db.person(4).setSurname("?");
    db.person(4).sex = "M";
    db.maxindividual = 4;
    const auto husbands = selectionLines(db, SelectionKind::Husband);
    ASSERT_EQ(husbands.size(), 2u);
    EXPECT_EQ(husbands[0].substr(0, 20), " (ch of             ");
    EXPECT_EQ(idFromSelectionLine(husbands[0]), 4);
    EXPECT_EQ(husbands[1], "Smith John                         1    ");
    const auto wives = selectionLines(db, SelectionKind::Wife);
    ASSERT_EQ(wives.size(), 2u);
    EXPECT_EQ(idFromSelectionLine(wives[0]), 3);
}

// A new child must not be one of the family's partners or their ancestors,
// who would then be their own ancestors; everyone else without parents is
// offered as before.
TEST(SelectionLines, ChildListLeavesOutThePartnersAndTheirAncestors) {
    Database db;
    db.createEmpty(0, 0);
    const char* names[][2] = {{"Gus", "Great"}, {"Gina", "Great"}, {"Hal", "Grand"}, {"Hope", "Grand"},
                              {"John", "Smith"}, {"Mary", "Jones"}, {"Ann", "Other"}, {"Bob", "Other"}};
    for (int id = 1; id <= 8; ++id) {
        db.person(id).setForenames(names[id - 1][0]);
        db.person(id).setSurname(names[id - 1][1]);
        db.person(id).sex = id % 2 == 1 ? "M" : "F";
    }
    db.maxindividual = 8;
    // Gus and Gina, parents of Hal; Hal and Hope, parents of John; John and
    // Mary, the family a child is being added to. Hope and Mary have no parents.
    const auto couple = [&db](int f, int husband, int wife, int child) {
        db.family(f).husband() = static_cast<int16_t>(husband);
        db.family(f).wife() = static_cast<int16_t>(wife);
        if (child > 0) {
            db.family(f).child(1) = static_cast<int16_t>(child);
            db.family(f).childcount = 1;
            db.person(child).parentfamily = static_cast<int16_t>(f);
        }
    };
    couple(1, 1, 2, 3);
    couple(2, 3, 4, 5);
    couple(3, 5, 6, 0);
    db.maxfamily = 3;

    std::vector<int> offered;
    for (const std::string& line : selectionLines(db, SelectionKind::Child, 3)) offered.push_back(idFromSelectionLine(line));
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(offered, (std::vector<int>{7, 8}));

    // Without a family every person without parents is offered.
    std::vector<int> all;
    for (const std::string& line : selectionLines(db, SelectionKind::Child)) all.push_back(idFromSelectionLine(line));
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<int>{1, 2, 4, 6, 7, 8}));
}
