#include "mainwindow/wiring/program_commands.h"

#include "mainwindow/charts/traditional/tree_refresh.h"
#include "mainwindow/main_window.h"
#include "mainwindow/wiring/printer_setup_command.h"

namespace gorvane {

ProgramCommands::ProgramCommands(MainWindow& window)
    : refresh_(window), tree_(window, printer_), compact_(window, printer_, refresh_),
      tags_(window, refresh_, compact_, tree_) {
    installPrinterSetup(window, printer_);
    installTreeRefresh(window, refresh_, tree_);
}

}  // namespace gorvane
