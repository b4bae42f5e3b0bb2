// Charts as pictures and the fan chart on the screen: the traditional tree
// of the largest branch of a generated 1,000-person file written as a PNG
// page for print (the long side of A4 at 300 DPI, 3,508 pixels, across) and
// at 96 DPI, and as an SVG (the file's size a counter), and one frame of the
// fan chart of 8 generations at fit and at 100 %. The tree's natural size at
// 300 DPI is a counter too: far beyond what a PNG in memory can hold.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "bench_support.h"
#include "charts/chart/chart.h"
#include "mainwindow/charts/contract_chart_view.h"
#include "platform/printing/chart_picture_file.h"
#include "files/options/entry_options.h"
#include "files/options/options_file.h"
#include "support/fake_fonts.h"
#include "support/recording_surface.h"

namespace gorvane::bench {
namespace {

constexpr int kPeople = 1000;

struct Family {
    Database db;
    Params params;
    int subject = 0;
    Family() {
        loadFamily(kPeople, db);
        test::FakeFonts fonts;
        EntryOptions entry;
        setProgramDefaults(params, fonts, entry);
        params[slot::kTreeGenerations].set(20.0);
        subject = largestTreeSubject(db);
    }
};

Family& family() {
    static Family f;
    return f;
}

// The person of the file with the most known ancestors in 8 generations.
int deepestAncestry(const Database& db) {
    int best = 1;
    int bestDepth = 0;
    for (int id = 1; id <= db.maxindividual; ++id) {
        int depth = 0;
        for (int p = id; p > 0 && depth < 8;) {
            const int f = db.person(p).parentfamily;
            if (f <= 0 || f > db.familyBound()) break;
            p = db.family(f).husband();
            ++depth;
        }
        if (depth > bestDepth) {
            bestDepth = depth;
            best = id;
        }
    }
    return best;
}

void writeTree(benchmark::State& state, const std::string& name, PictureSize size) {
    Family& f = family();
    ChartRequest request;
    request.kind = ChartKind::Tree;
    request.subject = f.subject;
    request.look = ChartLook::Modern;
    const std::string path = scratchPath(name);
    PictureResult result;
    for (auto _ : state) {
        result = writeChartPicture([&](DrawingSurface& s) { return makeChart(f.db, f.params, request, s); }, path,
                                   size);
        if (!result.written) state.SkipWithError(result.error.c_str());
    }
    state.counters["width_px"] = result.width;
    state.counters["height_px"] = result.height;
    if (result.written) state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path));
    RecordingSurface units;
    const std::unique_ptr<Chart> chart = makeChart(f.db, f.params, request, units);
    state.counters["inches_across"] = chart->width() / 12;
    state.counters["inches_down"] = chart->height() / 6;
}

void BM_TreePngPageAt300Dpi(benchmark::State& state) { writeTree(state, "tree-page.png", {3508, 0}); }
void BM_TreePng96Dpi(benchmark::State& state) { writeTree(state, "tree96.png", {}); }
void BM_TreeSvg(benchmark::State& state) { writeTree(state, "tree.svg", {}); }

void BM_FanFrame(benchmark::State& state) {
    Family& f = family();
    ContractChartView view;
    view.resize(1600, 1000);
    view.show();
    ChartRequest request;
    request.kind = ChartKind::Fan;
    request.subject = deepestAncestry(f.db);
    request.generations = 8;
    view.showChart(f.db, f.params, request);
    if (state.range(0) == 100) view.setZoom(1);
    QImage image(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        view.viewport()->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["zoom_percent"] = view.zoom() * 100;
}

BENCHMARK(BM_TreePngPageAt300Dpi)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TreePng96Dpi)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TreeSvg)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FanFrame)->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gorvane::bench

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
