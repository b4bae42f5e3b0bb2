#include "mainwindow/wiring/program_commands.h"

#include "mainwindow/main_window.h"
#include "mainwindow/wiring/printer_setup_command.h"

namespace gorvane {

ProgramCommands::ProgramCommands(MainWindow& window) : tree_(window, printer_), import_(window) {
    installPrinterSetup(window, printer_);
}

}  // namespace gorvane
