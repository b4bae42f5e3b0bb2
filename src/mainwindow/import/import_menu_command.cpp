/*
 * Adds the import item to the File menu with no shortcut. The lambda holds the window by
 * reference, so the window must outlive the menu item.
 */
#include "mainwindow/import/import_menu_command.h"

#include <QKeySequence>

#include "mainwindow/file_commands.h"
#include "mainwindow/main_window.h"

namespace gorvane {

ImportMenuCommand::ImportMenuCommand(MainWindow& window) {
    window.addMenuItem(MenuPlace::ImportFile, QStringLiteral("&Import GEDCOM from another program ..."),
                       QKeySequence(), [&window] { importFileCommand(window); });
}

}  // namespace gorvane
