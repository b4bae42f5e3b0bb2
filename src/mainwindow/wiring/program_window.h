// Everything the desktop program builds at start-up, in the order it needs:
// the program state, the platform prompter and fonts, the main window and
// the commands plugged into it. main() makes one and shows it; the start-up
// benchmark makes the same one, so that it measures what the user gets.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "mainwindow/app_state.h"
#include "platform/qt_font_service.h"
#include "platform/qt_prompter.h"

namespace gorvane {

class MainWindow;
class ProgramCommands;
class JournalKeeper;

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
    // maximises windows.
    void show();
    // Shows the window and opens a file named on the command line.
    void showOpening(const std::string& path);
    // Opens a file as one named on the command line.
    void openNamedFile(const std::string& path);
    // At a start without a file: offers the untitled work a session left unsaved.
    void offerUntitledWork();

private:

    AppState state_;
    QtPrompter prompter_;
    QtFontService fonts_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<ProgramCommands> commands_;
    std::unique_ptr<JournalKeeper> journal_;
};

}  // namespace gorvane
