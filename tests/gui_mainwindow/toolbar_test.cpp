// The toolbar icons: status texts, which icons show, clicks, releases,
// double-clicks, other mouse buttons and errors.
#include <QAbstractButton>
#include <QEnterEvent>
#include <QPushButton>
#include <QMouseEvent>
#include <stdexcept>

#include "mainwindow/tool_icons.h"
#include "platform/help_texts.h"
#include "gui_support/window_harness.h"

namespace gorvane::test {
namespace {

// Sends a synthetic enter event straight to the widget, so hover handling runs without moving a
// real cursor; the three points are the local, scene and global positions.
void hover(QWidget* widget) {
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(widget, &enter);
}

// Hovering an icon shows its status text. Hovering the prompt line, or the status line itself
// right after another icon set a text, clears it.
TEST(Toolbar, HoverShowsTheStatusTextAndThePromptLineClearsIt) {
    WindowHarness h;
    hover(h.icon(ToolIcon::Open));
    EXPECT_EQ(h.statusLine(), "Open existing GEDCOM file");
    hover(h.icon(ToolIcon::Quit));
    EXPECT_EQ(h.statusLine(), "Quit program (with opportunity to save data if it has changed)");
    hover(h.window->findChild<QWidget*>("promptLine"));
    EXPECT_EQ(h.statusLine(), "");
    hover(h.icon(ToolIcon::New));
    hover(h.window->findChild<QWidget*>("statusLine"));
    EXPECT_EQ(h.statusLine(), "");
}

// Sends a mouse move with no button held, at the given local point and its matching global
// position.
void moveOver(QWidget* widget, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// A move over an icon, which reaches the panel as well, must keep the icon's text; only a move
// over bare panel background clears it.
TEST(Toolbar, OnlyThePanelsBackgroundClearsTheStatusLine) {
    WindowHarness h;
    QWidget* panel = h.window->findChild<QWidget*>("toolbarPanel");
    QWidget* open = h.icon(ToolIcon::Open);
    hover(open);
    moveOver(open, open->rect().center());  // passed on to the panel, over the icon
    EXPECT_EQ(h.statusLine(), "Open existing GEDCOM file");

    // Picks a point near the panel's top-right corner. The ASSERT confirms that no child widget
    // sits there, so the move really lands on background.
    const QPoint background(panel->width() - 4, 4);
    ASSERT_EQ(panel->childAt(background), nullptr);
    moveOver(panel, background);
    EXPECT_EQ(h.statusLine(), "");
}

// Every spec in toolIconSpecs must carry a non-empty status text; one icon's full text is then
// checked word for word.
TEST(Toolbar, EveryIconHasItsStatusText) {
    for (const ToolIconSpec& spec : toolIconSpecs()) {
        EXPECT_NE(std::string(spec.statusText), "");
    }
    EXPECT_EQ(std::string(toolIconSpec(ToolIcon::TraditionalTree).statusText),
              "Display traditional family tree - you will be prompted for subject's name  (Double click to "
              "re-display last tree)");
}

// Icons for data commands stay hidden until a file is open. An icon whose command has no handler
// stays hidden even then.
TEST(Toolbar, IconsThatNeedDataAppearWithAFile) {
    WindowHarness h;
    EXPECT_FALSE(h.icon(ToolIcon::IdList)->isVisible());
    EXPECT_FALSE(h.icon(ToolIcon::Append)->isVisible());
    h.open(smallFamily());
    EXPECT_TRUE(h.icon(ToolIcon::IdList)->isVisible());
    EXPECT_TRUE(h.icon(ToolIcon::Append)->isVisible());
    // Icons whose commands do not exist yet stay out of sight.
    EXPECT_FALSE(h.icon(ToolIcon::AncestryChart)->isVisible());
}

// Each list icon shows its own list, hides the other and records which list is current in
// state.lists.currentlist.
TEST(Toolbar, TheListIconsBuildTheirLists) {
    WindowHarness h;
    h.open(smallFamily());
    h.clickIcon(ToolIcon::IdList);
    EXPECT_TRUE(h.window->lists().idListShown());
    EXPECT_FALSE(h.window->lists().alphaListShown());
    EXPECT_EQ(h.state.lists.currentlist, kIdOrderList);
    // Rows of the ID list read as the id number followed by the name.
    EXPECT_EQ(h.list(NameSource::IdList)->item(0)->text().toStdString(), "1 John Smith");
    EXPECT_EQ(h.promptLine(), "Click on an individual or ... select from the menu or toolbar");

    h.clickIcon(ToolIcon::AlphaList);
    EXPECT_TRUE(h.window->lists().alphaListShown());
    EXPECT_FALSE(h.window->lists().idListShown());
    EXPECT_EQ(h.state.lists.currentlist, kAlphabeticList);
    EXPECT_EQ(h.list(NameSource::RootList)->count(), 2);
}

// While a family-group pick is active and its pick buttons show, a toolbar click first acts as
// Cancel. Pick mode returns to None, the buttons hide and the cancel prompt is sent.
TEST(Toolbar, AClickPressesAVisibleCancelFirst) {
    WindowHarness h;
    h.open(smallFamily());
    h.window->startPickMode(PickMode::FamilyGroup, "group");
    h.window->showPickButtons(true, true, true);
    h.clickIcon(ToolIcon::IdList);
    EXPECT_EQ(h.state.pickmode, PickMode::None);
    EXPECT_FALSE(h.window->pickButtonVisible(PickButton::Cancel));
    // Searches every prompt sent, not just the last, because the ID-list command posts its own
    // prompt after the cancel.
    EXPECT_NE(std::find(h.prompter.prompts.begin(), h.prompter.prompts.end(),
                        "Family group cancelled - please select from menu or toolbar ..."),
              h.prompter.prompts.end());
}

// ToolHandlers holds a click handler, which is given the mouse button, and a double-click handler.
// A double click must fire each handler exactly once.
TEST(Toolbar, ADoubleClickIsOneClickAndOneDoubleClick) {
    WindowHarness h;
    h.open(smallFamily());
    int clicks = 0;
    int doubles = 0;
    h.window->setToolHandlers(ToolIcon::TraditionalTree,
                              {[&clicks](Qt::MouseButton) { ++clicks; }, [&doubles] { ++doubles; }});
    h.doubleClickIcon(ToolIcon::TraditionalTree);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(doubles, 1);
}

// Branch's handler receives both the left and the right button, while TraditionalTree's handler
// never runs for a right click.
TEST(Toolbar, ReleaseIconsGetTheMouseButtonClickIconsOnlyTheLeftOne) {
    WindowHarness h;
    h.open(smallFamily());
    std::vector<Qt::MouseButton> branch;
    int trees = 0;
    // The empty second member leaves Branch without a double-click handler.
    h.window->setToolHandlers(ToolIcon::Branch, {[&branch](Qt::MouseButton b) { branch.push_back(b); }, {}});
    h.window->setToolHandlers(ToolIcon::TraditionalTree, {[&trees](Qt::MouseButton) { ++trees; }, {}});
    h.clickIcon(ToolIcon::Branch, Qt::LeftButton);
    h.clickIcon(ToolIcon::Branch, Qt::RightButton);
    h.clickIcon(ToolIcon::TraditionalTree, Qt::RightButton);
    EXPECT_EQ(branch, (std::vector<Qt::MouseButton>{Qt::LeftButton, Qt::RightButton}));
    EXPECT_EQ(trees, 0);
}

// With no file in memory, a right click on New changes nothing; a left click creates untitled.ged.
TEST(Toolbar, TheNewIconAnswersOnlyTheLeftButton) {
    WindowHarness h;
    h.clickIcon(ToolIcon::New, Qt::RightButton);
    EXPECT_EQ(h.fileLine(), "No file currently in memory");
    h.clickIcon(ToolIcon::New, Qt::LeftButton);
    EXPECT_EQ(h.fileLine(), "Gedcom format file untitled.ged now in memory");
}

// An exception thrown by a handler is caught. The prompt line shows a prefix, the exception's
// message and "... please select from the menu or toolbar", and the window stays open.
TEST(Toolbar, AnErrorEndsTheCommandOnThePromptLine) {
    WindowHarness h;
    h.open(smallFamily());
    h.window->setToolHandlers(ToolIcon::CompactChart,
                              {[](Qt::MouseButton) { throw std::runtime_error("no room for the chart"); }, {}});
    // The third member of ToolHandlers replaces the default "Processing Cancelled " prefix shown
    // for CompactChart above.
    ToolHandlers print{[](Qt::MouseButton) { throw std::runtime_error("printer jammed"); }, {}, "Printing Cancelled "};
    h.window->setToolHandlers(ToolIcon::IndexList, print);
    h.clickIcon(ToolIcon::CompactChart);
    EXPECT_EQ(h.promptLine(), "Processing Cancelled no room for the chart ... please select from the menu or toolbar");
    h.clickIcon(ToolIcon::IndexList);
    EXPECT_EQ(h.promptLine(), "Printing Cancelled printer jammed ... please select from the menu or toolbar");
    EXPECT_TRUE(h.window->isVisible());
}

// The toolbar help icon shows exactly one message with the toolbar help's title and text; the
// first Help menu item adds a second, non-empty message.
TEST(Toolbar, TheHelpIconAndTheHelpMenuShowTheirTexts) {
    WindowHarness h;
    h.clickIcon(ToolIcon::ToolbarHelp);
    ASSERT_EQ(h.prompter.messages.size(), 1u);
    EXPECT_EQ(h.prompter.messages[0].caption, helpTitle(HelpTopic::Toolbar).toStdString());
    EXPECT_EQ(h.prompter.messages[0].text, helpText(HelpTopic::Toolbar).toStdString());

    const auto items = h.window->menu(WindowMenu::Help)->actions();
    ASSERT_FALSE(items.isEmpty());
    items.front()->trigger();
    ASSERT_EQ(h.prompter.messages.size(), 2u);
    EXPECT_FALSE(h.prompter.messages[1].text.empty());
}

// Pressing an icon and dragging off it lets the button up. Releasing outside then runs nothing, so
// the ID list's row count and the current list stay as they were.
TEST(Toolbar, AnIconPressedAndDraggedOffComesUpAndDoesNothing) {
    WindowHarness h;
    h.open(smallFamily());
    auto* button = qobject_cast<QAbstractButton*>(h.icon(ToolIcon::IdList));
    ASSERT_NE(button, nullptr);
    const int linesBefore = h.list(NameSource::IdList)->count();
    const QPoint outside(button->width() + 40, button->height() / 2);
    QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
    EXPECT_TRUE(button->isDown());
    QMouseEvent drag(QEvent::MouseMove, QPointF(outside), QPointF(button->mapToGlobal(outside)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(button, &drag);
    EXPECT_FALSE(button->isDown());
    QTest::mouseRelease(button, Qt::LeftButton, {}, outside);
    EXPECT_FALSE(button->isDown());
    EXPECT_EQ(h.list(NameSource::IdList)->count(), linesBefore);
    // After opening, the alphabetic list is current, and the cancelled press must not switch it to
    // the ID order.
    EXPECT_EQ(h.state.lists.currentlist, kAlphabeticList);

    // Released without a move in between, away from the icon: up as well.
    QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
    QTest::mouseRelease(button, Qt::LeftButton, {}, outside);
    EXPECT_FALSE(button->isDown());
}

// A status text belongs to the control that set it. Hiding that control, or hiding the Save icon
// by turning data commands off, clears the text, while hiding an unrelated button leaves it.
TEST(Toolbar, AHoverTextGoesWithItsControl) {
    WindowHarness h;
    // addPanelButton takes the button's caption and then its hover text.
    QPushButton* close = h.window->addPanelButton(QStringLiteral("Close Tree"),
                                                  QStringLiteral("Hide traditional family tree"));
    close->show();
    hover(close);
    EXPECT_EQ(h.statusLine(), "Hide traditional family tree");
    close->hide();
    EXPECT_EQ(h.statusLine(), "");

    // An icon hidden while its text shows (the file in memory went away).
    h.open(smallFamily());
    hover(h.icon(ToolIcon::Save));
    EXPECT_EQ(h.statusLine(), "Save data (and option selections) to GEDCOM file on disk");
    h.window->setDataCommandsEnabled(false);
    EXPECT_EQ(h.statusLine(), "");

    // Another control's text stays when an unrelated button hides.
    close->show();
    hover(h.icon(ToolIcon::Open));
    close->hide();
    EXPECT_EQ(h.statusLine(), "Open existing GEDCOM file");
}

// Each icon name must occur as a case-sensitive substring of the toolbar help text.
TEST(Toolbar, TheToolbarHelpNamesEveryIcon) {
    const std::string help = helpText(HelpTopic::Toolbar).toStdString();
    for (const char* name : {"new", "open", "append", "save", "branch", "quit", "add person", "family group", "1-9",
                             "A-Z", "index list", "relationship", "traditional tree", "print tree", "compact chart",
                             "ancestry chart", "addresses", "tree options", "name option", "printer", "page setup"}) {
        EXPECT_NE(help.find(name), std::string::npos) << name;
    }
}

// One No answer is queued before the click. Quit must ask its confirmation with No as the default
// and, given No, leave the program running.
TEST(Toolbar, TheQuitIconRunsExit) {
    WindowHarness h;
    h.prompter.messageAnswers.push_back(MessageAnswer::No);
    h.clickIcon(ToolIcon::Quit);
    ASSERT_EQ(h.prompter.messages.size(), 1u);
    EXPECT_EQ(h.prompter.messages[0].text, "Are you sure you want to quit??");
    EXPECT_EQ(h.prompter.messages[0].defaultAnswer, MessageAnswer::No);
    EXPECT_FALSE(h.window->ended());
}

}  // namespace
}  // namespace gorvane::test
