// Installs the main window's own commands through its public API: the
// file commands, the list commands, close display, the settings reset,
// and the QuickTutor and Help menus with the toolbar help icon.
#pragma once

namespace gorvane {

class MainWindow;

void installWindowCommands(MainWindow& window);

}  // namespace gorvane
