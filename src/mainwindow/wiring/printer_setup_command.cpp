/*
 * Gives printer setup one routine, reached from both the Settings menu item and the printer
 * toolbar icon.
 */
#include "mainwindow/wiring/printer_setup_command.h"

#include <QKeySequence>

#include "mainwindow/main_window.h"
#include "settings/printer_setup.h"

namespace gorvane {

void installPrinterSetup(MainWindow& window, PrinterChoice& choice, std::function<void()> printerChanged) {
    auto command = [&window, &choice, printerChanged] {
        // The hook runs only when runPrinterSetup returns true and a non-empty hook was given;
        // window and choice are held by reference, so both must outlive the command.
        if (runPrinterSetup(choice, &window) && printerChanged) printerChanged();
    };
    window.addMenuItem(MenuPlace::PrinterSetup, QStringLiteral("Printer Set&up ... "),
                       QKeySequence(Qt::CTRL | Qt::Key_U), command);
    ToolHandlers handlers;
    // The icon ignores the mouse button and runs the same command as the menu item.
    handlers.click = [command](Qt::MouseButton) { command(); };
    window.setToolHandlers(ToolIcon::Printer, handlers);
}

}  // namespace gorvane
