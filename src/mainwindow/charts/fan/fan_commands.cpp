/*
 * Builds the fan chart's view, panel buttons, submenu and pick routines in the main window and
 * wires them to the commands below. The display and print commands start a pick mode and show the
 * background lists. The window then calls showChart or printChart with the picked person's id.
 * showChart shows the view and its two buttons and records the subject on screen. redraw lays the
 * shown chart out again in the current screen look, and the registered display closer hides and
 * empties the view.
 */
#include "mainwindow/charts/fan/fan_commands.h"

#include <QAction>
#include <QKeySequence>
#include <QPushButton>

#include "charts/chart/chart.h"
#include "mainwindow/charts/contract_chart_view.h"
#include "mainwindow/list_views.h"
#include "mainwindow/main_window.h"
#include "platform/printing/chart_page_print.h"
#include "platform/printing/print_job.h"
#include "mainwindow/window_texts.h"

namespace gorvane {

namespace {

constexpr const char* kShowPrompt = "Display of Fan Chart for ......(click on name)";
constexpr const char* kPrintPrompt = "Print of Fan Chart for ......(click on name)";

}  // namespace

FanCommands::FanCommands(MainWindow& window, PrinterChoice& printer)
    : QObject(&window), window_(window), printer_(printer) {
    view_ = new ContractChartView;
    view_->setObjectName(QStringLiteral("fanChart"));
    window.addWorkWidget(view_, true);
    // Clicks in the fan are passed on as ancestry-label name clicks that carry only the person's
    // id; the row and column are -1 and the text is empty.
    connect(view_, &ContractChartView::personClicked, this, [this](int id) {
        window_.nameClicked(NameClick{NameSource::AncestryLabel, -1, -1, std::string(), id});
    });
    connect(view_, &ContractChartView::personDoubleClicked, this, [this](int id) {
        window_.nameDoubleClicked(NameClick{NameSource::AncestryLabel, -1, -1, std::string(), id});
    });

    closeChart_ = window.addPanelButton(QStringLiteral("Close Chart"),
                                        QStringLiteral("Hide fan chart and show background list"));
    closeChart_->setObjectName(QStringLiteral("closeFanButton"));
    printChart_ = window.addPanelButton(QStringLiteral("Print Chart"),
                                        QStringLiteral("Print fan chart on selected printer"));
    printChart_->setObjectName(QStringLiteral("printFanButton"));
    // Both buttons stay hidden until showChart draws a chart.
    for (QPushButton* button : {closeChart_, printChart_}) button->hide();
    connect(closeChart_, &QPushButton::clicked, this, [this] { window_.closeDisplay(); });
    connect(printChart_, &QPushButton::clicked, this, [this] { printCommand(); });

    window.addSubmenu(MenuPlace::FanChart, QStringLiteral("Produce &fan chart"));
    display_ = window.addSubmenuItem(MenuPlace::FanChart, QStringLiteral("Display on &screen"), QKeySequence(),
                                     [this] { displayCommand(); });
    window.setActionId(display_, QStringLiteral("fanDisplay"));
    print_ = window.addSubmenuItem(MenuPlace::FanChart, QStringLiteral("Send to &printer"), QKeySequence(),
                                   [this] { printCommand(); });
    window.setActionId(print_, QStringLiteral("fanPrint"));

    window.registerPickRoutine(PickMode::ShowFan, [this](int id) { showChart(id); });
    window.registerPickRoutine(PickMode::PrintFan, [this](int id) { printChart(id); });
    // The pick mode passed in is ignored, so the view is hidden and cleared on every close of the
    // display.
    window.addDisplayCloser([this](PickMode) {
        view_->hide();
        view_->clearChart();
    });
}

// True only while the view is visible and holds a chart; after the display closer has run, the
// chart is cleared and this gives false.
bool FanCommands::chartShown() const { return !view_->isHidden() && view_->chart(); }

void FanCommands::displayCommand() {
    window_.startPickMode(PickMode::ShowFan, QString::fromUtf8(kShowPrompt));
    // closeDisplay runs the display closers, this file's among them, so any fan already shown is
    // hidden and cleared before the prompt is set.
    window_.closeDisplay();
    window_.setPrompt(QString::fromUtf8(kShowPrompt));
    window_.showBackgroundLists();
}

void FanCommands::printCommand() {
    // With a fan on screen, the print command prints that fan's subject at once; otherwise the
    // user picks a person, as for display.
    if (chartShown()) {
        window_.pressVisibleCancel();
        printChart(view_->request().subject);
        return;
    }
    window_.startPickMode(PickMode::PrintFan, QString::fromUtf8(kPrintPrompt));
    window_.closeDisplay();
    window_.setPrompt(QString::fromUtf8(kPrintPrompt));
    window_.showBackgroundLists();
}

void FanCommands::showChart(int subject) {
    AppState& state = window_.state();
    // The pick mode is ShowFan only while the display closes, and None again before the chart is
    // drawn.
    state.pickmode = PickMode::ShowFan;
    window_.closeDisplay();
    window_.lists().hidePersonLists();
    window_.lists().setRootListVisible(false);
    state.pickmode = PickMode::None;
    ChartRequest request;
    request.kind = ChartKind::Fan;
    request.subject = subject;
    // On screen the chart uses screenLook; printChart builds the same kind and subject with
    // printedLook.
    request.look = screenLook(state.params);
    window_.showWorkWidget(view_);
    view_->showChart(state.database, state.params, request);
    view_->setFocus();
    closeChart_->show();
    printChart_->show();
    window_.setCloseDisplayEnabled(true);
    state.screensubject = subject;
    window_.setPrompt(QString::fromStdString("Fan chart for ... " + displayName(state.database.person(subject)) +
                                             ".  Click on a name, or select from menu/toolbar"));
}

void FanCommands::redraw() {
    if (!chartShown()) return;
    // Keeps the shown request's kind and subject and replaces only the look, so changed options
    // take effect without a new pick.
    ChartRequest request = view_->request();
    request.look = screenLook(window_.state().params);
    view_->showChart(window_.state().database, window_.state().params, request);
}

void FanCommands::printChart(int subject) {
    AppState& state = window_.state();
    state.pickmode = PickMode::None;
    ChartRequest request;
    request.kind = ChartKind::Fan;
    request.subject = subject;
    request.look = printedLook(state.params);
    const std::string name = displayName(state.database.person(subject));
    // The prompter is busy for the whole print. The chart is built inside printChartOnPage through
    // the lambda, which receives the surface used to measure it.
    PrintJob job(printer_, window_.prompter());
    window_.prompter().busy(true);
    const ChartPagePrint printed = printChartOnPage(
        job, [&](DrawingSurface& measure) { return makeChart(state.database, state.params, request, measure); },
        state.params, "Fan Chart for " + name,
        "File " + state.database.currentfile + " updated on " + state.database.filedate, state.today());
    window_.prompter().busy(false);
    // Any result other than Printed is reported as "Printing Cancelled".
    window_.setPrompt(QString::fromStdString(printed == ChartPagePrint::Printed ? std::string("Printing complete ....")
                                                                                 : std::string("Printing Cancelled ")) +
                      QString::fromUtf8(texts::kErrorClosing));
}

}  // namespace gorvane
