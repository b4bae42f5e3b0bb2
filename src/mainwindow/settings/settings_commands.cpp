/*
 * Wires the page setup and tree definition commands to menu items with Ctrl shortcuts and to their
 * toolbar icons. Each command builds a measuring surface under a wait cursor: the printer job by
 * default, or whatever the surface hook makes. It runs its dialog over the window's shared option
 * parameters on that surface. After acceptance it asks DisplayRefresh whether to offer its button.
 * The runner hook replaces the modal exec so the commands can run without a user.
 */
#include "mainwindow/settings/settings_commands.h"

#include <QApplication>
#include <QKeySequence>

#include "database/text.h"
#include "mainwindow/main_window.h"
#include "mainwindow/settings/display_refresh.h"
#include "platform/printing/print_job.h"
#include "platform/qt_font_service.h"
#include "settings/page_setup_dialog.h"
#include "settings/tree_options_dialog.h"

namespace gorvane {

SettingsCommands::SettingsCommands(MainWindow& window, PrinterChoice& printer, DisplayRefresh& refresh)
    : QObject(&window), window_(window), printer_(printer), refresh_(refresh) {
    window.addMenuItem(MenuPlace::PageSetup, QStringLiteral("&Page Setup ..."), QKeySequence(Qt::CTRL | Qt::Key_P),
                       [this] { pageSetup(); });
    window.addMenuItem(MenuPlace::TreeDefinition, QStringLiteral("&Tree Definition ..."),
                       QKeySequence(Qt::CTRL | Qt::Key_T), [this] { treeDefinition(); });
    ToolHandlers page;
    page.click = [this](Qt::MouseButton) { pageSetup(); };
    window.setToolHandlers(ToolIcon::PageSetup, page);
    ToolHandlers tree;
    tree.click = [this](Qt::MouseButton) { treeDefinition(); };
    window.setToolHandlers(ToolIcon::TreeOptions, tree);
}

// The returned surface belongs to the caller and lives only as long as one dialog.
std::unique_ptr<DrawingSurface> SettingsCommands::measuringSurface() {
    if (surface_) return surface_();
    return std::make_unique<PrintJob>(printer_, window_.prompter());
}

// Without a runner the dialog runs modally through exec. A runner's result is compared with
// QDialog::Accepted exactly as exec's would be.
int SettingsCommands::run(QDialog& dialog) { return runner_ ? runner_(dialog) : dialog.exec(); }

void SettingsCommands::pageSetup() {
    AppState& state = window_.state();
    // The cursor is restored before the dialog runs, so the wait cursor covers only building the
    // surface and the dialog.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::unique_ptr<DrawingSurface> printer = measuringSurface();
    PageSetupDialog dialog(state.params, window_.fonts(), window_.prompter(), *printer, QtFontService::fontNames(),
                           &window_);
    QApplication::restoreOverrideCursor();
    // Cancel changes nothing. After OK only a font change offers a refresh, but the prompt is
    // reset after any accepted setup.
    if (run(dialog) != QDialog::Accepted) return;
    if (dialog.fontChanged()) refresh_.offerAfterFontChange();
    window_.setPrompt(QStringLiteral("Please click on a name or choose from the menu or toolbar"));
}

void SettingsCommands::treeDefinition() {
    AppState& state = window_.state();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::unique_ptr<DrawingSurface> printer = measuringSurface();
    const std::string font = state.params.chartFont();
    // A chart font that is blank after trimming leaves the surface's own font in place. Otherwise
    // the trimmed name is set before the dialog measures anything with it.
    if (!trim(font).empty()) printer->setFontName(trim(font));
    TreeOptionsDialog dialog(state.params, window_.prompter(), *printer, &window_);
    QApplication::restoreOverrideCursor();
    if (run(dialog) != QDialog::Accepted) return;
    refresh_.offerAfterTreeOptions(dialog.refreshFlags());
}

}  // namespace gorvane
