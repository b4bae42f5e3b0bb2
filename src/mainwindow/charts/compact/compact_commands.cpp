/*
 * Puts the compact descendants chart into the main window: the constructor creates the chart list
 * and its panel buttons and registers menu items, icon handlers, pick routines, a display closer
 * and a refresh entry with the window. The display commands put the window into a pick mode; the
 * window then calls showChart() or printChart() with the person picked. Both build a `CompactRun`,
 * fill in hooks that change the window as the run goes, call runCompactChart() and record the
 * subject for a repeat. They share the window's `AppState` and `walk_`, whose stack is cleared
 * before each run. Whether "Print Chart" is hidden stands for whether a chart is on the screen.
 */
#include "mainwindow/charts/compact/compact_commands.h"

#include <QAction>
#include <QKeySequence>
#include <QPushButton>

#include "charts/compact/compact_chart.h"
#include "charts/output/chart_text_file.h"
#include "database/text.h"
#include "mainwindow/charts/cancel_print_button.h"
#include "mainwindow/charts/compact/compact_list_view.h"
#include "mainwindow/settings/display_refresh.h"
#include "mainwindow/list_views.h"
#include "mainwindow/main_window.h"
#include "platform/printing/print_job.h"
#include "settings/printer_setup.h"

namespace gorvane {

namespace {

constexpr const char* kShowPrompt = "Display of Compact Descendants Chart for ..... (click on name)  ";
constexpr const char* kPrintPrompt = "Print of Compact Descendants Chart for ..... (click on name)  ";

}  // namespace

CompactCommands::CompactCommands(MainWindow& window, PrinterChoice& printer, DisplayRefresh& refresh)
    : QObject(&window), window_(window), printer_(printer), refresh_(refresh) {
    list_ = new CompactListView;
    window.addWorkWidget(list_);
    // The row and text of the line clicked go to the window as a name click from the compact list.
    connect(list_, &CompactListView::lineClicked, this, [this](int row, const QString& text) {
        window_.nameClicked(NameClick{NameSource::CompactList, row, -1, text.toStdString(), 0});
    });
    connect(list_, &CompactListView::lineDoubleClicked, this, [this](int row, const QString& text) {
        window_.nameDoubleClicked(NameClick{NameSource::CompactList, row, -1, text.toStdString(), 0});
    });

    closeChart_ = window.addPanelButton(QStringLiteral("Close Chart"),
                                        QStringLiteral("Hide tree/chart display and show background list"));
    closeChart_->setObjectName(QStringLiteral("closeCompactChartButton"));
    printChart_ = window.addPanelButton(QStringLiteral("Print Chart"),
                                        QStringLiteral("Print compact descendants chart on selected printer"));
    printChart_->setObjectName(QStringLiteral("printCompactChartButton"));
    saveText_ = window.addPanelButton(QStringLiteral("Save as Text File"),
                                      QStringLiteral("Save displayed chart as a text file (.txt) on disk"));
    saveText_->setObjectName(QStringLiteral("saveChartTextButton"));
    // Hidden from the start, so chartShown() is false until a chart has been shown.
    hideChartButtons();
    connect(closeChart_, &QPushButton::clicked, this, [this] { window_.closeDisplay(); });
    connect(printChart_, &QPushButton::clicked, this, [this] { printChartButtonCommand(); });
    connect(saveText_, &QPushButton::clicked, this, [this] { saveTextCommand(); });
    // Made once and shown only by the print run's hook while a chart prints.
    cancelPrint_ = new CancelPrintButton(window);

    window.addSubmenu(MenuPlace::CompactChart, QStringLiteral("Produce compact &descendants chart"));
    display_ = window.addSubmenuItem(MenuPlace::CompactChart, QStringLiteral("Display on &screen"),
                                     QKeySequence(Qt::CTRL | Qt::Key_D), [this] { displayCommand(); });
    print_ = window.addSubmenuItem(MenuPlace::CompactChart, QStringLiteral("Send to &printer"), QKeySequence(),
                                   [this] { printCommand(); });

    ToolHandlers icon;
    icon.click = [this](Qt::MouseButton) { displayCommand(); };
    icon.doubleClick = [this] { redisplayLast(); };
    window.setToolHandlers(ToolIcon::CompactChart, icon);

    ToolHandlers printIcon;
    printIcon.click = [this](Qt::MouseButton) { printChartButtonCommand(); };
    printIcon.doubleClick = [this] { reprintLast(); };
    printIcon.errorOpening = "Printing Cancelled ";
    window.setToolHandlers(ToolIcon::PrintCompact, printIcon);

    // The window calls these with the ID of the person clicked while in the matching pick mode.
    window.registerPickRoutine(PickMode::ShowCompact, [this](int id) { showChart(id); });
    window.registerPickRoutine(PickMode::PrintCompact, [this](int id) { printChart(id); });
    window.setCompactPrintVisibleQuery([this] { return chartShown(); });
    // Close display empties the list. While a new chart waits for its name
    // the list would cover the names to click, so it is hidden in any case.
    window.addDisplayCloser([this](PickMode) {
        list_->clear();
        list_->hide();
    });

    // When the compact chart is on the screen, the refresh draws the last displayed subject again
    // in the show pick mode.
    refresh.add({DisplayKind::CompactChart, [this] { return chartShown(); },
                 [this] {
                     AppState& state = window_.state();
                     state.pickmode = PickMode::ShowCompact;
                     state.currentperson = state.memories.lastdescendantscreen;
                     showChart(state.currentperson);
                 }});
}

// isHidden() is true only for an explicit hide(), so the answer does not depend on whether the
// window itself is visible.
bool CompactCommands::chartShown() const { return !printChart_->isHidden(); }

void CompactCommands::hideChartButtons() {
    closeChart_->hide();
    printChart_->hide();
    saveText_->hide();
}

void CompactCommands::displayCommand() {
    window_.startPickMode(PickMode::ShowCompact, QString::fromUtf8(kShowPrompt));
    // Closing the display runs the closer registered above, which empties and hides the list so it
    // does not cover the names to click.
    window_.closeDisplay();
    walk_.clearStack();
    window_.setPrompt(QString::fromUtf8(kShowPrompt));
    window_.showBackgroundLists();
}

void CompactCommands::printCommand() {
    AppState& state = window_.state();
    // With a chart on the screen no name is awaited: the subject on the screen is printed at once.
    if (chartShown()) {
        window_.pressVisibleCancel();
        walk_.clearStack();
        const Individual& who = state.database.person(state.currentperson);
        window_.setPrompt(QString::fromStdString("Print of Compact Descendants Chart for ..." +
                                                 std::string(trimRight(who.forenames)) + " " +
                                                 std::string(trimRight(who.surname))));
        state.currentperson = state.screensubject;
        state.pickmode = PickMode::PrintCompact;
        printChart(state.currentperson);
        return;
    }
    window_.startPickMode(PickMode::PrintCompact, QString::fromUtf8(kPrintPrompt));
    window_.closeDisplay();
    walk_.clearStack();
    window_.setPrompt(QString::fromUtf8(kPrintPrompt));
    window_.showBackgroundLists();
}

void CompactCommands::redisplayLast() {
    AppState& state = window_.state();
    // Nothing happens while data commands are off or when no subject was remembered (0 or below).
    if (!window_.dataCommandsEnabled() || state.memories.lastdescendantscreen <= 0) return;
    state.pickmode = PickMode::ShowCompact;
    state.currentperson = state.memories.lastdescendantscreen;
    showChart(state.currentperson);
}

void CompactCommands::reprintLast() {
    AppState& state = window_.state();
    if (!window_.dataCommandsEnabled() || state.memories.lastdescendantprint <= 0) return;
    state.pickmode = PickMode::PrintCompact;
    state.currentperson = state.memories.lastdescendantprint;
    printChart(state.currentperson);
}

void CompactCommands::printChartButtonCommand() {
    if (!window_.dataCommandsEnabled()) return;
    // A disabled print action leads to printer setup first; if it is still disabled afterwards,
    // nothing is printed.
    if (!print_->isEnabled()) runPrinterSetup(printer_, &window_);
    if (print_->isEnabled()) printCommand();
}

void CompactCommands::saveTextCommand() {
    AppState& state = window_.state();
    // The text saved is the lines as the list holds them; the callback shows the file's line in
    // the window.
    ChartTextSave save{state.database, window_.prompter(), state.currentperson, list_->lines(), state.today(),
                       [this](const std::string& text) { window_.setFileLine(QString::fromStdString(text)); }};
    saveChartAsText(save);
}

void CompactCommands::showChart(int subject) {
    AppState& state = window_.state();
    walk_.clearStack();
    CompactRun run{state.database, state.params, window_.prompter(), walk_, ChartOutput::Screen, CompactHooks{}, nullptr, nullptr, std::string(), std::nullopt, {}};
    // Whatever way the run ends, the finished hook leaves the window out of pick mode.
    run.hooks.finished = [&state] { state.pickmode = PickMode::None; };
    // Before the lines come, the person and root lists, the chart buttons and the refresh button
    // are hidden and the list is emptied and set to the chart font at 100 %.
    run.hooks.prepareList = [this, &state] {
        window_.lists().hidePersonLists();
        window_.lists().setRootListVisible(false);
        hideChartButtons();
        refresh_.button()->hide();
        list_->clearWithFont(state.params.text(slot::kChartFont));
        window_.showWorkWidget(list_);
    };
    // Showing "Print Chart" here is what makes chartShown() true.
    run.hooks.showLines = [this](const std::vector<std::string>& lines) {
        list_->setLines(lines);
        list_->setFocus();
        closeChart_->show();
        printChart_->show();
        saveText_->show();
        window_.setCloseDisplayEnabled(true);
    };
    run.hooks.enableCloseDisplay = [this] { window_.setCloseDisplayEnabled(true); };
    runCompactChart(run, subject);
    // The screen slot is the one redisplayLast() and the refresh read.
    keepChartMemory(state, run.memory, state.memories.lastdescendantscreen);
}

void CompactCommands::printChart(int subject) {
    AppState& state = window_.state();
    walk_.clearStack();
    PrintJob job(printer_, window_.prompter());
    // Each poll lets the window system run; if that fails while a pick mode is still on, the
    // document is aborted. The run is cancelled once the pick mode is None, which the finished
    // hook also sets.
    CancelToken cancel([&job, &state] {
        if (!job.yieldToWindowSystem() && state.pickmode != PickMode::None) {
            // The window is closing: the job cannot go on.
            job.abortDocument();
            state.pickmode = PickMode::None;
        }
        return state.pickmode == PickMode::None;
    });
    CompactRun run{state.database, state.params, window_.prompter(), walk_, ChartOutput::Printer, CompactHooks{}, nullptr, nullptr, std::string(), std::nullopt, {}};
    run.hooks.finished = [&state] { state.pickmode = PickMode::None; };
    run.printer = &job;
    run.cancel = &cancel;
    run.today = state.today();
    // With a chart on the screen the run is given the number of lines shown.
    if (chartShown()) run.shownLines = list_->count();
    run.hooks.showCancelPrint = [this](bool on) { cancelPrint_->setVisible(on); };
    run.hooks.enableCloseDisplay = [this] { window_.setCloseDisplayEnabled(true); };
    // `job` and `cancel` are locals, so the button holds them only during the run and is cleared
    // before they go out of scope.
    cancelPrint_->setJob(&job, &cancel);
    runCompactChart(run, subject);
    keepChartMemory(state, run.memory, state.memories.lastdescendantprint);
    cancelPrint_->setJob(nullptr);
    cancelPrint_->setVisible(false);
}

}  // namespace gorvane
