/*
 * Adds the "Print index list" menu item and the index-list icon, and prints either the index list
 * or one person's details page. Each print builds a PrintJob on the chosen printer and keeps the
 * window in its print-running state through a PrintRunningScope for as long as the run lasts.
 */
#include "mainwindow/listings/listing_commands.h"

#include <QAction>
#include <QKeySequence>

#include "listings/details/details_printout.h"
#include "listings/index/index_printout.h"
#include "mainwindow/list_views.h"
#include "mainwindow/main_window.h"
#include "platform/printing/print_job.h"
#include "settings/printer_setup.h"

namespace gorvane {

ListingCommands::ListingCommands(MainWindow& window, PrinterChoice& printer)
    : QObject(&window), window_(window), printer_(printer) {
    index_ = window.addMenuItem(MenuPlace::PrintIndexList, QStringLiteral("Print index &list"), QKeySequence(),
                                [this] { printIndex(); });
    ToolHandlers icon;
    icon.click = [this](Qt::MouseButton) { indexIcon(); };
    // When the icon's command throws, this text opens the error message in the prompt line.
    icon.errorOpening = "Printing Cancelled ";
    window.setToolHandlers(ToolIcon::IndexList, icon);
}

void ListingCommands::printIndex() {
    window_.pressVisibleCancel();
    AppState& state = window_.state();
    PrintJob job(printer_, window_.prompter());
    CancelToken never;
    ListingPrint print{state.database, state.params, window_.prompter(), job, never, state.today()};
    const PrintRunningScope running(window_);
    // Entries are printed in the order of the alphabetic list's lines.
    runIndexPrint(print, window_.lists().lines(NameSource::AlphaList));
}

void ListingCommands::indexIcon() {
    if (!window_.dataCommandsEnabled()) return;
    // The icon stays disabled while the command runs, whatever way it ends.
    struct Disabled {
        QWidget* icon;
        explicit Disabled(QWidget* w) : icon(w) { if (icon) icon->setEnabled(false); }
        ~Disabled() { if (icon) icon->setEnabled(true); }
    } disabled(window_.toolButton(ToolIcon::IndexList));
    // As with the address button, the item is checked again after setup, so printing follows only
    // when setup has enabled it.
    if (!index_->isEnabled()) runPrinterSetup(printer_, &window_);
    if (index_->isEnabled()) printIndex();
}

void ListingCommands::printDetails(int id) {
    AppState& state = window_.state();
    PrintJob job(printer_, window_.prompter());
    // Unlike the index print, this one is given no cancel token.
    DetailsPrint print{state.database, state.params, window_.prompter(), job, state.today()};
    const PrintRunningScope running(window_);
    runDetailsPrint(print, id);
}

}  // namespace gorvane
