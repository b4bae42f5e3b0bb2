// Charts on the screen a user can see whole: the ancestry chart scrolls to
// its edge, zooming keeps the name under the mouse where it is, a click
// picks its person at every zoom, the scroll bars, keys and middle button
// move the view, "Fit to window" and Ctrl+0 show the whole chart, and the
// traditional tree is drawn as on paper, dates and all.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <memory>

#include "charts/ancestry/ancestry_tables.h"
#include "charts/output/printed_dates.h"
#include "listings/list_lines.h"
#include "mainwindow/app_state.h"
#include "mainwindow/charts/ancestry/ancestry_commands.h"
#include "mainwindow/charts/ancestry/ancestry_picture.h"
#include "mainwindow/charts/compact/compact_commands.h"
#include "mainwindow/charts/chart_navigation.h"
#include "mainwindow/charts/compact/compact_list_view.h"
#include "mainwindow/charts/list_zoom.h"
#include "mainwindow/charts/traditional/tree_chart_view.h"
#include "mainwindow/charts/traditional/tree_commands.h"
#include "mainwindow/column_list.h"
#include "mainwindow/file_commands.h"
#include "mainwindow/listings/address_commands.h"
#include "mainwindow/main_window.h"
#include "mainwindow/wiring/program_commands.h"
#include "support/fake_fonts.h"
#include "support/recording_surface.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"

using namespace gorvane;
using namespace gorvane::test;

namespace {

// Ids of two people in sample-family.ged.
constexpr int kThomas = 1;      // Thomas Edward ASHDOWN, at the top of the sample's tree
constexpr int kChristine = 40;  // Christine FINCH, his great-great-granddaughter

// Members are destroyed in reverse order of declaration, so state, prompter and fonts outlive the
// window built on them. The window is sized and shown before the file opens. The pop-up presenter
// does nothing, so a click's menu is never shown and the test carries on.
class ChartsWindow {
public:
    explicit ChartsWindow(const std::string& file = samplePath("sample-family.ged"), QSize size = QSize(1200, 800)) {
        window = std::make_unique<MainWindow>(state, prompter, fonts);
        commands = std::make_unique<ProgramCommands>(*window);
        window->resize(size);
        window->show();
        EXPECT_TRUE(openNamedFile(*window, file));
        window->setPopupPresenter([](QMenu&) {});
    }
    // Releases the commands before the window they were built on.
    ~ChartsWindow() {
        commands.reset();
        window.reset();
    }

    TreeChartView* tree() { return commands->tree().grid(); }
    AncestryPicture* picture() { return commands->ancestry().picture(); }

    // Who a click picked (the pop-up it opens is let go).
    int picked() {
        window->flushPendingPopup();
        return state.currentperson;
    }

    AppState state;
    ScriptedPrompter prompter;
    FakeFonts fonts;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ProgramCommands> commands;
};

// The person with the most generations of ancestors, and of those the one
// with the most ancestors.
int deepestPerson(const Database& db) {
    int deepest = 0;
    std::pair<int, int> most{-1, -1};
    for (int id = 1; id <= db.maxindividual; ++id) {
        AncestryTables tables;
        collectAncestors(db, id, tables);
        std::pair<int, int> found{0, 0};
        for (int n = 1; n <= kAncestryPositions; ++n) {
            // A value below 1 means nobody is known at this position.
            if (tables.at(n) < 1) continue;
            found.first = std::max(found.first, ancestryGeneration(n));
            ++found.second;
        }
        if (found > most) {
            most = found;
            deepest = id;
        }
    }
    return deepest;
}

// 120 is one wheel notch in Qt's angle-delta units. The Control modifier makes the views zoom
// instead of scroll, and a positive value zooms in.
void ctrlWheel(QWidget* viewport, QPointF at, int notches) {
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
}

// The cell of `id` in the tree on the screen.
TreeCellPlace cellOf(TreeChartView* tree, int id) {
    const TreeGrid& grid = tree->grid();
    for (int c = 1; c <= grid.columns; ++c) {
        for (int g = 1; g <= grid.generations; ++g) {
            if (grid.at(g, c).id == id) return {g, c};
        }
    }
    return {};
}

// The row of the compact-chart list that holds "[id]".
int lineOf(CompactListView* list, int id) {
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->text().contains(QStringLiteral("[%1]").arg(id))) return row;
    }
    return -1;
}

}  // namespace

// At 1024 by 768, the chart of deepestPerson overflows sideways but not downwards.
TEST(ChartView, TheAncestryChartOfTheDeepestPersonScrollsToItsRightEdgeInA1024By768Window) {
    // (The toolbar with the chart's buttons keeps the window a little wider.)
    ChartsWindow w(samplePath("sample-family.ged"), QSize(1024, 768));
    const int deepest = deepestPerson(w.state.database);
    w.commands->ancestry().showChart(deepest);
    AncestryPicture* picture = w.picture();
    ASSERT_TRUE(picture->isVisible());
    QScrollBar* across = picture->horizontalScrollBar();
    ASSERT_GT(across->maximum(), 0);
    EXPECT_EQ(picture->verticalScrollBar()->maximum(), 0);

    // Scrolled to the right edge, every name shows whole, with the margin after it.
    across->setValue(across->maximum());
    const int margin = static_cast<int>(kAncestryMarginX * picture->logicalDpiX() / 12);
    int rightmost = 0;
    for (int p = 1; p <= AncestryPicture::kLabels; ++p) {
        const NameLabel* label = picture->label(p);
        if (label->isHidden()) continue;
        rightmost = std::max(rightmost, label->geometry().right());
    }
    // Scrolled fully right, the rightmost label ends within a few pixels of one margin before the
    // view's edge. The slack allows for rounding in the layout.
    EXPECT_LE(rightmost, picture->viewport()->width() - margin + 1);
    EXPECT_GE(rightmost, picture->viewport()->width() - margin - 3);
}

// Zooming keeps the point under the mouse fixed in three views: the tree, the ancestry chart and
// the compact list. It also checks that clicks still find the right person after zooming.
TEST(ChartView, ZoomingInKeepsTheNameUnderTheMouseUnderIt) {
    ChartsWindow w;
    // The tree: the mouse on Thomas's cell.
    w.commands->tree().showTree(kThomas);
    TreeChartView* tree = w.tree();
    const TreeCellPlace thomas = cellOf(tree, kThomas);
    ASSERT_TRUE(thomas.valid());
    // The point is off the centre, so the check covers more than the cell's centre staying put.
    const QPoint onTree = tree->cellRect(thomas.generation, thomas.column).center() + QPoint(7, 3);
    ctrlWheel(tree->viewport(), onTree, 2);
    // Two notches apply kZoomStep twice.
    EXPECT_DOUBLE_EQ(tree->zoom(), kZoomStep * kZoomStep);
    EXPECT_TRUE(tree->cellRect(thomas.generation, thomas.column).contains(onTree));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, onTree);
    EXPECT_EQ(w.picked(), kThomas);

    // The ancestry chart: the mouse on a grandparent's name.
    w.commands->ancestry().showChart(kChristine);
    AncestryPicture* picture = w.picture();
    const NameLabel* grandparent = picture->label(6);
    ASSERT_TRUE(grandparent->isVisible());
    const QPoint onName = grandparent->geometry().topLeft() + QPoint(12, 4);
    ctrlWheel(picture->viewport(), onName, 3);
    // Three notches on the ancestry chart must take the zoom past 1.9.
    EXPECT_GT(picture->zoom(), 1.9);
    EXPECT_TRUE(grandparent->geometry().contains(onName));

    // The compact chart: the mouse on a line.
    w.commands->compact().showChart(kThomas);
    CompactListView* list = w.commands->compact().list();
    const int row = lineOf(list, 21);
    ASSERT_GE(row, 0);
    list->scrollToItem(list->item(row));
    const QPoint onLine = list->visualItemRect(list->item(row)).center();
    ctrlWheel(list->viewport(), onLine, 2);
    EXPECT_GT(list->zoom().zoom(), 1.5);
    EXPECT_EQ(list->indexAt(onLine).row(), row);
}

// Picking by click is checked at half size and at double size in the tree, the ancestry chart and
// the compact list. The ancestry positions 2, 7 and 29 span several generations.
TEST(ChartView, AClickOnANamePicksThatPersonAtHalfAndDoubleSize) {
    for (const double zoom : {0.5, 2.0}) {
        ChartsWindow w;
        w.commands->tree().showTree(kThomas);
        TreeChartView* tree = w.tree();
        tree->setZoom(zoom);
        ASSERT_DOUBLE_EQ(tree->zoom(), zoom);
        for (const int id : {21, kChristine}) {  // Harold ASHDOWN, Christine FINCH
            const TreeCellPlace cell = cellOf(tree, id);
            ASSERT_TRUE(cell.valid()) << id;
            tree->scrollToCell(cell.generation, cell.column);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->cellRect(cell.generation, cell.column).center());
            EXPECT_EQ(w.picked(), id) << "tree at " << zoom;
        }

        w.commands->ancestry().showChart(kChristine);
        AncestryPicture* picture = w.picture();
        picture->setZoom(zoom);
        for (const int position : {2, 7, 29}) {
            const NameLabel* label = picture->label(position);
            ASSERT_TRUE(label->isVisible());
            // const_cast because QTest::mouseClick takes a non-const widget.
            QTest::mouseClick(const_cast<NameLabel*>(label), Qt::LeftButton, {}, label->rect().center());
            EXPECT_EQ(w.picked(), w.commands->ancestry().tables().at(position)) << "ancestry at " << zoom;
        }

        w.commands->compact().showChart(kThomas);
        CompactListView* list = w.commands->compact().list();
        // Zooming about the origin scales the list without shifting it, so scrollToItem then
        // brings the row into view.
        list->zoom().zoomAbout(zoom, QPointF(0, 0));
        const int row = lineOf(list, kChristine);
        ASSERT_GE(row, 0);
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        EXPECT_EQ(w.picked(), kChristine) << "compact chart at " << zoom;
    }
}

// With life dates switched on, every cell's text is recorded. Each person who has dates must show
// the start of them.
TEST(ChartView, TheDrawnSampleTreeShowsEachPersonsDates) {
    ChartsWindow w;
    w.state.params[slot::kShowLifeDates].set(1);
    w.commands->tree().showTree(kThomas);
    TreeChartView* tree = w.tree();
    RecordingSurface drawn;
    tree->drawCells(drawn, TreeCellRange{1, tree->generationsShown(), 1, tree->columnsShown()});
    std::string everything;
    for (const DrawOp& o : drawn.texts()) everything += o.text + "\n";
    int people = 0;
    const TreeGrid& grid = tree->grid();
    for (int c = 1; c <= grid.columns; ++c) {
        for (int g = 1; g <= grid.generations; ++g) {
            const TreeCell& cell = grid.at(g, c);
            if (!cell.person()) continue;
            const DateParts dates = printedDateParts(w.state.database.person(cell.id), w.state.params);
            if (dates.empty()) continue;
            ++people;
            // On one line, or broken after the birth part when the column is narrow.
            const std::string first = !dates.b1.empty() ? dates.b1 : dates.d1;
            EXPECT_NE(everything.find(first), std::string::npos) << cell.id << ": " << dates.all();
        }
    }
    // Makes sure enough people with dates were checked for the test to mean something.
    EXPECT_GT(people, 30);
}

// A wide tree, person 127 in royal92.ged, is scrolled to its middle, leaving room to move both
// ways.
TEST(ChartView, ScrollBarsArrowKeysAndTheMiddleButtonMoveTheTree) {
    ChartsWindow w(realworldPath("gedcom-standard/royal92.ged"));
    w.commands->tree().showTree(127);  // Isabella of France: a wide tree
    TreeChartView* tree = w.tree();
    QScrollBar* across = tree->horizontalScrollBar();
    ASSERT_GT(across->maximum(), 0);
    across->setValue(across->maximum() / 2);

    const int before = across->value();
    QTest::keyClick(tree, Qt::Key_Right);
    EXPECT_GT(across->value(), before);

    const int start = across->value();
    const QPoint from = tree->viewport()->rect().center();
    QTest::mousePress(tree->viewport(), Qt::MiddleButton, {}, from);
    // The move is built by hand so that it carries the middle button as held.
    QMouseEvent drag(QEvent::MouseMove, QPointF(from - QPoint(150, 0)), tree->viewport()->mapToGlobal(QPointF(from)),
                     Qt::NoButton, Qt::MiddleButton, {});
    QApplication::sendEvent(tree->viewport(), &drag);
    QTest::mouseRelease(tree->viewport(), Qt::MiddleButton, {}, from - QPoint(150, 0));
    // Dragging 150 pixels left scrolls the view exactly 150 pixels right.
    EXPECT_EQ(across->value(), start + 150);
    // The drag picked nobody.
    EXPECT_EQ(w.state.currentperson, 0);
}

// Ctrl+Plus and Ctrl+Minus each step by kZoomStep. Ctrl+0 sets fittedZoom, which leaves no scroll
// range.
TEST(ChartView, CtrlKeysZoomAndFitToWindowShowsTheWholeTree) {
    ChartsWindow w(realworldPath("gedcom-standard/royal92.ged"));
    // The classic look: its names become bars when they cannot be read.
    w.state.params[slot::kScreenLook].set(1.0);
    w.commands->tree().showTree(127);
    TreeChartView* tree = w.tree();
    QTest::keyClick(tree, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(tree->zoom(), kZoomStep);
    QTest::keyClick(tree, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(tree, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(tree->zoom(), 1 / kZoomStep);

    QTest::keyClick(tree, Qt::Key_0, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(tree->zoom(), tree->fittedZoom());
    EXPECT_EQ(tree->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(tree->verticalScrollBar()->maximum(), 0);
    // So far out, the tree is sketched rather than written, and still drawn.
    EXPECT_TRUE(tree->sketching());
    const QImage shown = tree->viewport()->grab().toImage();
    int dark = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) dark += shown.pixelColor(x, y).lightness() < 128 ? 1 : 0;
    }
    EXPECT_GT(dark, 100);

    // Zoom is reset to 1 first, so the button's click has something to change.
    tree->setZoom(1);
    QAbstractButton* fit = tree->navigation().fitButton();
    ASSERT_TRUE(fit->isVisible());
    EXPECT_EQ(fit->text(), QStringLiteral("Fit to window"));
    fit->click();
    EXPECT_DOUBLE_EQ(tree->zoom(), tree->fittedZoom());
}

// Every [id] in the grid must appear in the recorded text, for two different subjects in the royal
// file.
TEST(ChartView, RoyalTreesDrawEveryNameOnTheScreen) {
    ChartsWindow w(realworldPath("gedcom-standard/royal92.ged"));
    // The classic look on the screen shows every ID.
    w.state.params[slot::kScreenLook].set(1.0);
    for (const int subject : {127, 2721}) {
        w.commands->tree().showTree(subject);
        TreeChartView* tree = w.tree();
        ASSERT_GT(tree->generationsShown(), 1) << subject;
        RecordingSurface drawn;
        tree->drawCells(drawn, TreeCellRange{1, tree->generationsShown(), 1, tree->columnsShown()});
        std::string everything;
        for (const DrawOp& o : drawn.texts()) everything += o.text + " ";
        const TreeGrid& grid = tree->grid();
        for (int c = 1; c <= grid.columns; ++c) {
            for (int g = 1; g <= grid.generations; ++g) {
                const TreeCell& cell = grid.at(g, c);
                if (!cell.person()) continue;
                const std::string id = "[" + std::to_string(cell.id) + "]";
                EXPECT_NE(everything.find(id), std::string::npos) << subject << ": " << id;
            }
        }
    }
}

// At fitted zoom the modern look drops below full detail. A pixel counts as coloured when its blue
// or red exceeds the other by more than 20. Dark pixels must stay under a quarter of the coloured
// ones.
TEST(ChartView, TheModernTreeFittedToTheWindowIsBoxesNotASmear) {
    ChartsWindow w(realworldPath("gedcom-standard/royal92.ged"));
    w.commands->tree().showTree(127);
    TreeChartView* tree = w.tree();
    tree->setZoom(1);
    EXPECT_EQ(tree->modernDetail(), ChartDetail::Full);
    tree->setZoom(tree->fittedZoom());
    EXPECT_NE(tree->modernDetail(), ChartDetail::Full);
    // Coloured boxes fill the view; dark pixels (text squeezed together) are few.
    const QImage shown = tree->viewport()->grab().toImage();
    int coloured = 0;
    int dark = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QColor p = shown.pixelColor(x, y);
            coloured += p.blue() > p.red() + 20 || p.red() > p.blue() + 20 ? 1 : 0;
            dark += p.lightness() < 60 ? 1 : 0;
        }
    }
    EXPECT_GT(coloured, 1000);
    EXPECT_LT(dark, coloured / 4);
}

// Three notches scale the list's font by more than 1.9. Row 2, a name line, still picks the id
// that follows its bracket. Showing the list again restores the original size.
TEST(ChartView, TheAddressListZoomsAndStillPicks) {
    ChartsWindow w;
    AddressCommands& addresses = w.commands->addresses();
    addresses.display();
    ColumnList* list = addresses.view();
    ASSERT_GT(list->count(), 2);
    const QFont before = list->font();
    ctrlWheel(list->viewport(), list->visualItemRect(list->item(0)).center(), 3);
    EXPECT_GT(list->font().pointSizeF(), before.pointSizeF() * 1.9);
    const int row = 2;  // a name line
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    EXPECT_EQ(w.picked(), idAfterBracket(list->item(row)->text().toStdString()));

    // Shown again, the list is back at its own size.
    addresses.display();
    EXPECT_EQ(list->font().pointSizeF(), before.pointSizeF());
}
