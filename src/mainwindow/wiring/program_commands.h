// The one place where the program's commands are plugged into the main
// window: menus, toolbar icons, pop-up items and pick routines. Each chart,
// form or listing lives in its own folder with its own command object; adding
// one means adding its member here and constructing it in the .cpp.
#pragma once

#include "mainwindow/charts/compact/compact_commands.h"
#include "mainwindow/charts/display_refresh.h"
#include "mainwindow/charts/tags/tag_commands.h"
#include "mainwindow/charts/traditional/tree_commands.h"
#include "platform/printing/printer_choice.h"

namespace gorvane {

class MainWindow;

class ProgramCommands {
public:
    explicit ProgramCommands(MainWindow& window);

    PrinterChoice& printer() { return printer_; }
    // Refreshes the chart or list on screen (the settings dialogs call it).
    DisplayRefresh& refresh() { return refresh_; }

private:
    PrinterChoice printer_;
    DisplayRefresh refresh_;
    TreeCommands tree_;
    CompactCommands compact_;
    TagCommands tags_;
};

}  // namespace gorvane
