// The Edit menu between File and Actions: "&Undo <what>" and "&Redo <what>"
// name the edit, are greyed when there is nothing to act on, and after an
// undo or a redo the lists and the open form show the tables as they are.
#include <gtest/gtest.h>

#include <QMenuBar>
#include <algorithm>

#include "entry_harness.h"
#include "listings/list_lines.h"
#include "mainwindow/edit/undo_commands.h"
#include "mainwindow/settings/display_refresh.h"

namespace gorvane::test {
namespace {

class UndoHarness : public EntryHarness {
public:
    UndoHarness() : refresh(*window) { undo = new UndoCommands(*window, *entry, refresh); }

    QAction* item(const char* start) const {
        for (QAction* action : window->menu(WindowMenu::Edit)->actions()) {
            if (action->text().startsWith(QString::fromUtf8(start))) return action;
        }
        return nullptr;
    }
    QAction* undoItem() const { return item("&Undo"); }
    QAction* redoItem() const { return item("&Redo"); }
    bool listed(int id) {
        const std::vector<std::string> lines = listLines(NameSource::IdList);
        return std::any_of(lines.begin(), lines.end(),
                           [id](const std::string& l) { return l.rfind(std::to_string(id) + " ", 0) == 0; });
    }

    DisplayRefresh refresh;
    UndoCommands* undo = nullptr;  // owned by the window
};

TEST(UndoWindow, TheEditMenuFollowsFile) {
    UndoHarness h;
    QStringList titles;
    for (QAction* menu : h.window->menuBar()->actions()) titles << menu->text();
    ASSERT_GE(titles.size(), 4);
    EXPECT_EQ(titles.mid(0, 4), QStringList({"&File", "&Edit", "&View", "&Actions"}));
    EXPECT_EQ(h.undoItem()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_TRUE(h.redoItem()->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
    EXPECT_TRUE(h.redoItem()->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
    EXPECT_FALSE(h.undoItem()->isEnabled());
    EXPECT_FALSE(h.redoItem()->isEnabled());
}

TEST(UndoWindow, ANewPersonIsUndoneAndRedone) {
    UndoHarness h;
    h.newFile();
    const int id = h.addPerson("Zed", "TESTER", true);
    ASSERT_TRUE(h.db().isValidPerson(id));
    EXPECT_TRUE(h.db().datachanged);
    EXPECT_EQ(h.undoItem()->text(), "&Undo New Individual Zed TESTER");
    EXPECT_TRUE(h.undoItem()->isEnabled());
    EXPECT_FALSE(h.redoItem()->isEnabled());
    EXPECT_TRUE(h.listed(id));

    h.undoItem()->trigger();
    EXPECT_FALSE(h.db().isValidPerson(id));
    EXPECT_FALSE(h.listed(id));
    EXPECT_FALSE(h.db().datachanged);  // back at the state of the new file: nothing to save
    EXPECT_EQ(h.redoItem()->text(), "&Redo New Individual Zed TESTER");
    EXPECT_FALSE(h.undoItem()->isEnabled());

    h.redoItem()->trigger();
    EXPECT_TRUE(h.db().isValidPerson(id));
    EXPECT_TRUE(h.listed(id));
    EXPECT_TRUE(h.db().datachanged);
}

TEST(UndoWindow, TheOpenFormShowsTheRecordAsItIsNow) {
    UndoHarness h;
    ASSERT_TRUE(openNamedFile(*h.window, dataPath("charts/three-generations.ged")));
    h.window->buildIdOrderList();
    const std::string forenames = std::string(h.db().person(1).forenames);
    h.showPerson(1);
    h.type(IndividualBox::Forenames, "Johnny");
    h.person().okButton()->click();
    ASSERT_EQ(std::string(h.db().person(1).forenames), "Johnny");
    h.showPerson(1);

    h.undoItem()->trigger();
    EXPECT_EQ(std::string(h.db().person(1).forenames), forenames);
    EXPECT_TRUE(h.person().isVisible());
    EXPECT_EQ(h.person().box(IndividualBox::Forenames)->text().toStdString(), forenames);
    EXPECT_TRUE(h.listed(1));
    const std::vector<std::string> lines = h.listLines(NameSource::IdList);
    EXPECT_NE(std::find(lines.begin(), lines.end(), idOrderLine(h.db(), 1)), lines.end());
}

TEST(UndoWindow, AFormOnAPersonWhoIsGoneCloses) {
    UndoHarness h;
    h.newFile();
    const int id = h.addPerson("Zed", "TESTER", true);
    h.showPerson(id);
    ASSERT_TRUE(h.person().isVisible());
    h.undoItem()->trigger();
    EXPECT_FALSE(h.person().isVisible());
}

// A child added through the family form and typed in at once is one step:
// one Undo takes the whole child away, one Redo brings back the child as
// the form showed it, with the sex the form showed.
TEST(UndoWindow, AChildTypedInFromTheFamilyFormIsOneStep) {
    for (const bool male : {true, false}) {
        SCOPED_TRACE(male ? "a son" : "a daughter");
        UndoHarness h;
        h.newFile();
        h.addPerson("John", "SMITH", true);
        h.addPerson("Mary", "JONES", false);
        h.person().cancelButton()->click();
        h.showPerson(1);
        h.person().addMarriageButton()->click();
        ASSERT_TRUE(h.selection().highlight(2));
        h.selection().takeButton()->click();
        ASSERT_TRUE(h.family().isVisible());
        const std::size_t stepsBefore = h.state.history.doneCount();

        h.family().addChildButton()->click();
        h.selection().enterDetailsButton()->click();
        ASSERT_EQ(h.person().shownId(), 3);
        // The form kept the gender it showed (John's): so is the child made.
        ASSERT_TRUE(h.person().maleButton()->isChecked());
        EXPECT_EQ(h.db().person(3).sex, "M");
        h.type(IndividualBox::Forenames, "Peter");
        // The form keeps the gender it showed; the child is saved as shown.
        if (!male) h.person().femaleButton()->setChecked(true);
        const bool shownMale = h.person().maleButton()->isChecked();
        ASSERT_EQ(shownMale, male);
        h.person().okButton()->click();
        EXPECT_EQ(h.db().person(3).sex, male ? "M" : "F");
        EXPECT_EQ(h.db().person(3).forenames, "Peter");
        EXPECT_EQ(h.state.history.doneCount(), stepsBefore + 1);
        EXPECT_EQ(h.undoItem()->text(), "&Undo Add Child");

        h.undoItem()->trigger();
        EXPECT_EQ(h.db().maxindividual, 2);
        EXPECT_EQ(h.children(1), std::vector<int>{});
        EXPECT_TRUE(h.undoItem()->isEnabled());  // the marriage is the step before
        h.redoItem()->trigger();
        EXPECT_EQ(h.children(1), std::vector<int>{3});
        EXPECT_EQ(h.db().person(3).forenames, "Peter");
        EXPECT_EQ(h.db().person(3).sex, male ? "M" : "F");
        EXPECT_FALSE(h.redoItem()->isEnabled());
        EXPECT_LINKS_BOTH_WAYS(h.db());
    }
}

}  // namespace
}  // namespace gorvane::test
