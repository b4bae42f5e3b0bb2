// picture FILE ID --chart tree|compact|ancestry|fan OUT.png|OUT.svg
//         [--width PX | --dpi N] [--generations N] [--look modern|classic]
//         [--full-circle]
// writes the chart of ID as a picture, its kind following OUT's extension
// (an unknown one is refused before the file is read). A PNG is drawn at
// the resolution asked for (96 DPI unless said), or made PX pixels wide; an
// SVG holds every name as text. The look is the screen's as the options
// companion says unless --look says otherwise; the generations are the
// options' unless --generations says (the tree 3-20, the compact chart
// 1-20, the ancestry chart 3-7, the fan 4-8). Exit status 1 when nothing
// was written, 2 for a wrong command line.
#include <charconv>
#include <iostream>
#include <optional>

#include "charts/chart/chart.h"
#include "cli/cli_load.h"
#include "cli/command_table.h"
#include "cli/commands.h"
#include "cli/qt/cli_print_support.h"
#include "database/text.h"
#include "platform/printing/chart_picture_file.h"

namespace gorvane::cli {

namespace {

struct PictureArgs {
    std::string file;
    std::string id;
    std::string out;
    std::optional<ChartKind> chart;
    std::string chartName;
    PictureSize size;
    int generations = 0;
    std::optional<ChartLook> look;
    bool fullCircle = false;
};

std::optional<double> number(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}

std::optional<PictureArgs> parse(const Args& args) {
    PictureArgs out;
    std::vector<std::string> plain;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--chart" && hasValue) {
            out.chartName = args[++i];
            out.chart = chartKindNamed(out.chartName);
            if (!out.chart) return std::nullopt;
        } else if (a == "--width" && hasValue) {
            const std::optional<double> n = number(args[++i]);
            if (!n || *n != static_cast<int>(*n) || *n > 100000) return std::nullopt;
            out.size.widthPixels = static_cast<int>(*n);
        } else if (a == "--dpi" && hasValue) {
            const std::optional<double> n = number(args[++i]);
            if (!n || *n > 2400) return std::nullopt;
            out.size.dotsPerInch = *n;
        } else if (a == "--generations" && hasValue) {
            const std::optional<double> n = number(args[++i]);
            if (!n || *n != static_cast<int>(*n)) return std::nullopt;
            out.generations = static_cast<int>(*n);
        } else if (a == "--look" && hasValue) {
            const std::string& look = args[++i];
            if (look == "modern") {
                out.look = ChartLook::Modern;
            } else if (look == "classic") {
                out.look = ChartLook::Classic;
            } else {
                return std::nullopt;
            }
        } else if (a == "--full-circle") {
            out.fullCircle = true;
        } else if (a.starts_with("--")) {
            return std::nullopt;
        } else {
            plain.push_back(a);
        }
    }
    if (plain.size() != 3 || !out.chart) return std::nullopt;
    if (out.size.widthPixels > 0 && out.size.dotsPerInch > 0) return std::nullopt;
    out.file = plain[0];
    out.id = plain[1];
    out.out = plain[2];
    return out;
}

}  // namespace

int picture(const Args& args) {
    const std::optional<PictureArgs> a = parse(args);
    if (!a) return usageError({"picture"});
    if (a->generations > 0 && !generationsAllowed(*a->chart, a->generations)) {
        std::cerr << "gorvane-cli: a " << a->chartName << " chart cannot show " << a->generations
                  << " generations\n";
        return 2;
    }
    if (!pictureFormatOf(a->out)) {
        std::cerr << "gorvane-cli: " << unknownPictureTypeMessage(a->out) << '\n';
        return 2;
    }
    const std::unique_ptr<QApplication> app = ensureApplication();
    CliSession session;
    const int id = loadSubject(session, a->file, a->id);
    if (id == 0) return 1;
    ChartRequest request;
    request.kind = *a->chart;
    request.subject = id;
    request.look = a->look.value_or(screenLook(session.params));
    request.generations = a->generations;
    if (a->fullCircle) request.fullCircle = true;
    const std::string title = std::string(chartKindName(request.kind)) + " chart for " +
                              displayName(session.database.person(id));
    const PictureResult result = writeChartPicture(
        [&](DrawingSurface& measure) { return makeChart(session.database, session.params, request, measure); },
        a->out, a->size, title);
    if (!result.written) {
        std::cerr << "gorvane-cli: " << result.error << '\n';
        return 1;
    }
    std::cout << "wrote " << a->out << " (" << result.width << " x " << result.height << ")\n";
    return 0;
}

}  // namespace gorvane::cli
