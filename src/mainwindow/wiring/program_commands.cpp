#include "mainwindow/wiring/program_commands.h"

#include "mainwindow/main_window.h"
#include "mainwindow/wiring/printer_setup_command.h"
#include "mainwindow/wiring/tree_refresh.h"

namespace gorvane {

ProgramCommands::ProgramCommands(MainWindow& window)
    : tree_(window, printer_),
      refresh_(window),
      settings_(window, printer_, refresh_),
      listings_(window, printer_),
      addresses_(window, printer_, refresh_),
      ancestry_(window, printer_),
      entry_(window) {
    // The individual form's "&Print" prints the details page.
    entry_.setDetailsPrintout([this](int id) { listings_.printDetails(id); });
    installPrinterSetup(window, printer_);
    registerTreeRefresh(window, tree_, refresh_);
}

}  // namespace gorvane
