/*
 * Adds the File menu command that writes the chart on screen to a PNG or SVG file. chartOnScreen
 * rebuilds a chart request from whichever command object reports a shown chart. run asks for a
 * file name until an acceptable one is given, and asks for a resolution when the file is a PNG. It
 * then draws the chart through writeChartPicture and reports the outcome on the prompt line.
 */
#include "mainwindow/charts/picture_export_command.h"

#include <QAction>
#include <QKeySequence>
#include <QFileInfo>
#include <algorithm>

#include "mainwindow/charts/ancestry/ancestry_commands.h"
#include "mainwindow/charts/compact/compact_commands.h"
#include "mainwindow/charts/contract_chart_view.h"
#include "mainwindow/charts/fan/fan_commands.h"
#include "mainwindow/charts/traditional/tree_commands.h"
#include "mainwindow/main_window.h"
#include "platform/printing/chart_picture_file.h"
#include "mainwindow/window_texts.h"

namespace gorvane {

namespace {

// Used only when the print option is chosen; otherwise PictureSize keeps its own default.
constexpr double kPrintDotsPerInch = 300;

}  // namespace

PictureExportCommand::PictureExportCommand(MainWindow& window, TreeCommands& tree, CompactCommands& compact,
                                           AncestryCommands& ancestry, FanCommands& fan)
    : QObject(&window), window_(window), tree_(tree), compact_(compact), ancestry_(ancestry), fan_(fan) {
    QAction* action = window.addMenuItem(MenuPlace::ExportChartPicture, QStringLiteral("Export chart as pic&ture ..."),
                                         QKeySequence(), [this] { run(); });
    window.setActionId(action, QStringLiteral("exportPicture"));
}

std::optional<ChartRequest> PictureExportCommand::chartOnScreen() const {
    const AppState& state = window_.state();
    ChartRequest request;
    request.look = screenLook(state.params);
    // The fan view keeps its own request, so that request is copied whole with only the look
    // replaced. It is checked first and returns before the subject test below.
    if (fan_.chartShown()) {
        request = fan_.view()->request();
        request.look = screenLook(state.params);
        return request;
    }
    // The other charts are rebuilt from subjects remembered in state; the tree and the compact
    // chart share the last descendant subject.
    if (tree_.treeShown()) {
        request.kind = ChartKind::Tree;
        request.subject = state.memories.lastdescendantscreen;
    } else if (compact_.chartShown()) {
        request.kind = ChartKind::Compact;
        request.subject = state.memories.lastdescendantscreen;
    } else if (ancestry_.chartShown()) {
        request.kind = ChartKind::Ancestry;
        request.subject = state.memories.lastancestryscreen;
        // The screen's ancestry chart shows five generations at most.
        request.generations = std::min(5, static_cast<int>(state.params.num(slot::kAncestryGenerations)));
    } else {
        return std::nullopt;
    }
    // A remembered subject of zero or less counts as no chart shown.
    if (request.subject <= 0) return std::nullopt;
    return request;
}

void PictureExportCommand::run() {
    Prompter& prompter = window_.prompter();
    const std::optional<ChartRequest> request = chartOnScreen();
    if (!request) {
        prompter.message("Show a chart on the screen first, then export it as a picture", "No chart to export",
                         MessageIcon::Exclamation);
        return;
    }
    AppState& state = window_.state();
    const std::string name = displayName(state.database.person(request->subject));
    std::string path;
    // Repeats until a usable name is chosen or the dialog is cancelled; an unknown extension or a
    // refused overwrite asks again.
    for (;;) {
        const std::optional<std::string> chosen = prompter.saveFileName(
            {"Export chart as picture", "PNG picture (*.png);;SVG picture (*.svg)", name + ".png"});
        if (!chosen) {
            window_.setPrompt(QStringLiteral("Saving Cancelled ") + QString::fromUtf8(texts::kErrorClosing));
            return;
        }
        path = *chosen;
        // A name without an extension gets ".png", so "Smith" becomes "Smith.png" before the
        // format and existence checks.
        if (QFileInfo(QString::fromStdString(path)).suffix().isEmpty()) path += ".png";
        if (!pictureFormatOf(path)) {
            prompter.message(unknownPictureTypeMessage(path), "Picture not saved", MessageIcon::Exclamation);
            continue;
        }
        // The overwrite question defaults to No, and only an explicit Yes keeps this name.
        if (QFileInfo::exists(QString::fromStdString(path)) &&
            prompter.messageWithDefault("File already exists, O.K. to overwrite? ", "Overwrite warning",
                                        MessageIcon::Question, MessageButtons::YesNo,
                                        MessageAnswer::No) != MessageAnswer::Yes) {
            continue;
        }
        break;
    }
    PictureSize size;
    // An SVG file skips the resolution question.
    if (pictureFormatOf(path) != PictureFormat::Svg) {
        const int chosen = prompter.choice({"Picture resolution",
                                            {"How sharp should the picture be?"},
                                            {"For the screen (96 dots per inch)", "For print (300 dots per inch)"},
                                            {},
                                            0});
        // Answer 0, the screen option, or any other answer keeps the default size.
        if (chosen == 1) size.dotsPerInch = kPrintDotsPerInch;
    }
    prompter.busy(true);
    // The chart is built on the measuring surface that writeChartPicture supplies, and titled with
    // the kind's name, " chart for " and the person's name.
    const PictureResult result = writeChartPicture(
        [&](DrawingSurface& measure) { return makeChart(state.database, state.params, *request, measure); }, path,
        size, std::string(chartKindName(request->kind)) + " chart for " + name);
    prompter.busy(false);
    // A failure is reported both on the prompt line and in a message box, each with the writer's
    // error text.
    if (!result.written) {
        window_.setPrompt(QString::fromStdString("Saving Cancelled " + result.error) + QString::fromUtf8(texts::kErrorClosing));
        prompter.message("Saving Cancelled ... " + result.error + " ...  Your chart has NOT been saved to disk",
                         "Saving was unsuccessful", MessageIcon::Exclamation);
        return;
    }
    window_.setPrompt(QStringLiteral("Saving of picture file complete") + QString::fromUtf8(texts::kErrorClosing));
}

}  // namespace gorvane
