// The traditional tree of the largest branch of the generated 32,000-person
// file on the screen, in the real window: how long from the pick of the
// name until the tree is on the screen (walk, layout, the view and its
// first frame), and how long one frame takes while the user scrolls at
// 100 %, at 50 % (names still written), and zoomed out to 25 %, 10 % and
// the whole tree (sketched).
//
// Every generation the walk allows is shown (option 11 at its largest), so
// that the whole branch is on the screen. A frame is the chart's own paint
// of its whole viewport, into an image; runs on the display it is given
// (DISPLAY, e.g. under xvfb-run), else on the offscreen platform, in a
// 1600 x 1000 window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <cstdlib>
#include <memory>

#include "bench_support.h"
#include "charts/walk/walk_state.h"
#include "mainwindow/app_state.h"
#include "mainwindow/charts/traditional/tree_chart_view.h"
#include "mainwindow/charts/traditional/tree_commands.h"
#include "mainwindow/file_commands.h"
#include "mainwindow/main_window.h"
#include "support/fake_fonts.h"

namespace gorvane::bench {
namespace {

struct Screen {
    AppState state;
    QuietPrompter prompter;
    test::FakeFonts fonts;
    PrinterChoice printer;
    std::unique_ptr<MainWindow> window;
    TreeCommands* tree = nullptr;
    int subject = 0;

    Screen() {
        window = std::make_unique<MainWindow>(state, prompter, fonts);
        tree = new TreeCommands(*window, printer);
        window->resize(1600, 1000);
        window->show();
        if (!openNamedFile(*window, familyFile(kLarge))) std::abort();
        state.params[slot::kTreeGenerations].set(kDeepestWalkLevel);
        subject = largestTreeSubject(state.database);
    }
    TreeChartView* view() const { return tree->grid(); }

    // One frame: the view paints all it shows.
    void frame() {
        QWidget* port = view()->viewport();
        if (image.size() != port->size()) image = QImage(port->size(), QImage::Format_ARGB32_Premultiplied);
        port->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    QImage image;
};

Screen& screen() {
    static Screen s;
    return s;
}

void BM_TreeScreenOpenLargestIn32000(benchmark::State& state) {
    Screen& s = screen();
    for (auto _ : state) {
        s.tree->showTree(s.subject);
        s.frame();
    }
    const TreeGrid& grid = s.view()->grid();
    int people = 0;
    for (const TreeCell& cell : grid.cells) people += cell.person() ? 1 : 0;
    state.counters["cells_with_people"] = people;
    state.counters["subject"] = s.subject;
    state.counters["generations"] = grid.generations;
    state.counters["columns"] = grid.columns;
}
BENCHMARK(BM_TreeScreenOpenLargestIn32000)->Unit(benchmark::kMillisecond)->UseRealTime();

// One frame after each step of a scroll along the tree at `percent` (0:
// the whole tree fitted to the window).
void BM_TreeScreenFrameLargestIn32000(benchmark::State& state) {
    Screen& s = screen();
    s.tree->showTree(s.subject);
    TreeChartView* view = s.view();
    view->setZoom(state.range(0) > 0 ? state.range(0) / 100.0 : view->fittedZoom());
    QScrollBar* across = view->horizontalScrollBar();
    QScrollBar* down = view->verticalScrollBar();
    down->setValue(down->maximum() / 3);
    for (auto _ : state) {
        const int next = across->value() + across->pageStep() / 3;
        across->setValue(next > across->maximum() ? 0 : next);
        s.frame();
    }
    const TreeCellRange sight = view->cellsInSight();
    state.counters["zoom_percent"] = view->zoom() * 100;
    state.counters["columns_in_sight"] = sight.empty() ? 0 : sight.lastColumn - sight.firstColumn + 1;
    state.counters["sketched"] = view->sketching() ? 1 : 0;
}
BENCHMARK(BM_TreeScreenFrameLargestIn32000)->Arg(100)->Arg(50)->Arg(25)->Arg(10)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace gorvane::bench

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
