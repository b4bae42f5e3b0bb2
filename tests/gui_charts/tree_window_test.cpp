// The traditional tree in a real main window: the menu commands, the name
// click that makes the tree, the tree on the screen, clicks on its cells, "Close Tree",
// the icon's double click, "Print Tree" and the print-tree icon to a PDF.
#include <gtest/gtest.h>

#include <QAction>
#include <QAbstractButton>
#include <QApplication>
#include <QEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "listings/list_lines.h"
#include "mainwindow/app_state.h"
#include "mainwindow/column_list.h"
#include "mainwindow/file_commands.h"
#include "mainwindow/list_views.h"
#include "mainwindow/main_window.h"
#include "mainwindow/charts/cancel_print_button.h"
#include "mainwindow/charts/chart_navigation.h"
#include "mainwindow/charts/traditional/tree_commands.h"
#include "mainwindow/charts/traditional/tree_chart_view.h"
#include "gui_support/chart_window.h"
#include "pdf_text.h"
#include "platform/printing/print_job.h"
#include "support/fake_fonts.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"

using namespace gorvane;
using namespace gorvane::test;

namespace {

// Test fixture that adds the traditional-tree commands to the window ChartWindow supplies. Its
// helpers use that window, printer, prompter and state through action() and clickPerson().
class TreeWindow : public ChartWindow {
public:
    TreeWindow() {
        // The tree commands are attached before start() is called, so whatever start() sets up on
        // the window already finds them in place.
        tree = new TreeCommands(*window, printer);
        start();
    }

    // Triggering "tree.display" puts the window into the ShowTree pick mode, as the display test
    // below checks. The person click then completes that pick and makes the tree.
    void showTreeOf(int id) {
        action("tree.display")->trigger();
        clickPerson(id);
    }

    // Clicks the tree cell whose text contains `name`.
    bool clickCell(const QString& name) {
        TreeChartView* grid = tree->grid();
        // Rows and columns are counted from 1 up to the shown counts, inclusive. The first match
        // in row order is clicked. False comes back when no cell matches, so a caller can ASSERT
        // on it.
        for (int r = 1; r <= grid->generationsShown(); ++r) {
            for (int c = 1; c <= grid->columnsShown(); ++c) {
                if (!grid->cellText(r, c).contains(name)) continue;
                clickCellAt(r, c);
                return true;
            }
        }
        return false;
    }
    void clickCellAt(int row, int column) {
        TreeChartView* grid = tree->grid();
        // Scrolls first so the cell's rectangle lies in the viewport before the click lands at its
        // centre.
        grid->scrollToCell(row, column);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(row, column).center());
    }

    TreeCommands* tree = nullptr;
};

}  // namespace

// "tree.display" carries Ctrl+F, and "tree.print" exists. The traditional-tree menu entry has its
// fixed caption.
TEST(TreeWindow, MenuItemsAndShortcut) {
    TreeWindow w;
    QAction* display = w.action("tree.display");
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    EXPECT_NE(w.action("tree.print"), nullptr);
    EXPECT_EQ(w.window->menuAction(MenuPlace::TraditionalTree)->text(), QStringLiteral("Produce traditional family tree"));
}

// The command alone only waits for a name; the grid appears after the click. Row 1 has two empty
// lines where lower rows have their "|" drop lines.
TEST(TreeWindow, DisplayWaitsForANameThenShowsTheGrid) {
    TreeWindow w;
    w.action("tree.display")->trigger();
    EXPECT_EQ(w.state.pickmode, PickMode::ShowTree);
    EXPECT_EQ(w.prompt(), "Display Traditional Family Tree for ..... (click on name)  ");

    w.clickPerson(1);
    TreeChartView* grid = w.tree->grid();
    ASSERT_TRUE(grid->isVisible());
    EXPECT_EQ(grid->generationsShown(), 3);
    EXPECT_EQ(grid->columnsShown(), 3);
    // What a click on a cell passes on: the cell's screen text.
    EXPECT_EQ(grid->cellText(1, 1), QStringLiteral("\n\nJohn SMITH [1]. ."));
    EXPECT_EQ(grid->cellText(3, 3), QStringLiteral("|\n|\nKit [6]"));
    EXPECT_EQ(grid->currentCell().generation, 1);
    EXPECT_EQ(grid->currentCell().column, 1);
    // At 100 %, as large as the drawing of the tree, margins included.
    EXPECT_DOUBLE_EQ(grid->zoom(), 1);
    // Worked number: at 96 logical dpi dotsX is 8, so a geometry 100 wide must give a content
    // width of 800.
    const double dotsX = grid->viewport()->logicalDpiX() / 12.0;
    EXPECT_DOUBLE_EQ(grid->contentSize().width(), grid->geometry().width() * dotsX);
    EXPECT_TRUE(w.tree->closeTreeButton()->isVisible());
    EXPECT_TRUE(w.tree->printTreeButton()->isVisible());
    EXPECT_TRUE(grid->navigation().fitButton()->isVisible());
    EXPECT_TRUE(w.window->menuAction(MenuPlace::CloseTreeDisplay)->isEnabled());
    // Once the tree is made, the pick mode is cleared and the subject is kept as the last screen
    // tree.
    EXPECT_EQ(w.state.pickmode, PickMode::None);
    EXPECT_EQ(w.state.memories.lastdescendantscreen, 1);
    EXPECT_EQ(w.prompt(), "Family tree for ... John SMITH.  Click on a name or select from menu or toolbar");
}

// A plain click with no pick pending makes the cell's person current and offers the pop-up menu.
TEST(TreeWindow, ClickOnACellOpensThePopUpForItsPerson) {
    TreeWindow w;
    w.showTreeOf(1);
    ASSERT_TRUE(w.clickCell(QStringLiteral("Bob [4]")));
    // The pop-up is left pending by the click; flushing it makes it show before the checks.
    w.window->flushPendingPopup();
    EXPECT_EQ(w.state.currentperson, 4);
    EXPECT_TRUE(w.popupShown);
    EXPECT_NE(std::find(w.popupItems.begin(), w.popupItems.end(), "Show traditional family tree"), w.popupItems.end());
}

// With a pick pending, the click hands the cell's bracketed ID to the registered routine instead
// of opening the pop-up.
TEST(TreeWindow, ClickOnACellCompletesAPendingPick) {
    TreeWindow w;
    w.showTreeOf(1);
    std::vector<int> picked;
    w.window->registerPickRoutine(PickMode::ShowCompact, [&](int id) { picked.push_back(id); });
    w.state.pickmode = PickMode::ShowCompact;
    ASSERT_TRUE(w.clickCell(QStringLiteral("Kit [6]")));
    EXPECT_EQ(picked, std::vector<int>{6});
    EXPECT_FALSE(w.popupShown);
    // A cell without a bracketed ID picks nobody.
    w.state.pickmode = PickMode::ShowCompact;
    // Cell (1, 3) holds only line breaks, so the second click leaves the picked list at {6}.
    ASSERT_EQ(w.tree->grid()->cellText(1, 3), QStringLiteral("\n\n"));
    w.clickCellAt(1, 3);
    EXPECT_EQ(picked, std::vector<int>{6});
}

// Starting a new display while a tree is shown keeps the old grid usable. A click on its cell
// completes the ShowTree pick for Bob, whose tree has 2 generations.
TEST(TreeWindow, ClickOnACellOfTheTreeLeftOnScreenMakesTheNextTree) {
    TreeWindow w;
    w.showTreeOf(1);
    w.action("tree.display")->trigger();
    EXPECT_TRUE(w.tree->grid()->isVisible());  // the old tree stays while the name is awaited
    ASSERT_TRUE(w.clickCell(QStringLiteral("Bob [4]")));
    EXPECT_EQ(w.tree->grid()->generationsShown(), 2);
    EXPECT_EQ(w.state.screensubject, 4);
}

// Closing hides the grid and both tree buttons, disables the close menu entry and restores the
// data-loaded prompt.
TEST(TreeWindow, CloseTreeShowsTheListsAgain) {
    TreeWindow w;
    w.showTreeOf(1);
    w.tree->closeTreeButton()->click();
    EXPECT_FALSE(w.tree->grid()->isVisible());
    EXPECT_FALSE(w.tree->closeTreeButton()->isVisible());
    EXPECT_FALSE(w.tree->printTreeButton()->isVisible());
    EXPECT_FALSE(w.window->menuAction(MenuPlace::CloseTreeDisplay)->isEnabled());
    EXPECT_EQ(w.prompt(), "Data now loaded ... Click on an individual or ... select from the menu or toolbar");
}

// Person 7 has no descendants, so one message box replaces the grid and the pick is dropped.
TEST(TreeWindow, NoDescendantsShowsTheBoxAndNoGrid) {
    TreeWindow w;
    w.showTreeOf(7);
    ASSERT_EQ(w.prompter.messages.size(), 1u);
    EXPECT_EQ(w.prompter.messages[0].text, "Lone WOLF has no descendants!");
    EXPECT_EQ(w.prompter.messages[0].caption, "No tree to display or print!");
    EXPECT_FALSE(w.tree->grid()->isVisible());
    EXPECT_EQ(w.state.pickmode, PickMode::None);
    EXPECT_EQ(w.prompt(), "Please click on a name or select from the menu or toolbar");
}

// Before any tree has been shown, the redisplay does nothing. Afterwards it brings back the last
// subject, here 4, even after the tree was closed.
TEST(TreeWindow, TreeIconDoubleClickShowsTheLastTreeAgain) {
    TreeWindow w;
    w.tree->redisplayLast();
    EXPECT_FALSE(w.tree->grid()->isVisible());  // nothing shown yet
    w.showTreeOf(4);
    w.tree->closeTree();
    w.tree->redisplayLast();
    EXPECT_TRUE(w.tree->grid()->isVisible());
    EXPECT_EQ(w.state.screensubject, 4);
}

// With no default printer the print goes to a PDF. The prompter answers first the title prompt and
// then the save dialog with the PDF path.
TEST(TreeWindow, PrintTreeWritesAPdfOfTheTreeOnScreen) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a system printer is installed";
    TreeWindow w;
    w.showTreeOf(1);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("tree.pdf"));
    w.prompter.inputAnswers.push_back(std::string("Smiths of Leeds"));
    w.prompter.saveAnswers.push_back(pdf.toStdString());
    w.tree->printTreeButton()->click();
    EXPECT_EQ(w.prompt(), "Printing complete .... please select from the menu or toolbar");
    EXPECT_EQ(w.state.pickmode, PickMode::None);
    EXPECT_EQ(w.state.memories.lastdescendantprint, 1);
    EXPECT_FALSE(w.tree->cancelPrint().button()->isVisible());
    ASSERT_TRUE(QFile::exists(pdf));
    // Runs of spaces are collapsed to one, so words that the extracted text spaces apart still
    // match the wanted phrases.
    const QString text = pdfText(pdf).replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral(" "));
    for (const char* wanted : {"Smiths of Leeds", "John SMITH", "Kit", "Printed on 15-Jun-24 using Gorvane v4.10"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(wanted))) << wanted;
    }
}

// No save answer is queued, so the save dialog returns no path. Only the proposed name is checked:
// the title plus ".pdf" in the loaded file's folder.
TEST(TreeWindow, ThePdfNameIsProposedInTheFolderOfTheFileInMemory) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a system printer is installed";
    TreeWindow w;
    w.showTreeOf(1);
    w.prompter.inputAnswers.push_back(std::string("Smiths of Leeds"));
    w.tree->printTreeButton()->click();  // the PDF dialog is cancelled
    ASSERT_EQ(w.prompter.saveRequests.size(), 1u);
    const QString folder = QFileInfo(QString::fromStdString(dataPath("charts/three-generations.ged"))).absolutePath();
    EXPECT_EQ(w.prompter.saveRequests[0].initialName, (folder + QStringLiteral("/Smiths of Leeds.pdf")).toStdString());
}

// Every command tried while a print runs must be refused except Cancel Print. The open answer is
// queued so that a wrongly honoured Open would show up in openRequests.
TEST(TreeWindow, WhileAPrintRunsOnlyCancelPrintActs) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a system printer is installed";
    TreeWindow w;
    w.showTreeOf(1);
    QTemporaryDir dir;
    w.prompter.inputAnswers.push_back(std::string("Smiths"));
    w.prompter.saveAnswers.push_back(dir.filePath(QStringLiteral("tree.pdf")).toStdString());
    w.prompter.openAnswers.push_back(dataPath("charts/three-generations.ged"));

    // Runs at the print's first yield to the window system.
    bool ranDuringPrint = false;
    bool cancelLive = false;
    bool printTreeLive = true;
    QString status;
    // The single-shot runs only when the print, started by the click below, processes events. The
    // locals it captures by reference are still alive then, because that click returns only after
    // the print.
    QTimer::singleShot(0, w.window.get(), [&] {
        ranDuringPrint = w.window->printRunning();
        w.window->menuAction(MenuPlace::OpenFile)->trigger();
        w.window->menuAction(MenuPlace::NewFile)->trigger();
        w.action("tree.print")->trigger();
        // The pending tree.print pick would take this click. A single save request afterwards
        // shows that no second print started.
        w.clickPerson(2);  // would start a second print of the same walk
        w.tree->printTreeButton()->click();
        cancelLive = w.tree->cancelPrint().button()->isEnabled();
        printTreeLive = w.tree->printTreeButton()->isEnabled();
        status = w.window->statusText();
    });
    w.tree->printTreeButton()->click();

    EXPECT_TRUE(ranDuringPrint);
    EXPECT_TRUE(cancelLive);
    EXPECT_FALSE(printTreeLive);
    EXPECT_EQ(status.toStdString(),
              "Printing in progress ... other commands must wait until it ends (or press Cancel Print)");
    EXPECT_TRUE(w.prompter.openRequests.empty());
    EXPECT_EQ(w.prompter.saveRequests.size(), 1u);  // one print, one PDF name
    EXPECT_EQ(w.prompt(), "Printing complete .... please select from the menu or toolbar");
    EXPECT_FALSE(w.window->printRunning());
    EXPECT_TRUE(w.tree->printTreeButton()->isEnabled());

    // Once the print is over the commands act again.
    w.window->menuAction(MenuPlace::OpenFile)->trigger();
    EXPECT_EQ(w.prompter.openRequests.size(), 1u);
}

// Without a tree on screen, "tree.print" first asks for a name.
TEST(TreeWindow, SendToPrinterWithoutATreeWaitsForAName) {
    TreeWindow w;
    w.action("tree.print")->trigger();
    EXPECT_EQ(w.state.pickmode, PickMode::PrintTree);
    EXPECT_EQ(w.prompt(), "Print Traditional Family Tree for ..... (click on name)  ");
}

// Drives a PrintJob directly: a Yes to "Cancel Printing?" aborts it, clears the pick and leaves no
// PDF in the folder.
TEST(TreeWindow, CancelPrintDiscardsTheRunningJob) {
    TreeWindow w;
    QTemporaryDir dir;
    PrintJob job(w.printer, w.prompter);
    job.writePdfTo(dir.filePath(QStringLiteral("cancelled.pdf")));
    ASSERT_TRUE(job.beginDocument("Cancelled"));
    w.state.pickmode = PickMode::PrintTree;
    w.tree->cancelPrint().setJob(&job);
    w.tree->cancelPrint().setVisible(true);
    w.prompter.messageAnswers.push_back(MessageAnswer::Yes);
    w.tree->cancelPrint().button()->click();
    EXPECT_EQ(w.prompter.messages.back().text, "Cancel Printing?");
    EXPECT_TRUE(job.aborted());
    EXPECT_EQ(w.state.pickmode, PickMode::None);
    EXPECT_FALSE(w.tree->cancelPrint().button()->isVisible());
    EXPECT_EQ(w.prompt(), "Printing Cancelled ... please select from the menu or toolbar");
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    // The job is a local destroyed before the window, so the cancel control is left without a
    // pointer to it.
    w.tree->cancelPrint().setJob(nullptr);
}

namespace {

// A single left click at the icon's centre.
void clickIcon(QWidget* icon) { QTest::mouseClick(icon, Qt::LeftButton, {}, icon->rect().center()); }

// A double click as the mouse sends it: a click, then the double-click
// press and its release.
void doubleClickIcon(QWidget* icon) {
    const QPoint centre = icon->rect().center();
    QTest::mouseClick(icon, Qt::LeftButton, {}, centre);
    QTest::mouseDClick(icon, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(icon, Qt::LeftButton, {}, centre);
}

}  // namespace

// Builds the window by hand, with no file loaded. The print-tree icon stays hidden until a file is
// opened, and entering it shows its status text.
TEST(TreeWindow, PrintTreeIconAppearsWithAFileAndShowsItsStatusText) {
    AppState state;
    ScriptedPrompter prompter;
    FakeFonts fonts;
    PrinterChoice printer;
    MainWindow window(state, prompter, fonts);
    new TreeCommands(window, printer);
    window.show();
    QWidget* icon = window.toolButton(ToolIcon::PrintTree);
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->isVisible());
    ASSERT_TRUE(openNamedFile(window, dataPath("charts/three-generations.ged")));
    EXPECT_TRUE(icon->isVisible());

    // Local, scene and global positions are all (1, 1); only the entry matters for the status
    // text.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(icon, &enter);
    EXPECT_EQ(window.statusText(), QStringLiteral("Print traditional family tree on selected printer"));
}

// The icon's click without a tree starts the PrintTree pick and shows the alphabetical list to
// pick from.
TEST(TreeWindow, PrintTreeIconWithoutATreeWaitsForAName) {
    TreeWindow w;
    clickIcon(w.window->toolButton(ToolIcon::PrintTree));
    EXPECT_EQ(w.state.pickmode, PickMode::PrintTree);
    EXPECT_EQ(w.prompt(), "Print Traditional Family Tree for ..... (click on name)  ");
    EXPECT_TRUE(w.window->lists().alphaListShown());
}

// The double click reprints the last printed subject; before any print it only starts the pick.
TEST(TreeWindow, PrintTreeIconPrintsTheNamePickedAndItsDoubleClickPrintsItAgain) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a system printer is installed";
    TreeWindow w;
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.pdf"));
    const QString again = dir.filePath(QStringLiteral("again.pdf"));
    QWidget* icon = w.window->toolButton(ToolIcon::PrintTree);

    // Nothing printed yet: the double click only starts the pick its click starts.
    doubleClickIcon(icon);
    EXPECT_TRUE(w.prompter.saveRequests.empty());
    EXPECT_EQ(w.state.pickmode, PickMode::PrintTree);

    // The click starts the pick, and clicking person 4 then prints with the queued title and PDF
    // path.
    clickIcon(icon);
    w.prompter.inputAnswers.push_back(std::string("Bob's line"));
    w.prompter.saveAnswers.push_back(first.toStdString());
    w.clickPerson(4);
    EXPECT_EQ(w.prompt(), "Printing complete .... please select from the menu or toolbar");
    EXPECT_EQ(w.state.memories.lastdescendantprint, 4);
    EXPECT_EQ(w.state.pickmode, PickMode::None);
    ASSERT_TRUE(QFile::exists(first));
    EXPECT_TRUE(pdfText(first).contains(QStringLiteral("Bob's line")));

    w.prompter.inputAnswers.push_back(std::string("Bob's line again"));
    w.prompter.saveAnswers.push_back(again.toStdString());
    // A new title and path are queued, so the second PDF can be told from the first. Person 4 is
    // printed again without a pick.
    doubleClickIcon(icon);
    EXPECT_EQ(w.state.memories.lastdescendantprint, 4);
    EXPECT_EQ(w.state.currentperson, 4);
    EXPECT_EQ(w.state.pickmode, PickMode::None);
    ASSERT_TRUE(QFile::exists(again));
    EXPECT_TRUE(pdfText(again).contains(QStringLiteral("Bob's line again")));
}
