// Whole linking operations through the three forms, with the tables checked
// both ways after each: marriages with an existing, a placeholder, an
// assumed and a new partner; children in four ways; amend, delete and
// re-order; the limits.
#include "entry_harness.h"

using namespace gorvane;
using namespace gorvane::test;

namespace {

// John (1, M), Mary (2, F), Ann (3, F), Bob (4, M), typed in from a new file.
void fourPeople(EntryHarness& h) {
    // newFile leaves the individual form open on the next free ID, so the order of these calls
    // fixes the IDs: John 1, Mary 2, Ann 3, Bob 4.
    h.newFile();
    h.addPerson("John", "SMITH", true);
    h.addPerson("Mary", "JONES", false);
    h.addPerson("Ann", "BROWN", false);
    h.addPerson("Bob", "GREEN", true);
    // Cancel closes the blank form for ID 5 without storing it, so later tests start from four
    // people and no families.
    h.person().cancelButton()->click();
}

// John and Mary married: family 1, shown on the family form.
int johnAndMary(EntryHarness& h) {
    // John is male, so the selection offers women; taking Mary makes a new family.
    h.showPerson(1);
    h.person().addMarriageButton()->click();
    h.take(2);
    // The number is a constant, not read back: it holds only when this is the first family made in
    // the file, as after fourPeople.
    return 1;
}

}  // namespace

TEST(Marriages, WithAnExistingPartnerOpensTheNewFamily) {
    EntryHarness h;
    fourPeople(h);
    h.showPerson(1);
    h.person().addMarriageButton()->click();
    ASSERT_TRUE(h.selection().isVisible());
    EXPECT_EQ(h.selection().windowTitle().toStdString(), "Select New Spouse");
    // John is male, so the selection waits for a female spouse.
    EXPECT_EQ(h.state.linking.entrymode, EntryMode::FemaleSpouse);
    // Only women without a marriage are offered.
    EXPECT_EQ(h.selection().list()->count(), 2);
    // The list offers Mary and Ann, the two women with no marriage, and take(2) chooses Mary.
    h.take(2);

    EXPECT_FALSE(h.selection().isVisible());
    EXPECT_EQ(h.db().maxfamily, 1);
    EXPECT_EQ(h.db().family(1).husband(), 1);
    EXPECT_EQ(h.db().family(1).wife(), 2);
    // Each partner's own family list gains the family, and EXPECT_LINKS_BOTH_WAYS checks that the
    // family's side agrees.
    EXPECT_EQ(h.spouseFamilies(1), std::vector<int>{1});
    EXPECT_EQ(h.spouseFamilies(2), std::vector<int>{1});
    EXPECT_LINKS_BOTH_WAYS(h.db());
    // A marriage line is the family number, four spaces, then the partner's forenames and surname.
    EXPECT_EQ(h.lines(h.person().marriagesList()), std::vector<std::string>{"1    Mary JONES"});
    // The individual form went on to the new family.
    ASSERT_TRUE(h.family().isVisible());
    EXPECT_EQ(h.family().shownFamily(), 1);
    EXPECT_EQ(h.family().husbandBox()->text().toStdString(), "1    John    SMITH");
    EXPECT_EQ(h.family().wifeBox()->text().toStdString(), "2    Mary    JONES");
    // Once the link is made the mode returns to None, so a later pick in a list links nothing
    // more.
    EXPECT_EQ(h.state.linking.entrymode, EntryMode::None);
}

TEST(Marriages, WithAPlaceholderPartner) {
    EntryHarness h;
    fourPeople(h);
    h.showPerson(3);
    h.person().addMarriageButton()->click();
    // Ann is female, so the partner being chosen is male.
    EXPECT_EQ(h.state.linking.entrymode, EntryMode::MaleSpouse);
    h.selection().unknownButton()->click();
    // The unknown partner is a new person with the next ID, 5, named "?", and becomes the current
    // person.
    EXPECT_EQ(h.db().maxindividual, 5);
    const Individual& q = h.db().person(5);
    EXPECT_EQ(q.forenames, "?");
    EXPECT_EQ(q.sex, "M");
    EXPECT_EQ(h.db().family(1).husband(), 5);
    EXPECT_EQ(h.db().family(1).wife(), 3);
    EXPECT_LINKS_BOTH_WAYS(h.db());
    EXPECT_EQ(h.listLines(NameSource::IdList).back(), "5 ?");
    EXPECT_EQ(h.state.currentperson, 5);
}

TEST(Marriages, WithAnAssumedPartner) {
    EntryHarness h;
    fourPeople(h);
    h.showPerson(1);
    h.person().addMarriageButton()->click();
    h.selection().assumedButton()->click();
    // An assumed partner makes the family with wife 0 and no new person, so the count stays at 4
    // and the marriage line ends after the number.
    EXPECT_EQ(h.db().family(1).husband(), 1);
    EXPECT_EQ(h.db().family(1).wife(), 0);
    EXPECT_EQ(h.db().maxindividual, 4);
    EXPECT_EQ(h.lines(h.person().marriagesList()), std::vector<std::string>{"1    "});
    EXPECT_LINKS_BOTH_WAYS(h.db());
    ASSERT_TRUE(h.family().isVisible());
    // With no wife there is no one for Show Wife to show.
    EXPECT_FALSE(h.family().showWifeButton()->isEnabled());
}

TEST(Marriages, WithANewPartnerTypedAtOnce) {
    EntryHarness h;
    fourPeople(h);
    h.showPerson(1);
    h.person().addMarriageButton()->click();
    h.selection().enterDetailsButton()->click();
    // The form is now entering the new wife, and the next O.K. completes the marriage.
    EXPECT_EQ(h.state.linking.entrymode, EntryMode::FemaleSpouse2);
    // The individual form shows the new partner with the "?" selected.
    ASSERT_TRUE(h.person().isVisible());
    EXPECT_EQ(h.person().shownId(), 5);
    EXPECT_EQ(h.person().box(IndividualBox::Forenames)->selectedText().toStdString(), "?");
    // While the new partner is being typed, adding a marriage and deleting are both off; they come
    // back once O.K. has linked her.
    EXPECT_FALSE(h.person().addMarriageButton()->isEnabled());
    EXPECT_FALSE(h.person().deleteButton()->isEnabled());

    h.typeName("Jane", "WHITE", false);
    // This O.K. stores person 5, makes her the wife of family 1 and then shows that family.
    h.person().okButton()->click();
    EXPECT_EQ(h.db().person(5).forenames, "Jane");
    EXPECT_EQ(h.db().family(1).wife(), 5);
    EXPECT_EQ(h.listLines(NameSource::IdList).back(), "5 Jane WHITE");
    EXPECT_LINKS_BOTH_WAYS(h.db());
    ASSERT_TRUE(h.family().isVisible());
    EXPECT_EQ(h.family().shownFamily(), 1);
    EXPECT_EQ(h.state.linking.entrymode, EntryMode::None);
    EXPECT_TRUE(h.person().addMarriageButton()->isEnabled());
}

TEST(Marriages, AmendExchangesTheWife) {
    EntryHarness h;
    fourPeople(h);
    johnAndMary(h);
    h.showPerson(1);
    h.family().showFamily(1);
    // The amend acts on the marriage selected in John's list, here its first line, family 1.
    h.selectMarriage(0);
    h.person().amendMarriageButton()->click();
    EXPECT_EQ(h.selection().windowTitle().toStdString(), "Select Replacement Spouse");
    h.take(3);
    EXPECT_EQ(h.db().family(1).wife(), 3);
    // The replaced wife loses the family from her list and the new wife gains it.
    EXPECT_TRUE(h.spouseFamilies(2).empty());
    EXPECT_EQ(h.spouseFamilies(3), std::vector<int>{1});
    EXPECT_LINKS_BOTH_WAYS(h.db());
    EXPECT_EQ(h.lines(h.person().marriagesList()), std::vector<std::string>{"1    Ann BROWN"});
    EXPECT_EQ(h.family().wifeBox()->text().toStdString(), "3    Ann    BROWN");
}

TEST(Marriages, DeleteIsRefusedWithChildrenAndEmptiesAChildlessFamily) {
    EntryHarness h;
    fourPeople(h);
    johnAndMary(h);
    // Bob becomes a child of family 1, so deleting that marriage must be refused.
    h.family().addChildButton()->click();
    h.take(4);
    h.showPerson(1);
    h.selectMarriage(0);
    h.person().deleteMarriageButton()->click();
    // The refusal leaves the husband in the family and the family in John's list.
    EXPECT_EQ(h.prompter.messages.back().caption, "Delete Marriage");
    EXPECT_EQ(h.db().family(1).husband(), 1);

    EXPECT_EQ(h.spouseFamilies(1), std::vector<int>{1});

    h.showPerson(3);  // Ann marries Bob: no children
    h.person().addMarriageButton()->click();
    // Family 2 is Ann and Bob, with no children.
    h.take(4);
    ASSERT_EQ(h.db().maxfamily, 2);
    h.showPerson(3);
    h.selectMarriage(0);
    h.person().deleteMarriageButton()->click();
    // The family's number is not reused by later ones: its record stays but is no longer present,
    // and both partners drop it.
    EXPECT_FALSE(h.db().family(2).present());
    EXPECT_TRUE(h.spouseFamilies(3).empty());
    EXPECT_TRUE(h.spouseFamilies(4).empty());
    EXPECT_EQ(h.person().marriagesList()->count(), 0);
    EXPECT_FALSE(h.family().isVisible());
    EXPECT_LINKS_BOTH_WAYS(h.db());
}

TEST(Marriages, ReorderMovesTheSelectedMarriage) {
    EntryHarness h;
    fourPeople(h);
    johnAndMary(h);
    h.showPerson(1);
    // A second marriage, to Ann, makes family 2, so John's list holds families 1 and 2.
    h.person().addMarriageButton()->click();
    h.take(3);
    h.showPerson(1);
    ASSERT_EQ(h.spouseFamilies(1), (std::vector<int>{1, 2}));
    EXPECT_TRUE(h.person().reorderMarriagesButton()->isVisible());
    h.selectMarriage(1);
    h.person().reorderMarriagesButton()->click();
    // Reorder mode waits for a click on the line the selected marriage should move to.
    EXPECT_EQ(h.state.linking.entrymode, EntryMode::Reorder);
    // A click in the children list does not complete this re-order.
    h.family().showFamily(1);
    // The click lands on the children list of the family form, which leaves the marriage order as
    // it was.
    h.family().childLineClicked(0);
    EXPECT_EQ(h.spouseFamilies(1), (std::vector<int>{1, 2}));

    h.selectMarriage(1);
    h.person().reorderMarriagesButton()->click();
    h.person().marriageLineClicked(0);
    EXPECT_EQ(h.spouseFamilies(1), (std::vector<int>{2, 1}));
    EXPECT_EQ(h.lines(h.person().marriagesList()), (std::vector<std::string>{"2    Ann BROWN", "1    Mary JONES"}));
    EXPECT_EQ(h.state.linking.entrymode, EntryMode::None);
    EXPECT_LINKS_BOTH_WAYS(h.db());
}

TEST(Children, AddedInFourWays) {
    EntryHarness h;
    fourPeople(h);
    johnAndMary(h);
    ASSERT_TRUE(h.family().isVisible());

    // 1. The highlighted person, taken with the button.
    h.family().addChildButton()->click();
    EXPECT_EQ(h.selection().windowTitle().toStdString(), "Select New Child");
    // A child cannot be assumed, and Add Child stays off while the selection is open.
    EXPECT_FALSE(h.selection().assumedButton()->isVisible());
    EXPECT_FALSE(h.family().addChildButton()->isEnabled());
    h.take(3);
    EXPECT_TRUE(h.family().addChildButton()->isEnabled());

    // 2. A double-click on the person's line.
    h.family().addChildButton()->click();
    // highlight(4) selects Bob's line and the signal is sent as a double-click sends it, which
    // takes him as the next child.
    ASSERT_TRUE(h.selection().highlight(4));
    Q_EMIT h.selection().list()->itemDoubleClicked(h.selection().list()->currentItem());

    // 3. A child whose name is unknown: the father's surname, in the lists at once.
    h.family().addChildButton()->click();
    h.selection().unknownButton()->click();
    // The unknown child takes the father's surname and is stored as female, and the ID list shows
    // it at once.
    EXPECT_EQ(h.db().person(5).surname, "SMITH");
    EXPECT_EQ(h.db().person(5).sex, "F");
    EXPECT_EQ(h.listLines(NameSource::IdList).back(), "5 ? SMITH");

    // 4. A new child typed in at once; "O.K." goes back to the family.
    h.family().addChildButton()->click();
    h.selection().enterDetailsButton()->click();
    EXPECT_EQ(h.state.linking.entrymode, EntryMode::NewChild2);
    ASSERT_TRUE(h.person().isVisible());
    EXPECT_EQ(h.person().shownId(), 6);
    // The new child's form already shows family 1 as its parents, with Show Parents off while it
    // is being entered.
    EXPECT_EQ(h.person().parentFamilyShown(), 1);
    EXPECT_FALSE(h.person().showParentsButton()->isEnabled());
    h.typeName("Peter", "SMITH", true);
    h.person().okButton()->click();
    EXPECT_EQ(h.db().person(6).forenames, "Peter");
    EXPECT_EQ(h.state.linking.entrymode, EntryMode::None);
    ASSERT_TRUE(h.family().isVisible());

    // Children keep the order they were added in, each with parentfamily 1.
    EXPECT_EQ(h.children(1), (std::vector<int>{3, 4, 5, 6}));
    for (int id = 3; id <= 6; ++id) EXPECT_EQ(h.db().person(id).parentfamily, 1);
    EXPECT_EQ(h.lines(h.family().childrenList()).back(), "6    Peter SMITH");
    EXPECT_EQ(h.family().showChildButtonWidget()->text().toStdString(), "Show details for selected child");
    EXPECT_LINKS_BOTH_WAYS(h.db());
}

TEST(Children, DeleteAndReorder) {
    EntryHarness h;
    fourPeople(h);
    johnAndMary(h);
    // Ann and Bob are taken in that order, then an unknown child becomes person 5.
    for (int id : {3, 4}) {
        h.family().addChildButton()->click();
        h.take(id);
    }
    h.family().addChildButton()->click();
    h.selection().unknownButton()->click();  // 5
    ASSERT_EQ(h.children(1), (std::vector<int>{3, 4, 5}));

    // Child 3 of 3 to position 1.
    h.selectChild(2);
    h.family().reorderChildrenButton()->click();
    h.family().childLineClicked(0);
    EXPECT_EQ(h.children(1), (std::vector<int>{5, 3, 4}));

    // Deleting the first child while the child's form is open.
    h.showPerson(5);
    h.family().showFamily(1);
    h.selectChild(0);
    h.family().deleteChildButton()->click();
    EXPECT_EQ(h.children(1), (std::vector<int>{3, 4}));
    // After the list shrinks to two, child(3) reads 0, not an old ID.
    EXPECT_EQ(h.db().family(1).child(3), 0);
    EXPECT_EQ(h.db().person(5).parentfamily, 0);
    EXPECT_EQ(h.person().parentFamilyShown(), 0);
    EXPECT_FALSE(h.person().showParentsButton()->isEnabled());
    EXPECT_LINKS_BOTH_WAYS(h.db());

    // Messages with nothing selected, and no change.
    h.family().childrenList()->clearSelection();
    // With no child selected, Delete Child shows an instruction and changes nothing.
    h.family().deleteChildButton()->click();
    EXPECT_EQ(h.lastMessage(), "Select child to be deleted from the list, and then click on 'Delete Child' Button");
    EXPECT_EQ(h.children(1), (std::vector<int>{3, 4}));
}

TEST(Limits, NinthMarriageIsTheLast) {
    EntryHarness h;
    h.newFile();
    h.addPerson("John", "SMITH", true);
    h.person().cancelButton()->click();
    // Nine assumed marriages fill John's list without adding any person.
    for (int k = 0; k < 9; ++k) {
        h.showPerson(1);
        h.person().addMarriageButton()->click();
        h.selection().assumedButton()->click();
    }
    ASSERT_EQ(h.db().person(1).spousecount, 9);
    const int families = h.db().maxfamily;
    h.showPerson(1);
    h.person().addMarriageButton()->click();
    // The tenth is refused before the selection opens or a family is made, so the family count
    // stays as counted.
    EXPECT_EQ(h.prompter.messages.back().caption, "Too Many Marriages");
    EXPECT_FALSE(h.selection().isVisible());
    EXPECT_EQ(h.db().maxfamily, families);
    EXPECT_LINKS_BOTH_WAYS(h.db());
}

TEST(Limits, TwentiethChildIsTheLast) {
    EntryHarness h;
    h.newFile();
    h.addPerson("John", "SMITH", true);
    h.person().cancelButton()->click();
    h.showPerson(1);
    h.person().addMarriageButton()->click();
    h.selection().assumedButton()->click();
    // Twenty unknown children fill family 1, one new person each.
    for (int k = 0; k < 20; ++k) {
        h.family().addChildButton()->click();
        h.selection().unknownButton()->click();
    }
    ASSERT_EQ(h.db().family(1).childcount, 20);
    const int people = h.db().maxindividual;
    h.family().addChildButton()->click();
    // The twenty-first is refused before any person is made, so the count of people stays as
    // counted.
    EXPECT_EQ(h.prompter.messages.back().caption, "Too Many Children");
    EXPECT_FALSE(h.selection().isVisible());
    EXPECT_EQ(h.db().maxindividual, people);
    EXPECT_EQ(h.db().family(1).childcount, 20);
    EXPECT_LINKS_BOTH_WAYS(h.db());
}

TEST(Travel, BetweenTheForms) {
    EntryHarness h;
    fourPeople(h);
    johnAndMary(h);
    h.family().addChildButton()->click();
    h.take(4);
    // A marriage date typed just before travelling is stored.
    h.family().marriageDateBox()->setText("3 MAR 1920");
    h.family().showWifeButton()->click();
    EXPECT_EQ(h.db().family(1).marriagedate, "3 MAR 1920");
    EXPECT_EQ(h.person().shownId(), 2);
    EXPECT_TRUE(h.family().isVisible());
    // The handover between forms is back to None once the move is done.
    EXPECT_EQ(h.state.formhandover, FormHandover::None);
    // The only child, then back up to the parents.
    h.family().showChildButton();
    // The family's only child, Bob, is shown.
    EXPECT_EQ(h.person().shownId(), 4);
    h.person().showParentsButton()->click();
    EXPECT_TRUE(h.family().isVisible());
    EXPECT_EQ(h.family().shownFamily(), 1);
    // Deleting a person still attached is refused.
    h.showPerson(4);
    // Bob is still a child of family 1, so deleting him is refused and his record is kept.
    h.person().deleteButton()->click();
    EXPECT_EQ(h.prompter.messages.back().caption, "Still attached to Parents");
    EXPECT_EQ(h.db().person(4).forenames, "Bob");
}
