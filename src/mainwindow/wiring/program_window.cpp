/*
 * Builds the program's parts in the order they depend on each other. The state gets the system
 * date order, and the main window is built over the state, prompter and fonts. The prompter is
 * then hooked to the window's progress bar, and the commands, journal keeper and recent-files list
 * follow, the last two keeping their files in one state folder. The destructor takes the parts
 * down in reverse, and show maximises the window over the primary screen.
 */
#include "mainwindow/wiring/program_window.h"

#include <QGuiApplication>
#include <QScreen>

#include <cstdlib>

#include "mainwindow/edit/journal_keeper.h"
#include "mainwindow/file_commands.h"
#include "mainwindow/main_window.h"
#include "mainwindow/recent_files.h"
#include "mainwindow/wiring/program_commands.h"
#include "platform/date_order.h"

namespace gorvane {

ProgramWindow::ProgramWindow(std::function<bool()> printerProbe)
    : fonts_(std::move(printerProbe)) {
    state_.dateorder = systemDateOrder();
    window_ = std::make_unique<MainWindow>(state_, prompter_, fonts_);
    MainWindow* window = window_.get();
    // The prompter gets its parent and progress hooks only after the window exists, since the
    // hooks hold a raw pointer to it.
    prompter_.setParentWidget(window);
    prompter_.hooks.showProgress = [window] { window->showProgressBar(); };
    prompter_.hooks.setProgress = [window](int percent) { window->setProgressValue(percent); };
    prompter_.hooks.hideProgress = [window] { window->hideProgressBar(); };
    commands_ = std::make_unique<ProgramCommands>(*window);
    // The folder is derived from XDG_STATE_HOME and HOME, either of which getenv returns as null
    // when unset.
    const std::string stateFolder = journalFolder(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
    journal_ = std::make_unique<JournalKeeper>(*window, commands_->undo(), stateFolder);
    // The recent-files list keeps its file beside the journal in the same state folder.
    new RecentFiles(*window, stateFolder + "/recent-files");
}

// The commands go before the window they are plugged into.
ProgramWindow::~ProgramWindow() {
    // The journal goes first, as it was built on the window and the undo commands; then the
    // commands, then the window they refer to.
    journal_.reset();
    commands_.reset();
    window_.reset();
}

void ProgramWindow::show() {
    // The geometry is set before maximising so the window fills the available area even where
    // maximising is not done; without a primary screen only the maximise is asked.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) window_->setGeometry(screen->availableGeometry());
    window_->showMaximized();
}

void ProgramWindow::showOpening(const std::string& path) {
    show();
    openNamedFile(path);
}

void ProgramWindow::openNamedFile(const std::string& path) { gorvane::openNamedFile(*window_, path); }

void ProgramWindow::offerUntitledWork() { journal_->offerUntitledWork(); }

}  // namespace gorvane
