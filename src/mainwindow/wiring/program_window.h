// Everything the desktop program builds at start-up, in the order it needs:
// the program state, the platform prompter and fonts, the main window and
// the commands plugged into it. main() makes one and shows it; the start-up
// benchmark makes the same one, so that it measures what the user gets.
//
// The printers are first asked for once the window is on the screen (see
// PrinterPresence): show() returns after that, with the program defaults
// as the system's printers make them. With a file named on the command line
// they are asked at once, before the file is read; the window then paints
// while the file loads, as the load lets it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "mainwindow/app_state.h"
#include "platform/printer_presence.h"
#include "platform/qt_font_service.h"
#include "platform/qt_prompter.h"

namespace gorvane {

class MainWindow;
class ProgramCommands;

class ProgramWindow {
public:
    // Needs the QApplication to exist. `printerProbe` says whether a
    // printer answers (by default, whether the system has one).
    explicit ProgramWindow(std::function<bool()> printerProbe = {});
    ~ProgramWindow();
    ProgramWindow(const ProgramWindow&) = delete;
    ProgramWindow& operator=(const ProgramWindow&) = delete;

    AppState& state() { return state_; }
    MainWindow& window() { return *window_; }
    ProgramCommands& commands() { return *commands_; }

    // Maximised over the whole screen, also where no window manager
    // maximises windows. Returns once the window has been painted (or has
    // had a while to be) and the printers have answered.
    void show();
    // Shows the window and opens a file named on the command line.
    void showOpening(const std::string& path);
    // Opens a file as one named on the command line.
    void openNamedFile(const std::string& path);

private:
    void showMaximized();
    // The start-up took the printer font as if a printer answered.
    void settlePrinters();

    AppState state_;
    QtPrompter prompter_;
    PrinterPresence printers_;
    QtFontService fonts_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<ProgramCommands> commands_;
};

}  // namespace gorvane
