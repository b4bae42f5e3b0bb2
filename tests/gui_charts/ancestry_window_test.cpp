// The ancestry chart in a real main window: the menu commands, the name
// click that draws the chart, the picture and its name labels, clicks on a
// label, "Close Chart", the icons' double clicks, "Print Chart" to a PDF
// and "Save as Bitmap File" to a real BMP.
#include <gtest/gtest.h>

#include <QAction>
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMenu>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "charts/ancestry/ancestry_screen.h"
#include "listings/list_lines.h"
#include "mainwindow/app_state.h"
#include "mainwindow/charts/ancestry/ancestry_commands.h"
#include "mainwindow/charts/ancestry/ancestry_picture.h"
#include "mainwindow/charts/cancel_print_button.h"
#include "mainwindow/charts/chart_navigation.h"
#include "mainwindow/column_list.h"
#include "mainwindow/file_commands.h"
#include "mainwindow/list_views.h"
#include "mainwindow/main_window.h"
#include "gui_support/chart_window.h"
#include "pdf_text.h"
#include "platform/printing/picture_surface.h"
#include "support/fake_fonts.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"

using namespace gorvane;
using namespace gorvane::test;

namespace {

// In three-generations.ged Kit (6) is the son of Bob (4) and Eve (5), and
// Bob the son of John (1) and Mary (2).
constexpr int kKit = 6;
// On kKit's chart this is label position 2, the father. Clicking that label makes kBob the current
// person.
constexpr int kBob = 4;

// A ChartWindow fixture that creates the ancestry commands over the fixture's window and printer
// before start() runs.
class AncestryWindow : public ChartWindow {
public:
    AncestryWindow() {
        ancestry = new AncestryCommands(*window, printer);
        start();
    }

    // Looks the caption up only under the ancestry chart's place in the menu.
    QAction* submenuItem(const QString& caption) const {
        return ChartWindow::submenuItem(MenuPlace::AncestryChart, caption);
    }
    // Triggering "Display on screen" puts the window in the ShowAncestry pick mode. The click on
    // the person's name then completes the pick and draws that person's chart.
    void showChartOf(int id) {
        submenuItem(QStringLiteral("Display on &screen"))->trigger();
        clickPerson(id);
    }

    // Positions count from 1. In these tests, 1 is the subject, 2 the father, 3 the mother, and 4
    // and 5 the father's parents.
    NameLabel* label(int position) const { return ancestry->picture()->label(position); }
    // Clicks the label's centre in the label's own coordinates, so the click lands on it wherever
    // the chart has placed it.
    void clickLabel(int position) {
        NameLabel* l = label(position);
        QTest::mouseClick(l, Qt::LeftButton, {}, l->rect().center());
    }

    AncestryCommands* ancestry = nullptr;
};

// Counts only exact colour matches. The blended edges of anti-aliased shapes do not count, so the
// result tells whether any highlight fill is present at all.
int countPixels(const QImage& image, QColor colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour ? 1 : 0;
    }
    return n;
}

// Pixels of text and lines (dark, whatever the anti-aliasing).
int countDark(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y).lightness() < 128 ? 1 : 0;
    }
    return n;
}

// The picture's background on the screen: the desktop's (light) base colour.
QColor desktopBase(const QWidget* picture) {
    const QColor base = picture->palette().color(QPalette::Base);
    return base.lightness() >= 128 ? base : QColor(Qt::white);
}
// Compared exactly by countPixels to tell whether highlighting is on a picture.
const QColor kLightBlueColour(0, 0, 255);

}  // namespace

// Besides the captions, it checks that Ctrl+A is bound to the display item itself.
TEST(AncestryWindow, MenuItemsAndShortcut) {
    AncestryWindow w;
    EXPECT_EQ(w.window->menuAction(MenuPlace::AncestryChart)->text(), QStringLiteral("Produce &ancestry chart"));
    QAction* display = w.submenuItem(QStringLiteral("Display on &screen"));
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
    EXPECT_NE(w.submenuItem(QStringLiteral("Send to &printer")), nullptr);
}

// Covers the two steps of showing a chart. The menu item only sets the pick mode, sets the prompt
// and shows the alphabetical list. The click on a name then draws the chart, clears the pick mode
// and records the subject in screensubject and in memories.lastancestryscreen.
TEST(AncestryWindow, DisplayWaitsForANameThenDrawsTheChartWithItsLabels) {
    AncestryWindow w;
    w.submenuItem(QStringLiteral("Display on &screen"))->trigger();
    EXPECT_EQ(w.state.pickmode, PickMode::ShowAncestry);
    EXPECT_EQ(w.prompt(), "Display of Ancestry Chart for ......(click on name)");
    EXPECT_TRUE(w.window->lists().alphaListShown());

    w.clickPerson(kKit);
    AncestryPicture* picture = w.ancestry->picture();
    ASSERT_TRUE(picture->isVisible());
    EXPECT_EQ(w.prompt(), "Ancestry chart for ... Kit SMITH.  Click on a name, or select from menu/toolbar");
    EXPECT_EQ(w.state.pickmode, PickMode::None);
    EXPECT_EQ(w.state.screensubject, kKit);
    EXPECT_EQ(w.state.memories.lastancestryscreen, kKit);
    EXPECT_TRUE(w.ancestry->closeChartButton()->isVisible());
    EXPECT_TRUE(w.ancestry->printChartButton()->isVisible());
    EXPECT_TRUE(w.ancestry->saveBitmapButton()->isVisible());
    EXPECT_TRUE(w.window->menuAction(MenuPlace::CloseTreeDisplay)->isEnabled());

    // Labels over the subject, the parents and Bob's parents; none for
    // Eve's parents, who are unknown.
    for (int p = 1; p <= AncestryPicture::kLabels; ++p) {
        // For kKit only positions 1 to 5 have a person. The mother's parents (6 and 7) are
        // unknown, so their labels stay hidden.
        EXPECT_EQ(w.label(p)->isVisible(), p <= 5) << "label " << p;
    }
    // A margin before the subject.
    EXPECT_EQ(w.label(1)->x(), static_cast<int>(kAncestryMarginX * picture->logicalDpiX() / 12));
    EXPECT_LT(w.label(2)->y(), w.label(1)->y());  // the father above
    EXPECT_GT(w.label(3)->y(), w.label(1)->y());  // the mother below
    EXPECT_GT(w.label(4)->x(), w.label(2)->x());
    EXPECT_GT(w.label(1)->width(), 50);
    // The picture fills the view at least, on the desktop's background.
    EXPECT_GE(picture->surface().size().width(), picture->viewport()->width());
    EXPECT_GE(picture->surface().size().height(), picture->viewport()->height());
    EXPECT_TRUE(picture->navigation().fitButton()->isVisible());
    const QImage& image = picture->surface().picture();
    // The point is two pixels in from the right edge at mid-height. It is expected to show only
    // background, in the desktop's base colour.
    EXPECT_EQ(image.pixelColor(image.width() - 2, image.height() / 2), desktopBase(picture));
}

// flushPendingPopup delivers the pop-up the click queued. The pop-up is for the father, kBob, and
// offers "Show ancestry chart" but not "Hide individual's descendants".
TEST(AncestryWindow, ClickOnALabelOpensThePopUpForThatAncestor) {
    AncestryWindow w;
    w.showChartOf(kKit);
    w.clickLabel(2);
    w.window->flushPendingPopup();
    EXPECT_EQ(w.state.currentperson, kBob);
    EXPECT_TRUE(w.popupShown);
    EXPECT_NE(std::find(w.popupItems.begin(), w.popupItems.end(), "Show ancestry chart"), w.popupItems.end());
    EXPECT_EQ(std::find(w.popupItems.begin(), w.popupItems.end(), "Hide individual's descendants"), w.popupItems.end());
}

// A pick routine registered for the current pick mode receives the clicked ancestor's id instead
// of a pop-up opening. Label 4, the father's father, is id 1.
TEST(AncestryWindow, ClickOnALabelCompletesAPendingPick) {
    AncestryWindow w;
    w.showChartOf(kKit);
    std::vector<int> picked;
    w.window->registerPickRoutine(PickMode::RelationshipSecond, [&](int id) { picked.push_back(id); });
    w.state.pickmode = PickMode::RelationshipSecond;
    w.clickLabel(4);
    EXPECT_EQ(picked, std::vector<int>{1});
    EXPECT_FALSE(w.popupShown);
}

// Showing the chart from a list line's pop-up makes kBob the subject. Position 2 then holds his
// father, id 1. His mother's label (3) shows, and label 4 stays hidden because his father's
// parents are unknown.
TEST(AncestryWindow, PopUpShowsTheChartOfTheClickedListLine) {
    AncestryWindow w;
    w.clickPerson(kBob);
    w.window->flushPendingPopup();
    ASSERT_TRUE(w.popupShown);
    for (QAction* action : w.window->popupMenu()->actions()) {
        if (action->text() == QStringLiteral("Show ancestry chart")) action->trigger();
    }
    EXPECT_TRUE(w.ancestry->picture()->isVisible());
    EXPECT_EQ(w.state.screensubject, kBob);
    EXPECT_EQ(w.ancestry->tables().at(2), 1);
    EXPECT_TRUE(w.label(3)->isVisible());
    EXPECT_FALSE(w.label(4)->isVisible());
}

// Closing hides the picture, every label and all three chart buttons. It also brings back the
// alphabetical list and the loaded-data prompt.
TEST(AncestryWindow, CloseChartHidesPictureLabelsAndButtons) {
    AncestryWindow w;
    w.showChartOf(kKit);
    w.ancestry->closeChartButton()->click();
    EXPECT_FALSE(w.ancestry->picture()->isVisible());
    for (int p = 1; p <= AncestryPicture::kLabels; ++p) EXPECT_FALSE(w.label(p)->isVisible()) << p;
    EXPECT_FALSE(w.ancestry->closeChartButton()->isVisible());
    EXPECT_FALSE(w.ancestry->printChartButton()->isVisible());
    EXPECT_FALSE(w.ancestry->saveBitmapButton()->isVisible());
    EXPECT_TRUE(w.window->lists().alphaListShown());
    EXPECT_EQ(w.prompt(), "Data now loaded ... Click on an individual or ... select from the menu or toolbar");
}

// With no chart shown yet, redisplayLast shows nothing. Later it redraws the remembered subject,
// kBob, even though the current person was changed to kKit. It also sets the current person back
// to kBob.
TEST(AncestryWindow, IconDoubleClickShowsTheLastChartAgain) {
    AncestryWindow w;
    w.ancestry->redisplayLast();
    EXPECT_FALSE(w.ancestry->picture()->isVisible());  // nothing shown yet
    w.showChartOf(kBob);
    w.ancestry->closeChartButton()->click();
    w.state.currentperson = kKit;
    w.ancestry->redisplayLast();
    EXPECT_TRUE(w.ancestry->picture()->isVisible());
    EXPECT_EQ(w.state.screensubject, kBob);
    EXPECT_EQ(w.state.currentperson, kBob);
}

// Setting the highlight flag alone does not change the picture; redraw() must be called before the
// highlight colour appears.
TEST(AncestryWindow, HighlightedAncestorsShowInLightBlueAndRedrawAfterTagsChange) {
    AncestryWindow w;
    w.showChartOf(kKit);
    EXPECT_EQ(countPixels(w.ancestry->picture()->surface().picture(), kLightBlueColour), 0);
    w.state.database.person(kBob).tagflags = kTagHighlight;
    w.ancestry->redraw();
    EXPECT_GT(countPixels(w.ancestry->picture()->surface().picture(), kLightBlueColour), 0);
}

// The bitmap is drawn on white and without highlighting, then the screen picture gets back its
// desktop background and its highlighting. The folder ends up holding only kit.bmp, so no other
// file is left behind.
TEST(AncestryWindow, SaveAsBitmapWritesARealBmpOnWhiteAndTheScreenBackgroundComesBack) {
    AncestryWindow w;
    w.showChartOf(kKit);
    w.state.database.person(kBob).tagflags = kTagHighlight;
    w.ancestry->redraw();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kit"));
    w.prompter.saveAnswers.push_back(path.toStdString());
    w.ancestry->saveBitmapButton()->click();

    ASSERT_EQ(w.prompter.saveRequests.size(), 1u);
    // Proposed in the folder of the file in memory.
    EXPECT_EQ(w.prompter.saveRequests[0].initialName, dataPath("charts/Kit SMITH.bmp"));
    EXPECT_EQ(w.prompt(), "Saving of bitmap file complete ... please select from the menu or toolbar");
    EXPECT_EQ(w.window->fileLineText().toStdString(), "Gedcom format file three-generations.ged now in memory");
    // The answer given had no extension, and .bmp was added to it.
    const QString saved = path + QStringLiteral(".bmp");
    ASSERT_TRUE(QFile::exists(saved));
    EXPECT_EQ(QImageReader(saved).format(), QByteArray("bmp"));
    const QImage image(saved);
    ASSERT_FALSE(image.isNull());
    // Grown to hold the chart: at least as large as the chart on the screen.
    EXPECT_GE(image.width(), w.ancestry->picture()->contentSize().width());
    EXPECT_EQ(image.pixelColor(image.width() - 2, image.height() / 2), QColor(Qt::white));
    EXPECT_EQ(countPixels(image, kLightBlueColour), 0);  // no highlighting on the saved picture
    EXPECT_GT(countDark(image), 500);  // names, brackets, title and footer
    // On the screen the desktop's background and the highlighting are back.
    const QImage& screen = w.ancestry->picture()->surface().picture();
    EXPECT_EQ(screen.pixelColor(screen.width() - 2, screen.height() / 2), desktopBase(w.ancestry->picture()));
    EXPECT_GT(countPixels(screen, kLightBlueColour), 0);
    EXPECT_TRUE(w.label(2)->isVisible());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("kit.bmp")});
}

// The target folder does not exist, so the write fails. The user is told, no file appears, and the
// screen background is restored as after a successful save.
TEST(AncestryWindow, AFailedBitmapSaveSaysSo) {
    AncestryWindow w;
    w.showChartOf(kKit);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing-folder/kit.bmp"));
    w.prompter.saveAnswers.push_back(path.toStdString());
    w.ancestry->saveBitmapButton()->click();
    ASSERT_FALSE(w.prompter.messages.empty());
    EXPECT_EQ(w.prompter.messages.back().caption, "Saving was unsuccessful");
    EXPECT_NE(w.prompter.messages.back().text.find("Your chart has NOT been saved to disk"), std::string::npos);
    EXPECT_FALSE(QFile::exists(path));
    const QImage& screen = w.ancestry->picture()->surface().picture();
    EXPECT_EQ(screen.pixelColor(screen.width() - 2, screen.height() / 2), desktopBase(w.ancestry->picture()));
}

// A null QImage is passed so that the writer refuses it. The existing file keeps its bytes, and no
// extra file is left in the folder.
TEST(AncestryWindow, ABitmapThatCannotBeWrittenLeavesTheOldFileAlone) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.bmp"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the old picture");
    }
    EXPECT_FALSE(writeBmpFile(QImage(), path));  // an image the writer refuses
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("the old picture"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.bmp")});
}

// Runs only when no default printer is installed. The output then goes to the PDF path taken from
// the prompter's save answer.
TEST(AncestryWindow, PrintChartWritesAPdfOfTheChartOnScreen) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a system printer is installed";
    AncestryWindow w;
    // A name code page 437 cannot hold comes out whole.
    w.state.database.person(5).setForenames("Šárka Ελένη");
    w.showChartOf(kKit);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("ancestry.pdf"));
    // The input answer supplies the chart's title and the save answer supplies the PDF path.
    w.prompter.inputAnswers.push_back(std::string("Kit's forebears"));
    w.prompter.saveAnswers.push_back(pdf.toStdString());
    w.ancestry->printChartButton()->click();
    EXPECT_EQ(w.prompt(), "Print processing complete .... please click on a name or choose from the menu or toolbar");
    EXPECT_EQ(w.state.pickmode, PickMode::None);
    EXPECT_EQ(w.state.memories.lastancestryprint, kKit);
    EXPECT_FALSE(w.ancestry->cancelPrint().button()->isVisible());
    EXPECT_TRUE(w.ancestry->picture()->isVisible());
    ASSERT_TRUE(QFile::exists(pdf));
    // Runs of spaces in the extracted text are squeezed to one space before searching, so spacing
    // in the PDF layout does not affect the matches.
    const QString text = pdfText(pdf).replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral(" "));
    for (const char* wanted : {"Kit's forebears", "Subject", "Parents", "Grandparents", "Kit SMITH", "Bob SMITH",
                               "Mary BROWN", "Šárka Ελένη GREEN", "3 Mar 1850-1920", "File three-generations.ged updated",
                               "Printed on 15-Jun-24 using Gorvane v4.10"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(wanted))) << wanted << "\n" << text.toStdString();
    }
    // The whole three-generation chart fits on one page.
    EXPECT_EQ(pdfPages(pdfText(pdf)), 1);
}

// With no chart on screen, "Send to printer" first waits for a name, in the PrintAncestry pick
// mode.
TEST(AncestryWindow, SendToPrinterWithoutAChartWaitsForAName) {
    AncestryWindow w;
    w.submenuItem(QStringLiteral("Send to &printer"))->trigger();
    EXPECT_EQ(w.state.pickmode, PickMode::PrintAncestry);
    EXPECT_EQ(w.prompt(), "Print of Ancestry Chart for ......(click on name)");
}

// With nothing printed yet, reprintLast asks for nothing. After a print,
// memories.lastancestryprint holds kBob, and reprintLast prints him again after asking for a new
// title.
TEST(AncestryWindow, PrintIconDoubleClickPrintsTheLastChartAgain) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a system printer is installed";
    AncestryWindow w;
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.pdf"));
    const QString again = dir.filePath(QStringLiteral("again.pdf"));
    w.ancestry->reprintLast();  // nothing printed yet
    EXPECT_TRUE(w.prompter.inputs.empty());

    w.submenuItem(QStringLiteral("Send to &printer"))->trigger();
    w.prompter.inputAnswers.push_back(std::string("Bob's roots"));
    w.prompter.saveAnswers.push_back(first.toStdString());
    w.clickPerson(kBob);
    ASSERT_TRUE(QFile::exists(first));
    EXPECT_EQ(w.state.memories.lastancestryprint, kBob);

    w.prompter.inputAnswers.push_back(std::string("Bob's roots again"));
    w.prompter.saveAnswers.push_back(again.toStdString());
    w.ancestry->reprintLast();
    ASSERT_TRUE(QFile::exists(again));
    EXPECT_TRUE(pdfText(again).contains(QStringLiteral("Bob's roots again")));
}

// The zero-delay timer fires only once printing gives control back to the event loop, which
// happens after the click has started the print. The Yes answer confirms "Cancel Printing?".
// Afterwards no PDF remains, the chart and its print button are gone, and the list is back.
TEST(AncestryWindow, CancelPrintPartWayLeavesNoPdfAndTakesTheChartOff) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a system printer is installed";
    AncestryWindow w;
    w.showChartOf(kKit);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("cancelled.pdf"));
    w.prompter.inputAnswers.push_back(std::string("Never printed"));
    w.prompter.saveAnswers.push_back(pdf.toStdString());
    w.prompter.messageAnswers.push_back(MessageAnswer::Yes);
    // Pressed while the chart yields before its first row.
    QTimer::singleShot(0, [&w] { w.ancestry->cancelPrint().press(); });
    w.ancestry->printChartButton()->click();
    EXPECT_EQ(w.prompter.messages.back().text, "Cancel Printing?");
    EXPECT_EQ(w.prompt(), "Printing Cancelled  ... please select from the menu or toolbar");
    EXPECT_EQ(w.state.pickmode, PickMode::None);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_FALSE(w.ancestry->picture()->isVisible());
    EXPECT_FALSE(w.ancestry->printChartButton()->isVisible());
    EXPECT_TRUE(w.window->lists().alphaListShown());
}
