/*
 * Wires the traditional family tree into the main window and runs it. The constructor creates the
 * chart view, the Close Tree and Print Tree buttons, the Cancel Print button, the submenu items,
 * the two icons' handlers, the pick routines and a display closer. showTree and printTree both
 * build a TreeRun over the shared AppState and hand it to runTraditionalTree. Hooks let the run
 * show the view, end the pick mode and toggle Cancel Print. The pick mode and the current person
 * in AppState tie the commands together, and the last subjects shown and printed are kept in
 * state.memories for the icons' double clicks.
 */
#include "mainwindow/charts/traditional/tree_commands.h"

#include <QAction>
#include <QKeySequence>
#include <QPushButton>

#include "charts/traditional/traditional_tree.h"
#include "database/text.h"
#include "mainwindow/main_window.h"
#include "mainwindow/charts/cancel_print_button.h"
#include "mainwindow/charts/traditional/tree_chart_view.h"
#include "platform/printing/print_job.h"
#include "settings/printer_setup.h"

namespace gorvane {

namespace {

// Each prompt is given both to startPickMode and to setPrompt.
constexpr const char* kShowPrompt = "Display Traditional Family Tree for ..... (click on name)  ";
constexpr const char* kPrintPrompt = "Print Traditional Family Tree for ..... (click on name)  ";

}  // namespace

TreeCommands::TreeCommands(MainWindow& window, PrinterChoice& printer)
    : QObject(&window), window_(window), printer_(printer) {
    grid_ = new TreeChartView;
    window.addWorkWidget(grid_);
    // Cell clicks go to the window as name clicks from the tree, with the cell's screen text.
    connect(grid_, &TreeChartView::cellClickedText, this, [this](int row, int column, const QString& text) {
        window_.nameClicked(NameClick{NameSource::TreeGrid, row, column, text.toStdString(), 0});
    });
    connect(grid_, &TreeChartView::cellDoubleClickedText, this, [this](int row, int column, const QString& text) {
        window_.nameDoubleClicked(NameClick{NameSource::TreeGrid, row, column, text.toStdString(), 0});
    });

    closeTree_ = window.addPanelButton(QStringLiteral("Close Tree"),
                                       QStringLiteral("Hide traditional family tree and show background list"), false);
    closeTree_->setObjectName(QStringLiteral("closeTreeButton"));
    printTree_ = window.addPanelButton(QStringLiteral("Print Tree"),
                                       QStringLiteral("Print traditional family tree on selected printer"));
    printTree_->setObjectName(QStringLiteral("printTreeButton"));
    // Both buttons stay hidden until the showTree hook brings up a tree.
    closeTree_->hide();
    printTree_->hide();
    connect(closeTree_, &QPushButton::clicked, this, [this] { closeTree(); });
    connect(printTree_, &QPushButton::clicked, this, [this] { printTreeButtonCommand(); });
    cancelPrint_ = new CancelPrintButton(window);

    window.addSubmenu(MenuPlace::TraditionalTree, QStringLiteral("Produce traditional family tree"));
    display_ = window.addSubmenuItem(MenuPlace::TraditionalTree, QStringLiteral("Display on &screen"),
                                     QKeySequence(Qt::CTRL | Qt::Key_F), [this] { displayCommand(); });
    print_ = window.addSubmenuItem(MenuPlace::TraditionalTree, QStringLiteral("Send to &printer"), QKeySequence(),
                                   [this] { printCommand(); });
    window.setActionId(display_, QStringLiteral("tree.display"));
    window.setActionId(print_, QStringLiteral("tree.print"));

    ToolHandlers icon;
    icon.click = [this](Qt::MouseButton) { treeIconClick(); };
    icon.doubleClick = [this] { redisplayLast(); };
    window.setToolHandlers(ToolIcon::TraditionalTree, icon);

    ToolHandlers printIcon;
    printIcon.click = [this](Qt::MouseButton) { printTreeButtonCommand(); };
    printIcon.doubleClick = [this] { reprintLast(); };
    printIcon.errorOpening = "Printing Cancelled ";
    window.setToolHandlers(ToolIcon::PrintTree, printIcon);

    window.registerPickRoutine(PickMode::ShowTree, [this](int id) { showTree(id); });
    window.registerPickRoutine(PickMode::PrintTree, [this](int id) { printTree(id); });
    // Close display leaves the tree up while a new tree waits for its name.
    window.addDisplayCloser([this](PickMode pickmode) {
        if (pickmode != PickMode::ShowTree) closeTree();
    });
}

// The tree counts as shown for as long as its view is not hidden; closeTree hides it.
bool TreeCommands::treeShown() const { return !grid_->isHidden(); }

void TreeCommands::displayCommand() {
    // The pick mode is started before closeDisplay, so the display is closed while already in
    // ShowTree.
    window_.startPickMode(PickMode::ShowTree, QString::fromUtf8(kShowPrompt));
    window_.closeDisplay();
    walk_.clearStack();
    window_.setPrompt(QString::fromUtf8(kShowPrompt));
    window_.showBackgroundLists();
}

void TreeCommands::printCommand() {
    AppState& state = window_.state();
    // With a tree on the screen, its subject is printed at once and no name is waited for.
    if (treeShown()) {
        window_.pressVisibleCancel();
        walk_.clearStack();
        const Individual& who = state.database.person(state.currentperson);
        // The prompt names the current person before that person is replaced by the screen
        // subject.
        window_.setPrompt(QString::fromStdString("Print Traditional Family Tree for ..." +
                                                 std::string(trimRight(who.forenames)) + " " +
                                                 std::string(trimRight(who.surname))));
        state.currentperson = state.screensubject;
        state.pickmode = PickMode::PrintTree;
        printTree(state.currentperson);
        return;
    }
    window_.startPickMode(PickMode::PrintTree, QString::fromUtf8(kPrintPrompt));
    window_.closeDisplay();
    walk_.clearStack();
    window_.setPrompt(QString::fromUtf8(kPrintPrompt));
    window_.showBackgroundLists();
}

void TreeCommands::treeIconClick() {
    window_.closeDisplay();
    displayCommand();
}

void TreeCommands::redisplayLast() {
    AppState& state = window_.state();
    // A memory of zero or less means that no tree has been shown yet, so nothing happens.
    if (state.memories.lastdescendantscreen <= 0) return;
    state.pickmode = PickMode::ShowTree;
    state.currentperson = state.memories.lastdescendantscreen;
    showTree(state.currentperson);
}

void TreeCommands::reprintLast() {
    AppState& state = window_.state();
    // Reprinting also needs the data commands to be enabled.
    if (!window_.dataCommandsEnabled() || state.memories.lastdescendantprint <= 0) return;
    state.pickmode = PickMode::PrintTree;
    state.currentperson = state.memories.lastdescendantprint;
    printTree(state.currentperson);
}

void TreeCommands::printTreeButtonCommand() {
    if (!window_.dataCommandsEnabled()) return;
    // A disabled print action first opens printer setup; the action is checked again, so printing
    // only goes ahead if setup enabled it.
    if (!print_->isEnabled()) runPrinterSetup(printer_, &window_);
    if (print_->isEnabled()) printCommand();
}

void TreeCommands::closeTree() {
    grid_->hide();
    grid_->lower();
    closeTree_->hide();
    printTree_->hide();
    const PickMode mode = window_.state().pickmode;
    // The background lists are left alone when the pick mode is ShowAncestry or ShowCompact.
    if (mode != PickMode::ShowAncestry && mode != PickMode::ShowCompact) window_.restoreBackgroundLists();
    window_.setCloseDisplayEnabled(false);
}

void TreeCommands::showTree(int subject) {
    AppState& state = window_.state();
    walk_.clearStack();
    // A screen run: it has no print job, no cancel token, an empty date and no screen generation
    // count.
    TreeRun run{state.database, state.params, window_.prompter(), walk_, ChartOutput::Screen, TreeHooks{}, nullptr, nullptr,
                std::string(), std::nullopt, {}};
    // The pick mode ends when the run finishes, whatever else it did.
    run.hooks.finished = [&state] { state.pickmode = PickMode::None; };
    run.hooks.showTree = [this, &state](const TreeGrid& grid, int shown) {
        // Shown first, so that the view knows its size when it scrolls to the subject.
        window_.showWorkWidget(grid_);
        grid_->showTree(state.database, state.params, grid, shown);
        grid_->setFocus();
        closeTree_->show();
        printTree_->show();
        window_.setCloseDisplayEnabled(true);
    };
    run.hooks.closeDisplay = [this] { window_.closeDisplay(); };
    run.hooks.enableCloseDisplay = [this] { window_.setCloseDisplayEnabled(true); };
    runTraditionalTree(run, subject);
    // The run's memory is kept against lastdescendantscreen, which redisplayLast reads.
    keepChartMemory(state, run.memory, state.memories.lastdescendantscreen);
}

void TreeCommands::printTree(int subject) {
    AppState& state = window_.state();
    walk_.clearStack();
    PrintJob job(printer_, window_.prompter());
    std::optional<int> shown;
    // The printout is given the screen tree's generation count only when a tree is shown.
    if (treeShown()) shown = grid_->generationsShown();
    // Cancel Print cancels the token (and ends the pick mode); the printout
    // notices at its next cell.
    CancelToken cancel([&state] { return state.pickmode == PickMode::None; });
    TreeRun run{state.database, state.params, window_.prompter(), walk_, ChartOutput::Printer, TreeHooks{}, &job, &cancel,
                state.today(), shown, {}};
    run.hooks.finished = [&state] { state.pickmode = PickMode::None; };
    run.hooks.closeDisplay = [this] { window_.closeDisplay(); };
    run.hooks.showCancelPrint = [this](bool on) { cancelPrint_->setVisible(on); };
    run.hooks.enableCloseDisplay = [this] { window_.setCloseDisplayEnabled(true); };
    // The job is let go however the run ends, so the window's commands come back.
    struct JobInProgress {
        CancelPrintButton* button;
        ~JobInProgress() {
            button->setJob(nullptr);
            button->setVisible(false);
        }
    } inProgress{cancelPrint_};
    // The button gets the job and its token before the run starts, so a press can cancel it
    // mid-print.
    cancelPrint_->setJob(&job, &cancel);
    runTraditionalTree(run, subject);
    // The run's memory is kept against lastdescendantprint, which reprintLast reads.
    keepChartMemory(state, run.memory, state.memories.lastdescendantprint);
}

}  // namespace gorvane
