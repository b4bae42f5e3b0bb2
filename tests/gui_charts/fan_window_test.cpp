// The fan chart in a real main window, and charts written as pictures: the
// fan's menu items and the name click that shows it, a click on an
// ancestor's piece, File > "Export chart as picture", and the picture
// writer's PNG, SVG and refusals, checked by decoding what it wrote.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "charts/fan/fan_chart.h"
#include "gui_support/chart_window.h"
#include "mainwindow/charts/ancestry/ancestry_commands.h"
#include "mainwindow/charts/compact/compact_commands.h"
#include "mainwindow/charts/contract_chart_view.h"
#include "mainwindow/charts/fan/fan_commands.h"
#include "mainwindow/charts/picture_export_command.h"
#include "mainwindow/charts/traditional/tree_commands.h"
#include "mainwindow/settings/display_refresh.h"
#include "platform/printing/chart_picture_file.h"
#include "platform/printing/picture_surface.h"
#include "support/recording_surface.h"

using namespace gorvane;
using namespace gorvane::test;

namespace {

// Person ids in the test database; the fan laid out for Kit puts Bob at piece position 2 and John
// at position 4.
constexpr int kKit = 6;
constexpr int kBob = 4;
constexpr int kJohn = 1;

// A chart window with all four chart command sets and the picture exporter. The exporter is built
// last because it takes references to the other four, so it can write whichever chart is on the
// screen; start() runs only once every command exists.
class FanWindow : public ChartWindow {
public:
    FanWindow() {
        tree = new TreeCommands(*window, printer);
        compact = new CompactCommands(*window, printer, *new DisplayRefresh(*window));
        ancestry = new AncestryCommands(*window, printer);
        fan = new FanCommands(*window, printer);
        exporter = new PictureExportCommand(*window, *tree, *compact, *ancestry, *fan);
        start();
    }
    // The fan action waits for a person to be picked, and the click on the person gives the chart
    // its subject; afterwards the pick mode is back to None.
    void showFanOf(int id) {
        action("fanDisplay")->trigger();
        clickPerson(id);
    }
    // Finds the window point inside a fan piece. It lays Kit's fan out again with the view's
    // generations, whatever the shown subject, then turns chart units (twelfths of an inch across,
    // sixths down) into viewport pixels by logical DPI. For example, at 96 DPI, the unit point
    // (24, 6) is (192, 96) before toViewport maps it through the view's zoom and scroll.
    QPoint pointOf(int position) const {
        const FanLayout layout = layOutFan(state.database, kKit, fanGenerations(state.params), false);
        const FanPiece& piece = *layout.pieceAtPosition(position);
        // The middle of the piece's radius span and angle span lies inside the piece, away from
        // its edges, so a click there cannot land on a neighbour.
        const SurfacePoint at = layout.pointAt((piece.inner + piece.outer) / 2, (piece.start + piece.end) / 2);
        ContractChartView* view = fan->view();
        return view->toViewport(QPointF(at.x * view->viewport()->logicalDpiX() / 12.0,
                                        at.y * view->viewport()->logicalDpiY() / 6.0))
            .toPoint();
    }
    TreeCommands* tree = nullptr;
    CompactCommands* compact = nullptr;
    AncestryCommands* ancestry = nullptr;
    FanCommands* fan = nullptr;
    PictureExportCommand* exporter = nullptr;
};

// Empty when the file cannot be opened, so a missing picture makes the later find() checks fail
// rather than the test crash.
std::string fileText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

}  // namespace

TEST(FanWindow, ShowsTheFanOfThePersonClickedAndAClickOnAPiecePicksItsPerson) {
    FanWindow w;
    ASSERT_NE(w.action("fanDisplay"), nullptr);
    EXPECT_EQ(w.window->menuAction(MenuPlace::FanChart)->text(), "Produce &fan chart");
    w.showFanOf(kKit);
    ContractChartView* view = w.fan->view();
    ASSERT_TRUE(w.fan->chartShown());
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->request().subject, kKit);
    EXPECT_EQ(w.state.pickmode, PickMode::None);
    // The prompt line names the fan's subject once the chart is shown.
    EXPECT_NE(w.prompt().find("Fan chart for ... Kit SMITH"), std::string::npos);
    // Shown whole: fitted to the window.
    EXPECT_LE(view->zoom(), 1.0);
    // The father's piece (position 2) is Bob's.
    EXPECT_EQ(view->personAtViewport(w.pointOf(2)), kBob);
    EXPECT_EQ(view->personAtViewport(w.pointOf(4)), kJohn);
    // A real mouse click on Bob's piece makes Bob the current person, not only the subject of a
    // hit test.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, w.pointOf(2));
    EXPECT_EQ(w.state.currentperson, kBob);
    // Close Chart hides it.
    w.window->closeDisplay();
    EXPECT_FALSE(w.fan->chartShown());
}

// Detail falls as zoom drops: full names at 1, initials at 0.4, bare shapes at 0.1.
TEST(FanWindow, ZoomedOutTheFanShowsInitialsThenOnlyItsPieces) {
    FanWindow w;
    w.showFanOf(kKit);
    ContractChartView* view = w.fan->view();
    view->setZoom(1);
    EXPECT_EQ(view->detail(), ChartDetail::Full);
    view->setZoom(0.4);
    EXPECT_EQ(view->detail(), ChartDetail::Initials);
    view->setZoom(0.1);
    EXPECT_EQ(view->detail(), ChartDetail::Shapes);
}

TEST(FanWindow, ExportWritesTheChartOnTheScreenAsAPicture) {
    FanWindow w;
    QTemporaryDir dir;
    // No chart on the screen: nothing to export.
    w.action("exportPicture")->trigger();
    ASSERT_FALSE(w.prompter.messages.empty());
    EXPECT_EQ(w.prompter.messages.back().caption, "No chart to export");

    w.showFanOf(kKit);
    // An unknown extension is refused and the dialog asked again.
    w.prompter.saveAnswers.push_back(dir.filePath(QStringLiteral("fan.gif")).toStdString());
    w.prompter.saveAnswers.push_back(dir.filePath(QStringLiteral("fan.svg")).toStdString());
    w.action("exportPicture")->trigger();
    EXPECT_EQ(w.prompter.messages.back().caption, "Picture not saved");
    EXPECT_EQ(w.prompter.messages.back().text, "Pictures can be saved as .png or .svg files, not as .gif");
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("fan.gif"))));
    // The SVG holds names as text, so they can be found in the file itself.
    const std::string svg = fileText(dir.filePath(QStringLiteral("fan.svg")));
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("Kit SMITH"), std::string::npos);
    EXPECT_NE(svg.find("Bob SMITH"), std::string::npos);
    EXPECT_NE(w.prompt().find("Saving of picture file complete"), std::string::npos);
}

TEST(ChartPictureFile, PngAtTheResolutionOrWidthAskedFor) {
    FanWindow w;
    QTemporaryDir dir;
    ChartRequest request;
    request.kind = ChartKind::Fan;
    request.subject = kKit;
    request.generations = 4;
    // The writer is given a layout function rather than a chart, so it can lay the chart out on
    // its own surface. Laying it out once on a RecordingSurface gives the chart's size in units
    // for the expected pixel sizes.
    const ChartLayOut layOut = [&](DrawingSurface& s) { return makeChart(w.state.database, w.state.params, request, s); };
    RecordingSurface units;
    const std::unique_ptr<Chart> chart = layOut(units);
    // A size of {0, 0} means 96 dots per inch, and {0, 300} means 300 dots per inch. In both,
    // pixels are width/12 or height/6 inches times the DPI. {800, 0} fixes the width at 800 and
    // keeps the shape: height inches over width inches is (h/6)/(w/12) = 2h/w. For example, a
    // chart of 120 by 30 units is 10 by 5 inches, so it becomes 800 by 400 pixels.
    const struct {
        PictureSize size;
        int width;
        int height;
    } cases[] = {
        {{0, 0}, static_cast<int>(std::ceil(chart->width() * 96 / 12)), static_cast<int>(std::ceil(chart->height() * 96 / 6))},
        {{0, 300}, static_cast<int>(std::ceil(chart->width() * 300 / 12)), static_cast<int>(std::ceil(chart->height() * 300 / 6))},
        {{800, 0}, 800, static_cast<int>(std::ceil(800 * chart->height() * 2 / chart->width()))},
    };
    for (const auto& c : cases) {
        // Every case writes the same path, so each check reads the picture just written.
        const QString path = dir.filePath(QStringLiteral("fan.png"));
        const PictureResult result = writeChartPicture(layOut, path.toStdString(), c.size);
        ASSERT_TRUE(result.written) << result.error;
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), "png");
        const QImage image = reader.read();
        // Rounding a fractional size may land one pixel either way.
        EXPECT_NEAR(image.width(), c.width, 1);
        EXPECT_NEAR(image.height(), c.height, 1);
        // Drawn on white, with coloured pieces on it.
        EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::white));
        // Every seventh pixel in each direction is sampled. A pixel counts as coloured when its
        // channels differ, so white, black and grey text or lines do not count.
        int coloured = 0;
        for (int y = 0; y < image.height(); y += 7) {
            for (int x = 0; x < image.width(); x += 7) {
                const QColor p = image.pixelColor(x, y);
                coloured += (p.red() != p.green() || p.green() != p.blue()) ? 1 : 0;
            }
        }
        EXPECT_GT(coloured, 100);
        // Only the 300 DPI case checks the resolution stored in the PNG; dots per metre times
        // 0.0254 gives dots per inch.
        if (c.size.dotsPerInch == 300) EXPECT_NEAR(image.dotsPerMeterX() * 0.0254, 300, 1);
    }
}

TEST(ChartPictureFile, SvgHoldsEveryNameAsTextAHebrewOneInItsLogicalOrder) {
    FanWindow w;
    const std::string hebrew = "\u05D6\u05D0\u05D1 \u05DB\u05D4\u05DF";
    // Bob's names become Hebrew, so each chart that includes Bob has right-to-left text to write.
    w.state.database.person(kBob).setForenames("\u05D6\u05D0\u05D1");
    w.state.database.person(kBob).setSurname("\u05DB\u05D4\u05DF");
    QTemporaryDir dir;
    for (const ChartKind kind : {ChartKind::Fan, ChartKind::Tree, ChartKind::Ancestry, ChartKind::Compact}) {
        ChartRequest request;
        request.kind = kind;
        // Fan and ancestry charts run from Kit up to Bob; tree and compact charts run from John,
        // and the "Kit" check shows they reach Kit too.
        request.subject = kind == ChartKind::Fan || kind == ChartKind::Ancestry ? kKit : kJohn;
        for (const ChartLook look : {ChartLook::Modern, ChartLook::Classic}) {
            request.look = look;
            const QString path = dir.filePath(QStringLiteral("chart.svg"));
            const PictureResult result = writeChartPicture(
                [&](DrawingSurface& s) { return makeChart(w.state.database, w.state.params, request, s); },
                path.toStdString(), {});
            ASSERT_TRUE(result.written) << result.error;
            const std::string svg = fileText(path);
            EXPECT_NE(svg.find("Kit"), std::string::npos) << chartKindName(kind);
            EXPECT_NE(svg.find("\u05D6\u05D0\u05D1"), std::string::npos) << chartKindName(kind);
            EXPECT_NE(svg.find("\u05DB\u05D4\u05DF"), std::string::npos) << chartKindName(kind);
            // Only the fan is checked for the whole name, forenames, a space, then surname, in
            // logical order; the other kinds are checked word by word.
            if (kind == ChartKind::Fan) EXPECT_NE(svg.find(hebrew), std::string::npos);
        }
    }
}

TEST(ChartPictureFile, AnUnknownTypeIsRefusedBeforeAnythingIsWritten) {
    FanWindow w;
    QTemporaryDir dir;
    ChartRequest request;
    request.kind = ChartKind::Tree;
    request.subject = kJohn;
    // Refused names include one with no extension at all; each check confirms no file was created.
    for (const char* name : {"tree.gif", "tree.jpeg", "tree"}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        const PictureResult result = writeChartPicture(
            [&](DrawingSurface& s) { return makeChart(w.state.database, w.state.params, request, s); },
            path.toStdString(), {});
        EXPECT_FALSE(result.written);
        EXPECT_NE(result.error.find(".png or .svg"), std::string::npos) << result.error;
        EXPECT_FALSE(QFile::exists(path));
    }
    // The format follows the extension whatever its letter case.
    EXPECT_EQ(pictureFormatOf("A.PNG"), PictureFormat::Png);
    EXPECT_EQ(pictureFormatOf("a.Svg"), PictureFormat::Svg);
}

// writeBmpFile picks the format from the extension, so a file named .png holds a PNG and only a
// .bmp name gives a BMP.
TEST(ChartPictureFile, TheAncestryBitmapNamedPngIsAPng) {
    QTemporaryDir dir;
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QString png = dir.filePath(QStringLiteral("a.png"));
    const QString bmp = dir.filePath(QStringLiteral("a.bmp"));
    ASSERT_TRUE(writeBmpFile(image, png));
    ASSERT_TRUE(writeBmpFile(image, bmp));
    EXPECT_EQ(QImageReader(png).format(), "png");
    EXPECT_EQ(QImageReader(bmp).format(), "bmp");
}
