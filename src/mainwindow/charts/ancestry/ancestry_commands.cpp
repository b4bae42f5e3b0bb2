/*
 * Installs the ancestry chart in the main window: the menu items, the icons, the panel buttons and
 * the pick routines. Display and print commands enter a pick mode and wait for a name. The pick
 * routines showChart and printChart then draw the chart. They fill tables_, which maps each label
 * position to the person drawn there. Label clicks, repaints after a resize or zoom, and the
 * bitmap all read tables_, and each new command clears it before the next pick. keepChartMemory
 * records the last chart shown and the last chart printed, so the icons' double clicks can repeat
 * them.
 */
#include "mainwindow/charts/ancestry/ancestry_commands.h"

#include <QAction>
#include <QKeySequence>
#include <QPushButton>

#include "charts/ancestry/ancestry_bitmap.h"
#include "charts/ancestry/ancestry_entry.h"
#include "charts/ancestry/ancestry_printout.h"
#include "charts/ancestry/ancestry_screen.h"
#include "interfaces/cancel_token.h"
#include "mainwindow/charts/ancestry/ancestry_picture.h"
#include "mainwindow/charts/cancel_print_button.h"
#include "mainwindow/list_views.h"
#include "mainwindow/main_window.h"
#include "platform/printing/print_job.h"
#include "settings/printer_setup.h"

namespace gorvane {

namespace {

// The prompts shown while a command waits for a click on a name.
constexpr const char* kShowPrompt = "Display of Ancestry Chart for ......(click on name)";
constexpr const char* kPrintPrompt = "Print of Ancestry Chart for ......(click on name)";

}  // namespace

AncestryCommands::AncestryCommands(MainWindow& window, PrinterChoice& printer)
    : QObject(&window), window_(window), printer_(printer) {
    picture_ = new AncestryPicture;
    window.addWorkWidget(picture_, true);
    // The label's position is turned into a person through tables_, and the click is reported as
    // if made on that name.
    connect(picture_, &AncestryPicture::labelClicked, this, [this](int position) {
        window_.nameClicked(NameClick{NameSource::AncestryLabel, -1, -1, std::string(), tables_.at(position)});
    });
    connect(picture_, &AncestryPicture::labelDoubleClicked, this, [this](int position) {
        window_.nameDoubleClicked(NameClick{NameSource::AncestryLabel, -1, -1, std::string(), tables_.at(position)});
    });
    // A resize or a zoom draws again from the tables the chart already has.
    connect(picture_, &AncestryPicture::resized, this, [this] { repaintPicture(); });

    closeChart_ = window.addPanelButton(QStringLiteral("Close Chart"),
                                        QStringLiteral("Hide ancestry chart and show background list"));
    closeChart_->setObjectName(QStringLiteral("closeAncestryButton"));
    printChart_ = window.addPanelButton(QStringLiteral("Print Chart"),
                                        QStringLiteral("Print ancestry chart on selected printer"));
    printChart_->setObjectName(QStringLiteral("printAncestryButton"));
    saveBitmap_ = window.addPanelButton(QStringLiteral("Save as Bitmap File"),
                                        QStringLiteral("Save displayed chart as a bitmap file (.bmp) on disk"));
    saveBitmap_->setObjectName(QStringLiteral("saveBitmapButton"));
    saveBitmap_->setToolTip(QStringLiteral("Save chart as a bitmap file (*.bmp) on disk"));
    // The chart's buttons stay hidden until the showPicture hook shows them with a drawn chart.
    for (QPushButton* button : {closeChart_, printChart_, saveBitmap_}) button->hide();
    connect(closeChart_, &QPushButton::clicked, this, [this] { window_.closeDisplay(); });
    connect(printChart_, &QPushButton::clicked, this, [this] { printChartButtonCommand(); });
    connect(saveBitmap_, &QPushButton::clicked, this, [this] { saveBitmap(); });
    cancelPrint_ = new CancelPrintButton(window);

    window.addSubmenu(MenuPlace::AncestryChart, QStringLiteral("Produce &ancestry chart"));
    display_ = window.addSubmenuItem(MenuPlace::AncestryChart, QStringLiteral("Display on &screen"),
                                     QKeySequence(Qt::CTRL | Qt::Key_A), [this] { displayCommand(); });
    print_ = window.addSubmenuItem(MenuPlace::AncestryChart, QStringLiteral("Send to &printer"), QKeySequence(),
                                   [this] { printCommand(); });

    ToolHandlers icon;
    icon.click = [this](Qt::MouseButton) { displayCommand(); };
    icon.doubleClick = [this] { redisplayLast(); };
    window.setToolHandlers(ToolIcon::AncestryChart, icon);

    ToolHandlers printIcon;
    printIcon.click = [this](Qt::MouseButton) { printChartButtonCommand(); };
    printIcon.doubleClick = [this] { reprintLast(); };
    printIcon.errorOpening = "Printing Cancelled ";
    window.setToolHandlers(ToolIcon::PrintAncestry, printIcon);

    // The pick routine for each mode receives the clicked person's id.
    window.registerPickRoutine(PickMode::ShowAncestry, [this](int id) { showChart(id); });
    window.registerPickRoutine(PickMode::PrintAncestry, [this](int id) { printChart(id); });
    // Closing a display hides the picture and its labels. While a new chart
    // waits for its name the picture stays hidden too, so that the lists
    // to click in are not covered.
    window.addDisplayCloser([this](PickMode) { hidePicture(); });
}

// The chart counts as shown exactly when its picture widget is visible.
bool AncestryCommands::chartShown() const { return !picture_->isHidden(); }

void AncestryCommands::hidePicture() {
    picture_->hide();
    picture_->hideLabels();
}

void AncestryCommands::displayCommand() {
    window_.startPickMode(PickMode::ShowAncestry, QString::fromUtf8(kShowPrompt));
    window_.closeDisplay();
    // Clearing the tables means a label left over from the old chart cannot map to its people.
    tables_.clear();
    // The prompt is set again after the display is closed.
    window_.setPrompt(QString::fromUtf8(kShowPrompt));
    window_.showBackgroundLists();
}

void AncestryCommands::printCommand() {
    AppState& state = window_.state();
    // With a chart on screen there is nothing to pick: its screen subject is printed straight
    // away, under the print pick mode.
    if (chartShown()) {
        window_.pressVisibleCancel();
        tables_.clear();
        state.currentperson = state.screensubject;
        state.pickmode = PickMode::PrintAncestry;
        const Individual& who = state.database.person(state.currentperson);
        window_.setPrompt(QString::fromStdString("Print of Ancestry Chart for ..." + ancestryName(who)));
        printChart(state.currentperson);
        return;
    }
    window_.startPickMode(PickMode::PrintAncestry, QString::fromUtf8(kPrintPrompt));
    window_.closeDisplay();
    tables_.clear();
    window_.setPrompt(QString::fromUtf8(kPrintPrompt));
    window_.showBackgroundLists();
}

void AncestryCommands::redisplayLast() {
    AppState& state = window_.state();
    // Does nothing while data commands are disabled, or before any chart has been shown (memory 0
    // or below).
    if (!window_.dataCommandsEnabled() || state.memories.lastancestryscreen <= 0) return;
    state.pickmode = PickMode::ShowAncestry;
    state.currentperson = state.memories.lastancestryscreen;
    showChart(state.currentperson);
}

void AncestryCommands::reprintLast() {
    AppState& state = window_.state();
    if (!window_.dataCommandsEnabled() || state.memories.lastancestryprint <= 0) return;
    state.pickmode = PickMode::PrintAncestry;
    state.currentperson = state.memories.lastancestryprint;
    printChart(state.currentperson);
}

void AncestryCommands::printChartButtonCommand() {
    if (!window_.dataCommandsEnabled()) return;
    // With the print action disabled, printer setup is offered first. The action is tested again
    // afterwards, so printing goes ahead only if the setup enabled it.
    if (!print_->isEnabled()) runPrinterSetup(printer_, &window_);
    if (print_->isEnabled()) printCommand();
}

void AncestryCommands::redraw() {
    // redisplayLast draws the last chart shown, which is the one on screen.
    if (chartShown()) redisplayLast();
}

void AncestryCommands::hideOtherDisplays() {
    // Close display in the chart's own mode hides every other chart and
    // its buttons and leaves the lists alone; the lists go too.
    AppState& state = window_.state();
    // closeDisplay runs under the chart's own mode, so it hides the other displays but not the
    // lists. The caller's mode is then restored, and the lists are hidden here instead.
    const PickMode pickmode = state.pickmode;
    state.pickmode = PickMode::ShowAncestry;
    window_.closeDisplay();
    state.pickmode = pickmode;
    window_.lists().hidePersonLists();
    window_.lists().setRootListVisible(false);
}

void AncestryCommands::showChart(int subject) {
    AppState& state = window_.state();
    // The picture fills its parent's area and returns to 100 % before drawing, because layout()
    // and the label places depend on that area.
    if (QWidget* area = picture_->parentWidget()) picture_->setGeometry(area->rect());
    picture_->resetZoom();
    picture_->hideLabels();
    PictureSurface& surface = picture_->surface();
    surface.beginDrawing();
    // The run shares tables_, so the label clicks and repaintPicture use what this chart fills in.
    // The callback ends the pick mode when the chart asks for it.
    AncestryScreenRun run{state.database, state.params, window_.prompter(), surface, tables_,
                          [&state] { state.pickmode = PickMode::None; },
                          AncestryScreenHooks{}, picture_->layout(), {}};
    run.hooks.hideOtherDisplays = [this] { hideOtherDisplays(); };
    run.hooks.showPicture = [this] {
        window_.showWorkWidget(picture_);
        picture_->setFocus();
        closeChart_->show();
        printChart_->show();
        saveBitmap_->show();
    };
    run.hooks.placeLabel = [this](const AncestryLabelPlace& place) { picture_->placeLabel(place); };
    run.hooks.fitPicture = [this](double width, double height) { picture_->fitPicture(width, height); };
    run.hooks.enableCloseDisplay = [this] { window_.setCloseDisplayEnabled(true); };
    // The area is taken before drawing; a change in it afterwards means the buttons shown while
    // drawing resized the view.
    const QSize area = picture_->maximumViewportSize();
    showAncestryChart(run, subject);
    // The memory is stored under lastancestryscreen, which redisplayLast reads.
    keepChartMemory(state, run.memory, state.memories.lastancestryscreen);
    surface.endDrawing();
    // Showing the chart's buttons can widen the window while the chart is
    // drawn: spread it over the area it has now.
    if (picture_->maximumViewportSize() != area) repaintPicture();
    picture_->update();
}

void AncestryCommands::repaintPicture() {
    // Nothing is drawn without a chart on screen, or while position 1 of the tables holds no
    // person.
    if (!chartShown() || tables_.at(1) < 1) return;
    const AppState& state = window_.state();
    picture_->hideLabels();
    PictureSurface& surface = picture_->surface();
    surface.beginDrawing();
    // Redraws from the tables already filled, without a new pick, at the picture's current layout
    // and zoom.
    drawAncestryPicture(
        state.database, state.params, tables_, surface, picture_->layout(),
        [this](double width, double height) { picture_->fitPicture(width, height); },
        [this](const AncestryLabelPlace& place) { picture_->placeLabel(place); });
    surface.endDrawing();
    picture_->update();
}

void AncestryCommands::printChart(int subject) {
    AppState& state = window_.state();
    PrintJob job(printer_, window_.prompter());
    // The token is polled during printing. Each poll first yields to the window system, so Cancel
    // Print can be pressed. A pick mode of None means Cancel Print has already discarded the job.
    // If the job reports it cannot go on, the document is aborted here. Either case answers true,
    // which stops the print.
    CancelToken cancel([&job, &state] {
        const bool goOn = job.yieldToWindowSystem();
        if (state.pickmode == PickMode::None) return true;  // Cancel Print has discarded the job
        if (!goOn) {
            job.abortDocument();
            return true;
        }
        return false;
    });
    AncestryPrintRun run{state.database, state.params, window_.prompter(), job, cancel, tables_,
                         [&state] { state.pickmode = PickMode::None; },
                         state.today(),
                         [this](bool on) { cancelPrint_->setVisible(on); }, {}, {}};
    // While the job is set, the window allows only Cancel Print. The job is cleared again after
    // printing, before the button is hidden.
    cancelPrint_->setJob(&job, &cancel);
    const PrintOutcome outcome = printAncestryChart(run, subject);
    keepChartMemory(state, run.memory, state.memories.lastancestryprint);
    cancelPrint_->setJob(nullptr);
    cancelPrint_->setVisible(false);
    if (outcome == PrintOutcome::Cancelled) {
        // A cancelled print takes the chart off the screen, so that the
        // lists Cancel Print shows again are not covered.
        hidePicture();
        for (QPushButton* button : {closeChart_, printChart_, saveBitmap_}) button->hide();
        window_.showBackgroundLists();
    }
}

void AncestryCommands::saveBitmap() {
    AppState& state = window_.state();
    // With no chart on screen there is nothing to save.
    if (!chartShown()) return;
    // The bitmap has a picture of its own: the chart on the screen stays as it is.
    PictureSurface bitmap(QSize(1, 1), picture_->surface().picture().logicalDpiX());
    const QSizeF page = printer_.layout.pageSize().size(QPageSize::Inch);
    bitmap.beginDrawing();
    AncestryBitmapRun run{state.database,
                          state.params,
                          window_.prompter(),
                          bitmap,
                          state.memories.lastancestryscreen,
                          picture_->areaWidth(),
                          picture_->areaHeight(),
                          [&bitmap, &page](double width, double height, BitmapFit fit) {
                              // Only a fit of ScaleToPage passes the printer's page size in
                              // inches. Any other fit passes no page.
                              fitPictureToDrawing(bitmap, QSizeF(width, height),
                                                  fit == BitmapFit::ScaleToPage ? &page : nullptr);
                          },
                          {},
                          [this](const std::string& line) { window_.setFileLine(QString::fromStdString(line)); }};
    saveAncestryBitmap(run);
    bitmap.endDrawing();
}

}  // namespace gorvane
