// Start-up, the menus and the window's proportions.
#include <QFontMetrics>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

#include "mainwindow/window_layout.h"
#include "gui_support/window_harness.h"

namespace gorvane::test {
namespace {

// A fresh harness stands for the window before any file is opened. The prompt and file lines must
// show their waiting texts, and pick mode must be None. Data commands and the Actions menu must be
// off, and the append and save items must be disabled while new, open and exit stay enabled.
TEST(StartUp, WaitsWithNoFileInMemory) {
    WindowHarness h;
    EXPECT_EQ(h.promptLine(),
              "Please select from the File, Help, or QuickTutor menu, or click on the 'new' or 'open file' icons");
    EXPECT_EQ(h.fileLine(), "No file currently in memory");
    EXPECT_EQ(h.state.pickmode, PickMode::None);
    EXPECT_FALSE(h.window->dataCommandsEnabled());
    EXPECT_FALSE(h.window->menu(WindowMenu::Actions)->menuAction()->isEnabled());
    for (MenuPlace place : {MenuPlace::AppendFile, MenuPlace::SaveFile, MenuPlace::SaveCompacted}) {
        EXPECT_FALSE(h.action(place)->isEnabled()) << h.action(place)->text().toStdString();
    }
    for (MenuPlace place : {MenuPlace::NewFile, MenuPlace::OpenFile, MenuPlace::Exit}) {
        EXPECT_TRUE(h.action(place)->isEnabled()) << h.action(place)->text().toStdString();
    }
    // The program defaults are in force.
    EXPECT_EQ(h.state.params.num(6), 18);
    EXPECT_EQ(h.state.params.text(27), "m");
    EXPECT_EQ(h.state.params.text(91), "alefbet");
    // Icons that need data wait for a file; no pick buttons.
    EXPECT_TRUE(h.icon(ToolIcon::Open)->isVisible());
    EXPECT_TRUE(h.icon(ToolIcon::New)->isVisible());
    EXPECT_FALSE(h.icon(ToolIcon::Save)->isVisible());
    EXPECT_FALSE(h.icon(ToolIcon::IdList)->isVisible());
    EXPECT_FALSE(h.window->pickButtonVisible(PickButton::Cancel));
    EXPECT_TRUE(h.prompter.messages.empty());
}

// Each entry pairs a menu place with its caption, where & marks the mnemonic letter, and its
// shortcut; an empty QKeySequence means the item must have no shortcut.
TEST(Menus, CaptionsAndShortcuts) {
    WindowHarness h;
    struct Expected {
        MenuPlace place;
        const char* caption;
        QKeySequence shortcut;
    };
    const Expected expected[] = {
        {MenuPlace::NewFile, "Create &New Gedcom file", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {MenuPlace::OpenFile, "&Open Gedcom file ...", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {MenuPlace::AppendFile, "App&end Gedcom file ...", QKeySequence(Qt::CTRL | Qt::Key_E)},
        {MenuPlace::SaveFile, "&Save Gedcom file ...", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {MenuPlace::SaveCompacted, "Save &Compacted Gedcom file (no gaps)", QKeySequence()},
        {MenuPlace::Exit, "E&xit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {MenuPlace::ListIds, "list &id numbers", QKeySequence()},
        {MenuPlace::CloseTreeDisplay, "&Close Tree Display", QKeySequence(Qt::Key_Delete)},
        {MenuPlace::ResetDefaults, "&Reset settings to program defaults", QKeySequence()},
    };
    for (const auto& item : expected) {
        QAction* action = h.action(item.place);
        // ASSERT ends this test at a missing action, so the lines below never dereference a null
        // pointer.
        ASSERT_NE(action, nullptr) << item.caption;
        EXPECT_EQ(action->text().toStdString(), item.caption);
        EXPECT_EQ(action->shortcut(), item.shortcut) << item.caption;
    }
    // The list-ids item carries a submenu with the two orderings; submenuItem finds each entry by
    // its exact caption.
    EXPECT_NE(h.submenuItem(MenuPlace::ListIds, "in ID &number order"), nullptr);
    EXPECT_NE(h.submenuItem(MenuPlace::ListIds, "in a&lphabetic order"), nullptr);
    EXPECT_FALSE(h.action(MenuPlace::CloseTreeDisplay)->isEnabled());

    // Collects the menu bar's top-level titles in display order, so both the set of menus and
    // their order are checked.
    QStringList bar;
    for (QAction* menu : h.window->menuBar()->actions()) bar << menu->text();
    EXPECT_EQ(bar, QStringList({"&File", "&Edit", "&View", "&Actions", "&Settings", "&QuickTutor", "&Help"}));
    EXPECT_FALSE(h.window->menu(WindowMenu::QuickTutor)->actions().isEmpty());
    EXPECT_FALSE(h.window->menu(WindowMenu::Help)->actions().isEmpty());
}

// Items added after construction land at the slot their MenuPlace gives, not in call order. Add
// Individual must come after the traditional-tree entry and before Close Tree Display, even though
// it was added first.
TEST(Menus, LaterCommandsTakeTheirPlaceInMenuOrder) {
    WindowHarness h;
    h.window->addMenuItem(MenuPlace::AddIndividual, "Add &New Individual", QKeySequence(), [] {});
    // The expected captions show this submenu item living under a "Produce traditional family
    // tree" entry in the Actions menu.
    h.window->addSubmenuItem(MenuPlace::TraditionalTree, "Display on &screen", QKeySequence(), [] {});
    QStringList captions;
    for (QAction* action : h.window->menu(WindowMenu::Actions)->actions()) {
        // Separators are skipped so that only captions are compared.
        if (!action->isSeparator()) captions << action->text();
    }
    EXPECT_EQ(captions, QStringList({"list &id numbers", "Produce traditional family tree", "Add &New Individual",
                                     "&Close Tree Display"}));
}

// Menu commands are gated on a file being in memory. The same item and the ID-order list do
// nothing before the file opens, and the item runs once after it opens.
TEST(Menus, ActionsDoNothingWhileNoFileIsInMemory) {
    WindowHarness h;
    int ran = 0;
    QAction* item = h.window->addMenuItem(MenuPlace::MakeFamilyGroup, "Make &Family Group", QKeySequence(),
                                          [&ran] { ++ran; });
    item->trigger();
    // actionById finds the ID-order list command by its string id; with no file it must leave the
    // ID list empty.
    h.window->actionById("list.idorder")->trigger();
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(h.list(NameSource::IdList)->count(), 0);

    h.open(smallFamily());
    item->trigger();
    EXPECT_EQ(ran, 1);
}

// Changes two numeric slots and the entry layout away from their defaults; Reset must bring back
// all three.
TEST(Menus, ResetRestoresProgramDefaults) {
    WindowHarness h;
    h.state.params[6].set(30.0);
    h.state.params[17].set(0.0);
    h.state.entryoptions.layout = kForeignNameHebrew;
    h.trigger(MenuPlace::ResetDefaults);
    EXPECT_EQ(h.state.params.num(6), 18);
    EXPECT_EQ(h.state.params.num(17), 1);
    EXPECT_EQ(h.state.entryoptions.layout, kForeignNameNone);
}

TEST(WindowLayout, ProportionsFollowTheTextHeight) {
    // With a text height of 10, the prompt line is 12 and the file line is 30. The panel is 3.7 ×
    // 12 = 44.4, shown as 44, and the root list is 4 × 12 × 1.2 = 57.6, shown as 58, so values
    // round to the nearest pixel.
    const WindowProportions p = proportionsFor(10);
    EXPECT_EQ(p.fileLineHeight, 30);
    EXPECT_EQ(p.promptLineHeight, 12);
    EXPECT_EQ(p.panelHeight, 44);  // 3.7 prompt lines
    EXPECT_EQ(p.statusLineHeight, 10);
    EXPECT_EQ(p.rootListHeight, 58);  // 4 prompt lines, then 1.2 times that
}

// Opens a file so the lists are shown, then compares top edges to check the strips' vertical order
// and sizes.
TEST(WindowLayout, PanelPromptWorkAreaAndFileLineFromTopToBottom) {
    WindowHarness h;
    h.open(smallFamily());
    // Maps each widget's origin into window coordinates, so widgets with different parents can be
    // compared.
    auto top = [&](QWidget* w) { return w->mapTo(h.window.get(), QPoint(0, 0)).y(); };
    QWidget* panel = h.window->findChild<QWidget*>("toolbarPanel");
    QWidget* prompt = h.window->findChild<QWidget*>("promptLine");
    QWidget* file = h.window->findChild<QWidget*>("fileLine");
    QWidget* status = h.window->findChild<QWidget*>("statusLine");
    ASSERT_TRUE(panel && prompt && file && status);
    EXPECT_LT(top(panel), top(prompt));
    EXPECT_LT(top(prompt), top(h.list(NameSource::RootList)));
    EXPECT_LT(top(h.list(NameSource::RootList)), top(h.list(NameSource::AlphaList)));
    EXPECT_LT(top(h.list(NameSource::AlphaList)), top(file));
    // The status line lies inside the panel, along its bottom.
    EXPECT_GT(top(status), top(panel));
    // The status line's bottom edge must not pass the panel's bottom edge.
    EXPECT_LE(top(status) + status->height(), top(panel) + panel->height());
    // Lists span the window's width.
    EXPECT_GE(h.list(NameSource::AlphaList)->width(), h.window->width() - 4);
    // Measures the text height from the bounding box of "XXX" in the window's font, then feeds it
    // to proportionsFor to get the exact heights the layout must have used.
    const int textHeight = QFontMetrics(h.window->font()).boundingRect(QStringLiteral("XXX")).height();
    const WindowProportions p = proportionsFor(textHeight);
    EXPECT_EQ(file->height(), p.fileLineHeight);
    EXPECT_EQ(prompt->height(), p.promptLineHeight);
    EXPECT_EQ(panel->height(), p.panelHeight);
    EXPECT_EQ(h.list(NameSource::RootList)->height(), p.rootListHeight);
}

}  // namespace
}  // namespace gorvane::test

namespace gorvane::test {
namespace {

// Hiding the person lists must not move the root list down or up; it keeps the y it had while they
// were shown.
TEST(WindowLayout, TheRootListStaysAtTheTopWithoutAPersonList) {
    WindowHarness h;
    h.open(smallFamily());
    const int topWithList = h.list(NameSource::RootList)->y();
    h.window->lists().hidePersonLists();
    // activate() makes the layout apply the change now rather than on a later event-loop pass, so
    // y() reflects the hidden lists.
    h.window->lists().layout()->activate();
    EXPECT_EQ(h.list(NameSource::RootList)->y(), topWithList);
}

}  // namespace
}  // namespace gorvane::test
