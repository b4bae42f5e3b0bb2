// The compact descendants chart in a real main window: the menu commands, the
// name click that makes the chart, clicks on its lines (the pop-up, a pick
// routed by the pending mode), "Close Chart", the icons' double clicks,
// "Print Chart" to a PDF, "Save as Text File" to disc, the tag toggles
// rewriting lines in place, the remove-all commands and "Refresh Display".
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <optional>

#include "listings/list_lines.h"
#include "mainwindow/app_state.h"
#include "mainwindow/charts/cancel_print_button.h"
#include "mainwindow/charts/compact/compact_commands.h"
#include "mainwindow/charts/compact/compact_list_view.h"
#include "mainwindow/charts/tags/tag_commands.h"
#include "mainwindow/charts/traditional/tree_commands.h"
#include "mainwindow/charts/traditional/tree_chart_view.h"
#include "mainwindow/column_list.h"
#include "mainwindow/file_commands.h"
#include "mainwindow/list_views.h"
#include "mainwindow/main_window.h"
#include "mainwindow/settings/display_refresh.h"
#include "mainwindow/wiring/tree_refresh.h"
#include "gui_support/chart_window.h"
#include "pdf_text.h"
#include "platform/printing/painter_surface.h"
#include "support/fake_fonts.h"
#include "support/recording_surface.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"

using namespace gorvane;
using namespace gorvane::test;

namespace {

using Lines = std::vector<std::string>;

const Lines kJohnsChart{
    "",
    "|- John SMITH [1] 3 Mar 1850-1920",
    "   m 1878 Mary BROWN [2] 1855-",
    "      |- Ann [3] 1880-",
    "      |- Bob [4] 1882-",
    "         m Eve GREEN [5] ",
    "            |- Kit [6] 1910-",
};

// Expected compact chart for person 1. The first line is empty, each level is indented three more
// spaces, a child starts with "|- " and a spouse line with "m ". Row 4 is "Bob [4]", which later
// tests find by its bracketed id and rewrite. Other tests compare a whole chart against this list.
class CompactWindow : public ChartWindow {
public:
    // Builds the command objects in dependency order. DisplayRefresh comes first because
    // CompactCommands and TagCommands take it by reference, and TagCommands also needs the compact
    // and tree commands. The tree refresh is registered once both exist, and start() runs last,
    // after all wiring. The TagCommands object is not kept, so tests reach it only through menus
    // and pop-ups.
    CompactWindow() {
        refresh = new DisplayRefresh(*window);
        tree = new TreeCommands(*window, printer);
        compact = new CompactCommands(*window, printer, *refresh);
        new TagCommands(*window, *refresh, *compact, *tree);
        registerTreeRefresh(*window, *tree, *refresh);
        start();
    }

    // Looks up a caption, including its '&' accelerator, in the compact chart submenu. Tests check
    // the result against null before relying on it.
    QAction* compactItem(const QString& caption) const { return submenuItem(MenuPlace::CompactChart, caption); }

    // Triggering "Display on screen" only sets the ShowCompact pick mode and prompts for a name.
    // The click on the person then completes that pick and draws the chart.
    void showChartOf(int id) {
        compactItem(QStringLiteral("Display on &screen"))->trigger();
        clickPerson(id);
    }

    // The chart's row holding `text`; -1 when none.
    int chartRow(const std::string& text) const {
        // Takes a snapshot of the chart lines and returns the first row containing `text`. The
        // text should therefore be unique: "Bob [4]" gives row 4 in the chart of person 1, while a
        // bare "Bob" would match whatever row comes first.
        const Lines now = compact->list()->lines();
        for (std::size_t r = 0; r < now.size(); ++r) {
            if (now[r].find(text) != std::string::npos) return static_cast<int>(r);
        }
        return -1;
    }

    // Clicks a chart line and chooses a pop-up item (or only opens the pop-up).
    void popupOnChartLine(const std::string& text, std::optional<std::string> item = std::nullopt) {
        // The choice is stored before the click and `chosen` is cleared, so nothing from an
        // earlier pop-up carries over into this one.
        choose = std::move(item);
        chosen = nullptr;
        clickRow(compact->list(), chartRow(text));
        // The pop-up is only queued by the click. Flushing it here makes it appear and be answered
        // while `choose` still holds the item, and resetting `choose` afterwards keeps later
        // clicks from reusing it.
        window->flushPendingPopup();
        choose.reset();
    }

    // These stay null until the constructor fills them in, and tests use them only after
    // construction.
    DisplayRefresh* refresh = nullptr;
    TreeCommands* tree = nullptr;
    CompactCommands* compact = nullptr;
};

// Clicks at the icon's centre, which is enough to set the icon's pick mode.
void clickIcon(QWidget* icon) { QTest::mouseClick(icon, Qt::LeftButton, {}, icon->rect().center()); }

// Sends a plain click before the double click so the icon sees its single-click action first; one
// test relies on the pick mode that click sets. The final release ends the press left by
// mouseDClick.
void doubleClickIcon(QWidget* icon) {
    const QPoint centre = icon->rect().center();
    QTest::mouseClick(icon, Qt::LeftButton, {}, centre);
    QTest::mouseDClick(icon, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(icon, Qt::LeftButton, {}, centre);
}

}  // namespace

// Checks the submenu captions, the Ctrl+D shortcut on the display item and that both toolbar icons
// are visible.
TEST(CompactWindow, MenuItemsAndShortcut) {
    CompactWindow w;
    EXPECT_EQ(w.window->menuAction(MenuPlace::CompactChart)->text(), QStringLiteral("Produce compact &descendants chart"));
    QAction* display = w.compactItem(QStringLiteral("Display on &screen"));
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    EXPECT_NE(w.compactItem(QStringLiteral("Send to &printer")), nullptr);
    EXPECT_TRUE(w.window->toolButton(ToolIcon::CompactChart)->isVisible());
    EXPECT_TRUE(w.window->toolButton(ToolIcon::PrintCompact)->isVisible());
}

TEST(CompactWindow, DisplayWaitsForANameThenShowsTheChart) {
    CompactWindow w;
    w.compactItem(QStringLiteral("Display on &screen"))->trigger();
    // After the menu command nothing is drawn yet; the window waits in ShowCompact mode with the
    // person list shown to pick from.
    EXPECT_EQ(w.state.pickmode, PickMode::ShowCompact);
    EXPECT_EQ(w.prompt(), "Display of Compact Descendants Chart for ..... (click on name)  ");
    EXPECT_TRUE(w.window->lists().alphaListShown());

    w.clickPerson(1);
    CompactListView* list = w.compact->list();
    ASSERT_TRUE(list->isVisible());
    // The click on person 1 completes the pick. The chart replaces both person lists and its
    // buttons appear, the pick mode resets to None and person 1 is recorded as both the screen
    // subject and the last descendants screen.
    EXPECT_EQ(list->lines(), kJohnsChart);
    EXPECT_FALSE(w.window->lists().alphaListShown());
    EXPECT_FALSE(w.window->lists().rootListShown());
    EXPECT_TRUE(w.compact->closeChartButton()->isVisible());
    EXPECT_TRUE(w.compact->printChartButton()->isVisible());
    EXPECT_TRUE(w.compact->saveTextButton()->isVisible());
    EXPECT_TRUE(w.window->menuAction(MenuPlace::CloseTreeDisplay)->isEnabled());
    EXPECT_EQ(w.state.pickmode, PickMode::None);
    EXPECT_EQ(w.state.screensubject, 1);
    EXPECT_EQ(w.state.memories.lastdescendantscreen, 1);
    EXPECT_EQ(w.prompt(), "Descendants chart for ... John SMITH.  Click on a name or select from menu or toolbar");
    // The list's font family is taken from the chart font slot in the parameters.
    EXPECT_EQ(list->font().family(), QString::fromStdString(w.state.params.text(slot::kChartFont)));
}

TEST(CompactWindow, AClickOnALineOpensThePopUpForItsPerson) {
    CompactWindow w;
    w.showChartOf(1);
    // No item is given, so the pop-up is only opened. The click still makes Bob (4) the current
    // person and records the compact list as the click's source.
    w.popupOnChartLine("Bob [4]");
    EXPECT_EQ(w.state.currentperson, 4);
    EXPECT_EQ(w.window->lastClick().source, NameSource::CompactList);
    EXPECT_NE(std::find(w.popupItems.begin(), w.popupItems.end(), "Show compact descendants chart"), w.popupItems.end());
    EXPECT_NE(std::find(w.popupItems.begin(), w.popupItems.end(), "Highlight individual on printout"), w.popupItems.end());
}

TEST(CompactWindow, AClickOnALineCompletesAPendingPick) {
    CompactWindow w;
    w.showChartOf(1);
    std::vector<int> picked;
    // The pick routine is registered and the mode is set directly. The click then hands the line's
    // id to that routine and opens no pop-up, so `popupItems` stays empty.
    w.window->registerPickRoutine(PickMode::RelationshipFirst, [&](int id) { picked.push_back(id); });
    w.state.pickmode = PickMode::RelationshipFirst;
    w.clickRow(w.compact->list(), w.chartRow("Eve GREEN [5]"));
    EXPECT_EQ(picked, std::vector<int>{5});
    EXPECT_TRUE(w.popupItems.empty());
    // The chart's empty first line picks nobody.
    w.state.pickmode = PickMode::RelationshipFirst;
    w.clickRow(w.compact->list(), 0);
    // Row 0 carries no id, so nothing is added and `picked` is still {5}.
    EXPECT_EQ(picked, std::vector<int>{5});
}

TEST(CompactWindow, ThePopUpsShowCompactMakesTheChartOfTheClickedLine) {
    CompactWindow w;
    w.showChartOf(1);
    w.popupOnChartLine("Bob [4]", "Show compact descendants chart");
    // In Bob's own chart his top line includes the surname ("Bob SMITH [4]"), whereas as a child
    // in John's chart he is listed by forename only. The chart has 4 lines: the blank, Bob, Eve
    // and Kit.
    EXPECT_EQ(w.compact->list()->lines(), (Lines{"", "|- Bob SMITH [4] 1882-", "   m Eve GREEN [5] ", "      |- Kit [6] 1910-"}));
    EXPECT_EQ(w.state.screensubject, 4);
}

TEST(CompactWindow, CloseChartShowsTheListsAgain) {
    CompactWindow w;
    w.showChartOf(1);
    w.compact->closeChartButton()->click();
    EXPECT_FALSE(w.compact->list()->isVisible());
    // Closing empties the list as well as hiding it, hides the three chart buttons, brings back
    // the alphabetic list and disables the close menu item.
    EXPECT_EQ(w.compact->list()->count(), 0);
    EXPECT_FALSE(w.compact->closeChartButton()->isVisible());
    EXPECT_FALSE(w.compact->printChartButton()->isVisible());
    EXPECT_FALSE(w.compact->saveTextButton()->isVisible());
    EXPECT_TRUE(w.window->lists().alphaListShown());
    EXPECT_FALSE(w.window->menuAction(MenuPlace::CloseTreeDisplay)->isEnabled());
    EXPECT_EQ(w.prompt(), "Data now loaded ... Click on an individual or ... select from the menu or toolbar");
}

TEST(CompactWindow, TheIconsDoubleClickShowsTheLastChartAgain) {
    CompactWindow w;
    QWidget* icon = w.window->toolButton(ToolIcon::CompactChart);
    doubleClickIcon(icon);  // nothing shown yet: only the click's pick mode
    EXPECT_FALSE(w.compact->list()->isVisible());
    EXPECT_EQ(w.state.pickmode, PickMode::ShowCompact);
    // This click completes the pick mode left by the first double click, so person 4's chart is
    // drawn and then closed. The second double click redraws that chart, with the 4 lines seen
    // above, without asking for a name.
    w.clickPerson(4);
    w.compact->closeChartButton()->click();
    doubleClickIcon(icon);
    EXPECT_TRUE(w.compact->list()->isVisible());
    EXPECT_EQ(w.state.screensubject, 4);
    EXPECT_EQ(w.compact->list()->count(), 4);
}

TEST(CompactWindow, PrintChartWritesAPdfOfTheChartOnScreen) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a system printer is installed";
    CompactWindow w;
    w.showChartOf(1);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("compact.pdf"));
    // Scripted answers are queued before the click because the print asks for them while it runs.
    // The input answer becomes the chart title and the save answer becomes the PDF path.
    w.prompter.inputAnswers.push_back(std::string("The Smiths of Leeds"));
    w.prompter.saveAnswers.push_back(pdf.toStdString());
    w.compact->printChartButton()->click();
    // The title prompt is pre-filled from the subject's name.
    EXPECT_EQ(w.prompter.inputs.back().defaultText, "Descendants chart for John SMITH");
    EXPECT_EQ(w.prompt(), "Printing complete .... please select from the menu or toolbar");
    EXPECT_EQ(w.state.pickmode, PickMode::None);
    EXPECT_EQ(w.state.memories.lastdescendantprint, 1);
    EXPECT_TRUE(w.compact->list()->isVisible());  // the chart on the screen stays
    EXPECT_FALSE(w.compact->cancelPrint().button()->isVisible());
    ASSERT_TRUE(QFile::exists(pdf));
    // Runs of spaces are collapsed to one so that padded columns in the extracted text match the
    // single-spaced strings below.
    const QString text = pdfText(pdf).replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral(" "));
    for (const char* wanted : {"The Smiths of Leeds", "Subject", "Greatgrandchildren .....", "John SMITH",
                               "3 Mar 1850-1920", "m 1878 Mary BROWN", "Bob", "Eve GREEN", "Kit 1910-",
                               "File three-generations.ged updated", "Printed on 15-Jun-24 using Gorvane v4.10"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(wanted))) << wanted << "\n" << text.toStdString();
    }
}

TEST(CompactWindow, SendToPrinterWithoutAChartWaitsForAName) {
    CompactWindow w;
    w.compactItem(QStringLiteral("Send to &printer"))->trigger();
    EXPECT_EQ(w.state.pickmode, PickMode::PrintCompact);
    EXPECT_EQ(w.prompt(), "Print of Compact Descendants Chart for ..... (click on name)  ");
    // Clicking the print icon while this mode is already pending leaves the mode unchanged.
    clickIcon(w.window->toolButton(ToolIcon::PrintCompact));
    EXPECT_EQ(w.state.pickmode, PickMode::PrintCompact);
}

TEST(CompactWindow, PrintIconDoubleClickPrintsTheLastChartAgain) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a system printer is installed";
    CompactWindow w;
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.pdf"));
    const QString again = dir.filePath(QStringLiteral("again.pdf"));
    QWidget* icon = w.window->toolButton(ToolIcon::PrintCompact);
    // The single click sets the PrintCompact pick mode. Clicking person 4 then prints at once into
    // `first`, using the first pair of queued answers, and records 4 as the last descendants
    // print.
    clickIcon(icon);
    w.prompter.inputAnswers.push_back(std::string("Bob's line"));
    w.prompter.saveAnswers.push_back(first.toStdString());
    w.clickPerson(4);
    ASSERT_TRUE(QFile::exists(first));
    EXPECT_EQ(w.state.memories.lastdescendantprint, 4);
    w.prompter.inputAnswers.push_back(std::string("Bob's line again"));
    w.prompter.saveAnswers.push_back(again.toStdString());
    // The double click reprints subject 4 with the second pair of answers. The new title found in
    // `again` shows it is a fresh print, not a copy of the first file.
    doubleClickIcon(icon);
    ASSERT_TRUE(QFile::exists(again));
    EXPECT_TRUE(pdfText(again).contains(QStringLiteral("Bob's line again")));
}

TEST(CompactWindow, SaveAsTextFileWritesTheListedLines) {
    CompactWindow w;
    w.showChartOf(1);
    QTemporaryDir dir;
    const QString chosen = dir.filePath(QStringLiteral("smiths"));
    // The answer has no extension, and the file is written with ".txt" appended.
    w.prompter.saveAnswers.push_back(chosen.toStdString());
    w.compact->saveTextButton()->click();
    // Proposed in the folder of the file in memory.
    EXPECT_EQ(w.prompter.saveRequests.back().initialName, dataPath("charts/John SMITH.txt"));
    QFile file(chosen + QStringLiteral(".txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file begins with a heading line and then every chart line, each ended by CRLF. The empty
    // first chart line therefore shows up as "\r\n\r\n" straight after the heading.
    std::string expected = "Descendants chart for ... John SMITH\r\n";
    for (const std::string& line : kJohnsChart) expected += line + "\r\n";
    EXPECT_EQ(bytes.left(static_cast<qsizetype>(expected.size())).toStdString(), expected);
    // A footer naming the source file follows the chart lines, so only the prefix and this line
    // are compared.
    EXPECT_TRUE(bytes.contains("\r\nChart produced from File three-generations.ged updated "));
    EXPECT_EQ(w.prompt(), "Saving of text file complete ... please select from the menu or toolbar");
    // Saving the text file leaves the file line about the data in memory unchanged.
    EXPECT_EQ(w.window->fileLineText(), QStringLiteral("Gedcom format file three-generations.ged now in memory"));
}

TEST(CompactWindow, HighlightRewritesTheClickedLineInPlace) {
    CompactWindow w;
    w.showChartOf(1);
    w.popupOnChartLine("Bob [4]", "Highlight individual on printout");
    // The flags compare equal to kTagHighlight alone, so no other tag bit was set.
    EXPECT_EQ(w.state.database.person(4).tagflags, kTagHighlight);
    // Only row 4 is rewritten: " ****" is added after the line's trailing space. Removing the
    // highlight restores the trailing space but nothing more, giving "      |- Bob [4] 1882- ".
    EXPECT_EQ(w.compact->list()->lineText(4).toStdString(), "      |- Bob [4] 1882- ****");
    w.popupOnChartLine("Bob [4]", "Remove highlight from individual");
    EXPECT_EQ(w.state.database.person(4).tagflags, 0);
    EXPECT_EQ(w.compact->list()->lineText(4).toStdString(), "      |- Bob [4] 1882- ");
}

TEST(CompactWindow, HideRedrawsTheChartAndKeepsTheClickedLineSelected) {
    CompactWindow w;
    w.showChartOf(1);
    // Hiding removes Eve's and Kit's lines, so 7 lines become 5, and Bob's line ends with "> ".
    // The redraw keeps row 4 as the current row.
    w.popupOnChartLine("Bob [4]", "Hide individual's descendants");
    EXPECT_EQ(w.state.database.person(4).tagflags, kTagHideDescendants);
    EXPECT_EQ(w.compact->list()->lines(),
              (Lines{"", "|- John SMITH [1] 3 Mar 1850-1920", "   m 1878 Mary BROWN [2] 1855-", "      |- Ann [3] 1880-",
                     "      |- Bob [4] 1882- > "}));
    EXPECT_EQ(w.compact->list()->currentRow(), 4);
    w.popupOnChartLine("Bob [4]", "Show individual's descendants");
    EXPECT_EQ(w.compact->list()->lines(), kJohnsChart);
}

TEST(CompactWindow, TagsFromThePersonListsRebuildTheirLine) {
    CompactWindow w;
    ColumnList* alpha = w.window->lists().list(NameSource::AlphaList);
    int row = -1;
    // Finds the alphabetic row whose id is 4. The last match wins, and `row` stays -1 if there is
    // none.
    for (int r = 0; r < alpha->count(); ++r) {
        if (idFromAlphabeticLine(alpha->item(r)->text().toStdString()) == 4) row = r;
    }
    w.choose = "Highlight individual on printout";
    w.clickRow(alpha, row);
    w.window->flushPendingPopup();
    // The tagged row must equal a freshly built alphabetic line, which shows it was rebuilt rather
    // than edited.
    EXPECT_EQ(alpha->item(row)->text().toStdString(), alphabeticLine(w.state.database, 4));
    EXPECT_NE(alpha->item(row)->text().toStdString().find(" **** "), std::string::npos);
}

TEST(CompactWindow, HighlightOnATreeCellTurnsItLightBlue) {
    CompactWindow w;
    // The classic look writes a highlighted name in light blue (the modern
    // one rings its box in the highlight colour).
    w.state.params[slot::kScreenLook].set(1.0);
    w.submenuItem(MenuPlace::TraditionalTree, QStringLiteral("Display on &screen"))->trigger();
    w.clickPerson(1);
    TreeChartView* grid = w.tree->grid();
    int row = -1, column = -1;
    // Rows and columns of the grid count from 1. The whole grid is searched for the cell holding
    // Kit [6].
    for (int r = 1; r <= grid->generationsShown(); ++r) {
        for (int c = 1; c <= grid->columnsShown(); ++c) {
            if (grid->cellText(r, c).contains(QStringLiteral("Kit [6]"))) row = r, column = c;
        }
    }
    ASSERT_GE(row, 1);
    EXPECT_FALSE(grid->cellHighlighted(row, column));
    w.choose = "Highlight individual on printout";
    // The cell is scrolled into view first so that the centre of its rectangle falls on the
    // viewport the click is sent to.
    grid->scrollToCell(row, column);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(row, column).center());
    w.window->flushPendingPopup();
    EXPECT_EQ(w.state.database.person(6).tagflags, kTagHighlight);
    EXPECT_TRUE(grid->cellHighlighted(row, column));
    // Drawn in light blue.
    RecordingSurface drawn;
    // Only the single cell {row,row,column,column} is redrawn, into a surface that records each
    // draw operation.
    grid->drawCells(drawn, TreeCellRange{row, row, column, column});
    bool kitInLightBlue = false;
    // The test passes if any recorded text operation contains "Kit" and has that colour code; all
    // other operations are ignored.
    for (const DrawOp& o : drawn.texts()) kitInLightBlue |= o.text.find("Kit") != std::string::npos && o.colour == 9;
    EXPECT_TRUE(kitInLightBlue);
}

TEST(CompactWindow, RemoveAllTagsAsksThenRefreshesTheChart) {
    CompactWindow w;
    // The tags are set before the chart is drawn. With Bob's descendants hidden the chart starts
    // at 5 lines instead of 7.
    w.state.database.person(3).tagflags = kTagHighlight;
    w.state.database.person(4).tagflags = kTagHideDescendants;
    w.showChartOf(1);
    EXPECT_EQ(w.compact->list()->count(), 5);
    QAction* highlights = w.window->menuAction(MenuPlace::RemoveHighlights);
    QAction* hides = w.window->menuAction(MenuPlace::RemoveHides);
    ASSERT_NE(highlights, nullptr);
    ASSERT_NE(hides, nullptr);
    EXPECT_EQ(highlights->text(), QStringLiteral("Remove all 'highlight individual' tags"));
    // The first answer is No, so the question is asked but the hide flag stays. The following Yes
    // clears it and the chart is redrawn with all 7 lines.
    w.prompter.messageAnswers.push_back(MessageAnswer::No);
    hides->trigger();
    EXPECT_EQ(w.prompter.messages.back().text, "Allow descendants of all individuals to be displayed?");
    EXPECT_EQ(w.prompter.messages.back().caption, "Remove all 'hide descendants' markers");
    EXPECT_EQ(w.state.database.person(4).tagflags, kTagHideDescendants);
    w.prompter.messageAnswers.push_back(MessageAnswer::Yes);
    hides->trigger();
    EXPECT_EQ(w.state.database.person(4).tagflags, 0);
    EXPECT_EQ(w.compact->list()->count(), 7);
    w.prompter.messageAnswers.push_back(MessageAnswer::Yes);
    // Once the highlights are removed as well, the chart equals kJohnsChart again, which shows
    // Ann's highlight on row 3 is gone.
    highlights->trigger();
    EXPECT_EQ(w.prompter.messages.back().text, "Remove highlighting from all individuals currently highlighted?");
    EXPECT_EQ(w.compact->list()->lines(), kJohnsChart);
}

TEST(CompactWindow, RefreshDisplayRemakesTheChartWithTheNewOptions) {
    CompactWindow w;
    w.showChartOf(1);
    // Life dates are switched off after the chart is drawn, so only Refresh Display can apply the
    // change.
    w.state.params[slot::kShowLifeDates].set(0);
    w.refresh->button()->show();  // as the option dialogs offer it
    ASSERT_TRUE(w.refresh->button()->isVisible());
    w.refresh->button()->click();
    EXPECT_FALSE(w.refresh->button()->isVisible());
    // Clicking refresh hides its button, and the top line loses "3 Mar 1850-1920" but keeps its
    // trailing space.
    EXPECT_EQ(w.compact->list()->lineText(1).toStdString(), "|- John SMITH [1] ");
    // With only the person lists showing, they are built again.
    w.compact->closeChartButton()->click();
    w.state.database.person(4).tagflags = kTagHighlight;
    // refresh() returns true here, and the rebuilt alphabetic list now shows Bob's highlight as "
    // **** ".
    EXPECT_TRUE(w.refresh->refresh());
    const Lines alpha = w.window->lists().lines(NameSource::AlphaList);
    EXPECT_TRUE(std::any_of(alpha.begin(), alpha.end(),
                            [](const std::string& l) { return l.find(" **** ") != std::string::npos; }));
}

TEST(CompactWindow, NamesInAnyScriptAreListedWhole) {
    CompactWindow w;
    // Names in Greek and Hebrew script go through the chart intact. Row 2 of Bob's chart is his
    // spouse line, and it is compared as an exact QString so that any cut or altered character
    // would fail.
    w.state.database.person(5).setForenames("Εύα");
    w.state.database.person(5).setSurname("גרין");
    w.showChartOf(4);
    EXPECT_EQ(w.compact->list()->lineText(2), QString::fromUtf8("   m Εύα גרין [5] "));
}

TEST(CompactWindow, CancelPrintStopsTheChartPartWay) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a system printer is installed";
    CompactWindow w;
    w.showChartOf(1);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("cancelled.pdf"));
    w.prompter.inputAnswers.push_back(std::string("Never finished"));
    w.prompter.saveAnswers.push_back(pdf.toStdString());
    // The Yes answers the "Cancel Printing?" question that the cancel button asks.
    w.prompter.messageAnswers.push_back(MessageAnswer::Yes);
    bool pressedWhileVisible = false;
    // Pressed as soon as the print first lets the window handle its events.
    QTimer::singleShot(0, w.window.get(), [&] {
        // Records whether the cancel button was visible at the moment it was pressed, then presses
        // it.
        pressedWhileVisible = w.compact->cancelPrint().button()->isVisible();
        w.compact->cancelPrint().button()->click();
    });
    w.compact->printChartButton()->click();
    EXPECT_TRUE(pressedWhileVisible);
    EXPECT_EQ(w.prompter.messages.back().text, "Cancel Printing?");
    EXPECT_EQ(w.state.pickmode, PickMode::None);
    EXPECT_EQ(w.prompt(), "Printing Cancelled ... please select from the menu or toolbar");
    EXPECT_FALSE(w.compact->cancelPrint().button()->isVisible());
    // After cancelling, the pick mode is None, the button is hidden again and no PDF file is left
    // behind.
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST(CompactWindow, HideOnATreeCellRedrawsTheTreeAndKeepsThePersonsCell) {
    CompactWindow w;
    w.submenuItem(MenuPlace::TraditionalTree, QStringLiteral("Display on &screen"))->trigger();
    w.clickPerson(1);
    TreeChartView* grid = w.tree->grid();
    // Person 1's tree spans 3 generations: John, the children, and Kit.
    ASSERT_EQ(grid->generationsShown(), 3);
    int row = -1, column = -1;
    for (int r = 1; r <= grid->generationsShown(); ++r) {
        for (int c = 1; c <= grid->columnsShown(); ++c) {
            if (grid->cellText(r, c).contains(QStringLiteral("Bob [4]"))) row = r, column = c;
        }
    }
    ASSERT_GE(row, 1);
    w.choose = "Hide individual's descendants";
    grid->scrollToCell(row, column);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(row, column).center());
    w.window->flushPendingPopup();
    EXPECT_EQ(w.state.database.person(4).tagflags, kTagHideDescendants);
    // Hiding Bob's descendants removes Kit's generation, so 3 generations become 2. The current
    // cell is still the one holding Bob [4].
    EXPECT_EQ(grid->generationsShown(), 2);  // Kit is no longer drawn
    const TreeCellPlace current = grid->currentCell();
    ASSERT_TRUE(current.valid());
    EXPECT_TRUE(grid->cellText(current.generation, current.column).contains(QStringLiteral("Bob [4]")));
}
