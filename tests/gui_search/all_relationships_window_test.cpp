// The search for every link in the main window, driven as a user drives
// it: the menu item, the icon, the pop-up and two name clicks; then the
// dialog's lines, the path of the selected line and the copy. The small
// family: John Smith (1) and Mary Jones (2) with Peter (3) and Anne (4);
// Anne and George Brown (5) with Lucy (6).
#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QMenu>

#include "gui_support/window_harness.h"
#include "mainwindow/search/all_relationships_commands.h"
#include "mainwindow/search/all_relationships_dialog.h"

namespace gorvane::test {
namespace {

// Opens the small family and replaces the window's pop-up with a scripted one. The WindowHarness
// base is built before `everyLink`, so `*window` already exists when the commands are attached to
// it.
class EveryLinkWindow : public WindowHarness {
public:
    EveryLinkWindow() : everyLink(*window) {
        open(smallFamily());
        // While `choose` is empty the presenter returns without triggering anything. When `choose`
        // is set, every action whose text matches it exactly is triggered, as if the user had
        // picked that line.
        window->setPopupPresenter([this](QMenu& menu) {
            if (!choose) return;
            for (QAction* action : menu.actions()) {
                if (action->text() == *choose) action->trigger();
            }
        });
    }

    // Clicks the first alphabetic line that starts with `prefix`. If no line matches, the ASSERT
    // fails the test and leaves this helper. The flush then hands any pop-up the click queued to
    // the presenter before the caller checks the state.
    void clickAlpha(const std::string& prefix) {
        const int row = rowStarting(NameSource::AlphaList, prefix);
        ASSERT_GE(row, 0) << prefix;
        clickRow(NameSource::AlphaList, row);
        window->flushPendingPopup();
    }

    // Reads the dialog's lines in row order. It dereferences `dialog()`, so call it only after a
    // search has opened the dialog.
    QStringList lines() const {
        QStringList shown;
        QListWidget* list = everyLink.dialog()->list();
        for (int row = 0; row < list->count(); ++row) shown << list->item(row)->text();
        return shown;
    }

    AllRelationshipsCommands everyLink;
    std::optional<QString> choose;
};

// Lucy is picked first, so she is named first in the second prompt and in the heading, and the
// path runs from her to Peter.
TEST(AllRelationshipsWindow, MenuThenTwoClicksListTheLinks) {
    EveryLinkWindow h;
    QAction* item = h.action(MenuPlace::FindAllRelationships);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "Find &All Relationships between ...");
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    item->trigger();
    EXPECT_EQ(h.state.pickmode, PickMode::AllRelationshipsFirst);
    EXPECT_EQ(h.promptLine(), "Search for all relationships between - click on name of one individual");
    h.clickAlpha("Brown Lucy");
    EXPECT_EQ(h.state.pickmode, PickMode::AllRelationshipsSecond);
    EXPECT_EQ(h.promptLine(), "... all relationships between Lucy Brown and .. (click on second individual)");
    // The second pick ends the search: the dialog opens and the pick mode returns to None.
    h.clickAlpha("Smith Peter");

    ASSERT_NE(h.everyLink.dialog(), nullptr);
    EXPECT_TRUE(h.everyLink.dialog()->isVisible());
    EXPECT_EQ(h.everyLink.dialog()->heading(), "Every link between Lucy Brown and Peter Smith, nearest first:");
    EXPECT_EQ(h.lines(), QStringList{"Common ancestors John Smith and Mary Jones are parents of Peter Smith and "
                                     "grandparents of Lucy Brown; Peter Smith and Lucy Brown are thus uncle and niece."});
    // One line per step of the selected link: Lucy, up through Anne to the common grandparents,
    // then down to Peter.
    EXPECT_EQ(h.everyLink.dialog()->pathText(),
              "Lucy Brown\nchild of Anne Smith\nchild of John Smith and Mary Jones\nparents of Peter Smith");
    EXPECT_EQ(h.everyLink.dialog()->notListedText(), "");
    EXPECT_EQ(h.state.pickmode, PickMode::None);
    EXPECT_EQ(h.promptLine(), "Search complete - please click on a name or select from menu or toolbar");
    // The whole result goes to the dialog, so the prompter shows no message box.
    EXPECT_TRUE(h.prompter.messages.empty());
}

// Runs two searches from the toolbar icon. The lines and path checked after the second search
// belong to Peter and George.
TEST(AllRelationshipsWindow, SelectingALineShowsItsPathAndALineCanBeCopied) {
    EveryLinkWindow h;
    h.clickIcon(ToolIcon::AllRelationships);
    h.clickAlpha("Smith Anne");
    h.clickAlpha("Brown George");
    EXPECT_EQ(h.lines(), (QStringList{"Anne Smith and George Brown are married/partners."}));

    h.clickIcon(ToolIcon::AllRelationships);
    h.clickAlpha("Smith Peter");
    h.clickAlpha("Brown George");
    ASSERT_EQ(h.lines().size(), 1);
    EXPECT_EQ(h.lines()[0], "Common ancestors John Smith and Mary Jones are parents of Peter Smith and parents-in-law "
                            "of George Brown; Peter Smith and George Brown are thus brothers-in-law.");
    // The path passes through Anne, George's spouse, which is why the line calls the two
    // brothers-in-law.
    EXPECT_EQ(h.everyLink.dialog()->pathText(),
              "Peter Smith\nchild of John Smith and Mary Jones\nparents of Anne Smith\nspouse/partner of George Brown");
    // Copies the selected line, whose path is shown above; the clipboard must then hold exactly
    // the dialog's only line.
    h.everyLink.dialog()->copySelectedLine();
    EXPECT_EQ(QApplication::clipboard()->text(), h.lines()[0]);

    // The icon's double click starts again from Peter.
    h.doubleClickIcon(ToolIcon::AllRelationships);
    // The double click reuses Peter, the first person of the last search, so the pick mode skips
    // straight to the second pick.
    EXPECT_EQ(h.state.pickmode, PickMode::AllRelationshipsSecond);
    h.clickAlpha("Brown Lucy");
    EXPECT_EQ(h.everyLink.dialog()->heading(), "Every link between Peter Smith and Lucy Brown, nearest first:");
}

// Clicking John raises the pop-up, and the presenter triggers its "Find all relationships with
// ...." item. That makes John (id 1) the first person without going through the menu. `choose` is
// then cleared so that Lucy's click is an ordinary second pick.
TEST(AllRelationshipsWindow, ThePopupMakesTheClickedPersonTheFirst) {
    EveryLinkWindow h;
    h.choose = QStringLiteral("Find all relationships with ....");
    h.clickAlpha("Smith John");
    EXPECT_EQ(h.state.pickmode, PickMode::AllRelationshipsSecond);
    EXPECT_EQ(h.state.memories.lastfirstperson, 1);
    h.choose.reset();
    h.clickAlpha("Brown Lucy");
    EXPECT_EQ(h.lines(), QStringList{"John Smith and Lucy Brown are grandparent and grandchild."});
}

TEST(AllRelationshipsWindow, TheSamePersonTwiceIsRefused) {
    EveryLinkWindow h;
    h.trigger(MenuPlace::FindAllRelationships);
    h.clickAlpha("Smith John");
    h.clickAlpha("Smith John");
    // Clicking John twice gives exactly one "Duplicate selection" message. No dialog is created,
    // the pick mode goes back to None and the prompt reports a cancelled search.
    ASSERT_EQ(h.prompter.messages.size(), 1u);
    EXPECT_EQ(h.prompter.messages[0].caption, "Duplicate selection");
    EXPECT_EQ(h.everyLink.dialog(), nullptr);
    EXPECT_EQ(h.state.pickmode, PickMode::None);
    EXPECT_EQ(h.promptLine(), "Search cancelled - please click on a name or select from the menu or toolbar");
}

}  // namespace
}  // namespace gorvane::test
