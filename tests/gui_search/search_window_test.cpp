// The relationship finder, the family group builder and branch save in the
// main window, driven as a user drives them: menus, icons, list clicks, the
// pop-up menu and the Undo / Complete / Cancel buttons. The small family:
// John Smith (1) and Mary Jones (2) with Peter (3) and Anne (4); Anne and
// George Brown (5) with Lucy (6).
#include <QMenu>
#include <QPushButton>
#include <fstream>
#include <sstream>

#include "gui_support/window_harness.h"
#include "files/gedcom/gedcom_reader.h"
#include "mainwindow/branch/branch_commands.h"
#include "mainwindow/search/family_group_commands.h"
#include "mainwindow/search/relationship_commands.h"

namespace gorvane::test {
namespace {

// Attaches the relationship, family group and branch commands to one window, after the base has
// built it. The family form routine is replaced by a recorder, so completing a group lists the new
// family's number instead of opening its form.
class SearchWindow : public WindowHarness {
public:
    SearchWindow() : relationship(*window), group(*window), branch(*window) {
        open(smallFamily());
        group.setFamilyFormRoutine([this](int family) { formsOpened.push_back(family); });
        // With `choose` empty the pop-up triggers nothing; otherwise each action whose caption
        // matches exactly is triggered.
        window->setPopupPresenter([this](QMenu& menu) {
            if (!choose) return;
            for (QAction* action : menu.actions()) {
                if (action->text() == *choose) action->trigger();
            }
        });
    }

    // Works like a user's click on any name list. The ASSERT fails the test if no line starts with
    // `prefix`. Flushing afterwards shows any pop-up the click queued before the caller looks at
    // the state.
    void clickPerson(NameSource source, const std::string& prefix) {
        const int row = rowStarting(source, prefix);
        ASSERT_GE(row, 0) << prefix;
        clickRow(source, row);
        window->flushPendingPopup();
    }
    void clickAlpha(const std::string& prefix) { clickPerson(NameSource::AlphaList, prefix); }
    // A left click on the Undo, Complete or Cancel widget.
    void press(PickButton button) { QTest::mouseClick(window->pickButton(button), Qt::LeftButton); }
    bool visible(PickButton button) { return window->pickButtonVisible(button); }

    RelationshipCommands relationship;
    FamilyGroupCommands group;
    BranchCommands branch;
    std::optional<QString> choose;
    std::vector<int> formsOpened;
};

// Reads the whole saved file as bytes and parses it into a database prepared with createEmpty. A
// failed parse is recorded as a non-fatal failure, and the database is still returned for further
// checks.
Database readBack(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    Database db;
    db.createEmpty(1, 0);
    EXPECT_TRUE(readGedcom(bytes.str(), db, ReadOptions{}).loaded);
    return db;
}

TEST(RelationshipWindow, MenuThenTwoClicksShowsTheAnswer) {
    SearchWindow h;
    h.trigger(MenuPlace::FindRelationship);
    EXPECT_EQ(h.state.pickmode, PickMode::RelationshipFirst);
    EXPECT_EQ(h.promptLine(), "Search for relationship between - click on name of one individual");
    h.clickAlpha("Brown Lucy");
    EXPECT_EQ(h.state.pickmode, PickMode::RelationshipSecond);
    EXPECT_EQ(h.promptLine(), "... relationship between Lucy Brown and .. (click on second individual)");
    // Lucy's id, 6, is remembered as soon as she is clicked first.
    EXPECT_EQ(h.state.memories.lastfirstperson, 6);
    h.clickAlpha("Smith Peter");
    ASSERT_EQ(h.prompter.messages.size(), 1u);
    EXPECT_EQ(h.prompter.messages[0].caption, "Direct family link");
    // The answer comes as a single message box, its paragraphs separated by "\n\r\n\r" pairs.
    EXPECT_EQ(h.prompter.messages[0].text,
              "Common ancestor John Smith is parent of Peter Smith and grandparent of Lucy Brown\n\r\n\r"
              "Peter Smith and Lucy Brown are thus uncle and niece.\n\r\n\r");
    EXPECT_EQ(h.state.pickmode, PickMode::None);
    EXPECT_EQ(h.promptLine(), "Search complete - please click on a name or select from menu or toolbar");
    EXPECT_FALSE(h.window->popupPending());
    EXPECT_EQ(h.state.memories.lastfirstperson, 6);  // the person clicked first, though Peter is named first

    // The icon's double click starts again from Lucy.
    h.doubleClickIcon(ToolIcon::Relationship);
    EXPECT_EQ(h.state.pickmode, PickMode::RelationshipSecond);
    h.clickAlpha("Brown George");
    // back() is the newest message, from the second search; the first message is still stored
    // before it.
    EXPECT_EQ(h.prompter.messages.back().text, "George Brown and Lucy Brown are father and daughter.");
}

// Clicking John triggers the pop-up's "Find relationship with ...." item, making John (id 1) the
// first person. `choose` is reset so that Mary's click completes the search normally.
TEST(RelationshipWindow, ThePopupMakesTheClickedPersonTheFirst) {
    SearchWindow h;
    h.choose = QStringLiteral("Find relationship with ....");
    h.clickAlpha("Smith John");
    EXPECT_EQ(h.state.pickmode, PickMode::RelationshipSecond);
    EXPECT_EQ(h.state.memories.lastfirstperson, 1);
    h.choose.reset();
    h.clickAlpha("Jones Mary");
    EXPECT_EQ(h.prompter.messages.back().text, "John Smith and Mary Jones are married/partners.");
}

// Starting at step 1, Lucy and then Peter are accepted, which moves the step to 3. Anne is refused
// because she is already a child of family 1, and the step stays at 3. George moves it to 4, Undo
// takes him back, and he is clicked again before Complete.
TEST(FamilyGroupWindow, ClicksAndCompleteMakeTheFamilyAndOpenItsForm) {
    SearchWindow h;
    h.trigger(MenuPlace::MakeFamilyGroup);
    EXPECT_EQ(h.state.pickmode, PickMode::FamilyGroup);
    EXPECT_EQ(h.state.groupstep, 1);
    EXPECT_TRUE(h.visible(PickButton::Cancel));
    h.clickAlpha("Brown Lucy");
    EXPECT_TRUE(h.visible(PickButton::Undo));
    h.clickAlpha("Smith Peter");
    EXPECT_TRUE(h.visible(PickButton::Complete));
    h.clickAlpha("Smith Anne");  // already a child of John and Mary: taken back
    ASSERT_EQ(h.prompter.messages.size(), 1u);
    EXPECT_EQ(h.prompter.messages[0].caption, "Person part of another family");
    EXPECT_EQ(h.state.groupstep, 3);
    h.clickAlpha("Brown George");
    EXPECT_EQ(h.state.groupstep, 4);
    EXPECT_EQ(h.state.pickmode, PickMode::FamilyGroup);
    h.press(PickButton::Undo);
    EXPECT_EQ(h.promptLine(), "entry cancelled - click on first child in family, or on complete");
    h.clickAlpha("Brown George");
    h.press(PickButton::Complete);

    const Database& db = h.state.database;
    // The small family has two families, so the new group is family 3: husband 3 (Peter), wife 6
    // (Lucy) and first child 5 (George).
    EXPECT_EQ(db.maxfamily, 3);
    EXPECT_EQ(db.family(3).husband(), 3);
    EXPECT_EQ(db.family(3).wife(), 6);
    EXPECT_EQ(db.family(3).child(1), 5);
    EXPECT_EQ(db.person(5).parentfamily, 3);
    // The form routine runs once, with the new family's number.
    EXPECT_EQ(h.formsOpened, std::vector<int>{3});
    EXPECT_EQ(h.state.pickmode, PickMode::None);
    EXPECT_EQ(h.state.groupstep, 0);
    // Completing the group hides all three pick buttons and resets the step to 0.
    EXPECT_FALSE(h.visible(PickButton::Undo) || h.visible(PickButton::Complete) || h.visible(PickButton::Cancel));
}

TEST(FamilyGroupWindow, CancelAbandonsTheGroup) {
    SearchWindow h;
    h.clickIcon(ToolIcon::FamilyGroup);
    h.clickAlpha("Brown Lucy");
    h.press(PickButton::Cancel);
    EXPECT_EQ(h.state.pickmode, PickMode::None);
    EXPECT_EQ(h.state.groupstep, 0);
    // Cancel also clears the member Lucy's click had filled.
    EXPECT_EQ(h.state.groupmembers[1], 0);
    EXPECT_EQ(h.promptLine(), "Family group cancelled - please select from menu or toolbar ...");
}

// The queued save answer is the path the branch is written to. Clicking Anne writes it at once,
// with no Complete step.
TEST(BranchWindow, OneBranchFromTheMenuIsWrittenAtTheClick) {
    SearchWindow h;
    TempCopy copy(smallFamily());
    h.prompter.saveAnswers.push_back(copy.file("anne.ged"));
    QAction* item = h.submenuItem(MenuPlace::SaveBranch, QStringLiteral("number ID from &1"));
    ASSERT_NE(item, nullptr);
    item->trigger();
    EXPECT_EQ(h.state.pickmode, PickMode::BranchFromOne);
    EXPECT_EQ(h.promptLine(),
              "Save a GEDCOM file for branch family descended from .. (click on name of root person)  ");
    h.clickAlpha("Smith Anne");
    EXPECT_EQ(h.state.pickmode, PickMode::None);
    const Database back = readBack(copy.file("anne.ged"));
    // Numbers restart from 1: Anne 1, George 2, Lucy 3, in the one family.
    EXPECT_EQ(back.maxindividual, 3);
    EXPECT_EQ(back.maxfamily, 1);
    EXPECT_EQ(back.family(1).husband(), 2);  // George, met second
    EXPECT_EQ(back.family(1).wife(), 1);     // Anne, the root
    EXPECT_EQ(back.family(1).child(1), 3);
    // Saving a branch leaves the open file's name unchanged.
    EXPECT_EQ(h.state.database.currentfile, "small-family.ged");
}

// Clicked roots only add to the selection; the file is written when Complete is pressed.
TEST(BranchWindow, SeveralBranchesWaitForComplete) {
    SearchWindow h;
    TempCopy copy(smallFamily());
    h.prompter.saveAnswers.push_back(copy.file("two.ged"));
    h.submenuItem(MenuPlace::SaveMultipleBranches, QStringLiteral("retain ID numbers"))->trigger();
    EXPECT_TRUE(h.visible(PickButton::Complete));
    EXPECT_TRUE(h.visible(PickButton::Cancel));
    h.clickAlpha("Smith Peter");
    h.clickAlpha("Brown Lucy");
    // The mode stays the same after both clicks, waiting for Complete or Cancel.
    EXPECT_EQ(h.state.pickmode, PickMode::BranchesKeepIdsRooted);
    h.press(PickButton::Complete);
    EXPECT_EQ(h.state.pickmode, PickMode::None);
    const Database back = readBack(copy.file("two.ged"));
    EXPECT_TRUE(back.isValidPerson(3));
    EXPECT_TRUE(back.isValidPerson(6));
    // With ids retained, Peter stays 3 and Lucy stays 6, and none of the other four people are
    // written.
    for (int id : {1, 2, 4, 5}) EXPECT_FALSE(back.isValidPerson(id)) << id;
}

// Clicking John's root-list line and choosing the pop-up's save item writes his branch, which
// holds all six people and both families.
TEST(BranchWindow, TheRootListPopupSavesTheClickedPersonsBranch) {
    SearchWindow h;
    TempCopy copy(smallFamily());
    h.prompter.saveAnswers.push_back(copy.file("john.ged"));
    h.choose = QStringLiteral("Save Branch GEDCOM file");
    h.clickPerson(NameSource::RootList, "Smith, John");
    EXPECT_EQ(h.state.pickmode, PickMode::None);
    const Database back = readBack(copy.file("john.ged"));
    EXPECT_EQ(back.maxindividual, 6);
    EXPECT_EQ(back.maxfamily, 2);
}

// A left click on the icon starts a single-branch save without a Complete button. A right click
// switches to a several-branch save that shows Complete, and Cancel then ends it with its own
// prompt.
TEST(BranchWindow, TheIconStartsOneBranchOrSeveralByTheButton) {
    SearchWindow h;
    h.clickIcon(ToolIcon::Branch, Qt::LeftButton);
    EXPECT_EQ(h.state.pickmode, PickMode::BranchFromOne);
    EXPECT_FALSE(h.visible(PickButton::Complete));
    h.clickIcon(ToolIcon::Branch, Qt::RightButton);
    EXPECT_EQ(h.state.pickmode, PickMode::BranchesFromOne);
    EXPECT_TRUE(h.visible(PickButton::Complete));
    h.press(PickButton::Cancel);
    EXPECT_EQ(h.promptLine(), "Multiple branch save cancelled - please select from menu or toolbar ...");
}

}  // namespace
}  // namespace gorvane::test
