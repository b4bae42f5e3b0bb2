/*
 * Adds the Export item and runs it: it cancels any visible dialog, asks for the export choices,
 * and fills the request with the current year, the file's folder for media and today's date. It
 * then runs the export and reports where the copy went.
 */
#include "mainwindow/export/export_menu_command.h"

#include <QKeySequence>

#include "files/commands/export_command.h"
#include "files/dates/today.h"
#include "mainwindow/export/export_dialog.h"
#include "mainwindow/main_window.h"

namespace gorvane {

ExportMenuCommand::ExportMenuCommand(MainWindow& window) {
    window.addMenuItem(MenuPlace::ExportFile, QStringLiteral("Ex&port ..."), QKeySequence(),
                       [&window] { exportFileCommand(window); });
}

void exportFileCommand(MainWindow& window) {
    AppState& state = window.state();
    window.pressVisibleCancel();
    std::optional<ExportChoices> choices = askExportOptions(&window);
    if (!choices) return;
    ExportRequest request;
    request.share = choices->share;
    request.share.currentYear = currentYear();
    request.gedcom7 = choices->gedcom7;
    request.mediaFolder = state.folders.fileFolder;
    request.today = todayDate();
    SaveContext context{state.database, state.params, window.prompter(), state.dateorder, state.today()};
    const ExportResult result = runExport(context, request);
    // A cancelled or failed write shows no message here.
    if (!result.saved) return;
    window.prompter().message("The copy was written to " + result.path + ".\n" + result.summary, kExportCaption,
                              MessageIcon::Information);
}

}  // namespace gorvane
