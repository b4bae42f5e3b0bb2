// The one place where the program's commands are plugged into the main
// window: menus, toolbar icons, pop-up items and pick routines. Each chart,
// form or listing lives in its own folder with its own command object; adding
// one means adding its member here and constructing it in the .cpp.
#pragma once

#include "mainwindow/charts/traditional/tree_commands.h"
#include "mainwindow/import/import_menu_command.h"
#include "platform/printing/printer_choice.h"

namespace gorvane {

class MainWindow;

class ProgramCommands {
public:
    explicit ProgramCommands(MainWindow& window);

    PrinterChoice& printer() { return printer_; }

private:
    PrinterChoice printer_;
    TreeCommands tree_;
    ImportMenuCommand import_;
};

}  // namespace gorvane
