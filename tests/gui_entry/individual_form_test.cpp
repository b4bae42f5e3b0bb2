// The individual form on its own: the entry loop after "new file", the
// checks of "O.K.", the repeat buttons, deleting a person, and the question
// about unsaved typing before the data goes away.
#include "entry_harness.h"
#include "files/gedcom/gedcom_reader.h"
#include "files/gedcom/kept/whole_text.h"

using namespace gorvane;
using namespace gorvane::test;

TEST(IndividualForm, NewFileOpensTheFormAndEveryOkStoresOnePerson) {
    EntryHarness h;
    h.newFile();
    ASSERT_TRUE(h.person().isVisible());
    EXPECT_EQ(h.person().windowTitle().toStdString(), "GORVANE-Gedcom Individual Form");
    EXPECT_EQ(h.person().shownId(), 1);
    EXPECT_FALSE(h.person().deleteButton()->isEnabled());

    EXPECT_EQ(h.addPerson("John", "Smith", true, "1 JAN 1900"), 1);
    EXPECT_EQ(h.db().maxindividual, 1);
    EXPECT_EQ(h.db().person(1).forenames, "John");
    EXPECT_EQ(h.db().person(1).sex, "M");
    EXPECT_TRUE(h.db().datachanged);
    // The next blank form, and the person in the background lists.
    EXPECT_EQ(h.person().shownId(), 2);
    EXPECT_TRUE(h.person().box(IndividualBox::Forenames)->text().isEmpty());
    EXPECT_EQ(h.listLines(NameSource::IdList).back(), "1 John Smith");

    h.person().cancelButton()->click();
    EXPECT_FALSE(h.person().isVisible());
    EXPECT_EQ(h.db().maxindividual, 1);
}

TEST(IndividualForm, BlankNameAndMissingGenderAreRefused) {
    EntryHarness h;
    h.newFile();
    h.type(IndividualBox::Address, "1 High Street");
    h.person().maleButton()->setChecked(true);
    h.person().okButton()->click();
    EXPECT_EQ(h.lastMessage(), "You cannot enter an individual with a blank name!");
    EXPECT_EQ(h.prompter.messages.back().caption, "Data Error");
    EXPECT_EQ(h.db().maxindividual, 0);

    h.type(IndividualBox::Surname, "Smith");  // a surname alone is a name
    h.person().okButton()->click();
    EXPECT_EQ(h.db().maxindividual, 1);
    h.type(IndividualBox::Forenames, "Ann");
    h.person().okButton()->click();
    EXPECT_EQ(h.lastMessage(), "Please select a gender for this person");
    EXPECT_EQ(h.db().maxindividual, 1);
}

TEST(IndividualForm, UnchangedPersonWritesNothingAndTheRepeatButtonsRemember) {
    EntryHarness h;
    h.newFile();
    EXPECT_FALSE(h.person().repeatButton(kRepeatSurname)->isEnabled());
    h.type(IndividualBox::BurialPlace, " York ");
    h.addPerson("John", "Smith", true);
    EXPECT_TRUE(h.person().repeatButton(kRepeatSurname)->isEnabled());
    EXPECT_TRUE(h.person().repeatButton(kRepeatBurialPlace)->isEnabled());
    EXPECT_FALSE(h.person().repeatButton(kRepeatPhone)->isEnabled());
    h.person().repeatButton(kRepeatBurialPlace)->click();
    EXPECT_EQ(h.person().box(IndividualBox::BurialPlace)->text().toStdString(), "York");
    EXPECT_EQ(h.state.params.text(slot::kRepeatBurialPlace), "York");

    h.db().datachanged = false;
    h.showPerson(1);
    h.person().okButton()->click();
    EXPECT_FALSE(h.db().datachanged);
    EXPECT_FALSE(h.person().isVisible());
}

TEST(IndividualForm, DeletingAPerson) {
    EntryHarness h;
    h.newFile();
    h.addPerson("John", "Smith", true);
    h.addPerson("Mary", "Jones", false);
    h.person().cancelButton()->click();
    h.db().person(2).birthsource = "parish register";

    // Cancel at the confirmation leaves everything.
    h.showPerson(2);
    h.prompter.messageAnswers.push_back(MessageAnswer::Cancel);
    h.person().deleteButton()->click();
    EXPECT_EQ(h.lastMessage(), "Are you sure that you want to permanently delete this individual from your file?");
    EXPECT_EQ(h.db().person(2).forenames, "Mary");

    // A family naming her one way only (as a file may) lets go of her too.
    h.db().maxfamily = 1;
    h.db().family(1).wife() = 2;
    h.db().family(1).husband() = 1;
    h.db().person(1).spousecount = 1;
    h.db().person(1).spousefamilies[1] = 1;
    h.person().deleteButton()->click();
    EXPECT_EQ(h.db().person(2).forenames, " ");
    EXPECT_EQ(h.db().person(2).surname, "");
    EXPECT_EQ(h.db().person(2).sex, "F");
    EXPECT_EQ(h.db().person(2).birthsource, "parish register");
    EXPECT_EQ(h.db().family(1).wife(), 0);
    EXPECT_LINKS_BOTH_WAYS(h.db());
    EXPECT_EQ(h.db().maxindividual, 2);
}

TEST(IndividualForm, UnsavedTypingIsOfferedBeforeANewFile) {
    EntryHarness h;
    h.newFile();
    h.typeName("John", "Smith", true);
    h.prompter.messageAnswers.push_back(MessageAnswer::Yes);  // store the typing
    h.prompter.messageAnswers.push_back(MessageAnswer::No);   // do not save the file
    h.newFile();
    ASSERT_GE(h.prompter.messages.size(), 2u);
    EXPECT_EQ(h.prompter.messages[0].text, "The Individual Form holds details that have not been saved; Save them now? ");
    EXPECT_EQ(h.prompter.messages[1].text, "Data has been changed; Save now? ");
    // The new file starts empty, with the form for ID 1.
    EXPECT_EQ(h.db().maxindividual, 0);
    EXPECT_EQ(h.person().shownId(), 1);
}

TEST(IndividualForm, NothingIsAskedWhenTheFormHoldsNoTyping) {
    EntryHarness h;
    h.newFile();
    h.addPerson("John", "Smith", true);
    h.prompter.messageAnswers.push_back(MessageAnswer::No);
    h.newFile();
    ASSERT_EQ(h.prompter.messages.size(), 1u);
    EXPECT_EQ(h.prompter.messages[0].text, "Data has been changed; Save now? ");
}

TEST(IndividualForm, OpensFromANameDoubleClickAndPrintsThroughItsHook) {
    EntryHarness h;
    h.newFile();
    h.addPerson("John", "Smith", true);
    h.person().cancelButton()->click();
    NameClick click;
    click.source = NameSource::IdList;
    click.row = 0;
    click.text = "1 John Smith";
    h.window->nameDoubleClicked(click);
    ASSERT_TRUE(h.person().isVisible());
    EXPECT_EQ(h.person().shownId(), 1);
    EXPECT_EQ(h.state.currentperson, 1);

    int printed = 0;
    h.entry->setDetailsPrintout([&printed](int id) { printed = id; });
    h.person().printButton()->click();
    EXPECT_EQ(printed, 1);
}

// A name longer than its box, read from a file, is kept whole: the box says
// so on hover, and O.K. with nothing typed leaves it whole for the save.
TEST(IndividualForm, ANameCutToItsBoxShowsTheWholeTextOnHover) {
    EntryHarness h;
    h.newFile();
    h.person().cancelButton()->click();
    h.db() = Database{};
    h.db().createEmpty(1, 0);
    ASSERT_TRUE(readGedcom("0 HEAD\n0 @I1@ INDI\n1 NAME Clothaire I \"the Old\", King of /Franks/\n1 SEX M\n0 TRLR\n",
                           h.db(), ReadOptions{})
                    .loaded);
    h.showPerson(1);
    EXPECT_EQ(h.person().box(IndividualBox::Forenames)->text().toStdString(), "Clothaire I \"the Old");
    EXPECT_NE(h.person().box(IndividualBox::Forenames)->toolTip().toStdString().find(
                  "\"Clothaire I \"the Old\", King of\" whole"),
              std::string::npos);
    EXPECT_TRUE(h.person().box(IndividualBox::Surname)->toolTip().isEmpty());
    h.db().datachanged = false;
    h.person().okButton()->click();
    EXPECT_FALSE(h.db().datachanged);
    EXPECT_EQ(wholeFileText(h.db(), 1, KeptField::Forenames), "Clothaire I \"the Old\", King of");
}

// Tab from the surname reaches Male and Female before the next box; a long
// place shows from its start.
TEST(IndividualForm, TabReachesTheSexAndAPlaceShowsItsStart) {
    EntryHarness h;
    h.newFile();
    EXPECT_EQ(h.person().box(IndividualBox::Surname)->nextInFocusChain(), h.person().maleButton());
    EXPECT_EQ(h.person().maleButton()->nextInFocusChain(), h.person().femaleButton());

    const std::string place = "St Mary the Virgin, Little Snoring, Norfolk, England, United Kingdom";
    h.type(IndividualBox::BirthPlace, place);
    const int id = h.addPerson("Ann", "Lee", false);
    h.showPerson(id);
    EXPECT_EQ(h.person().box(IndividualBox::BirthPlace)->cursorPosition(), 0);
}
