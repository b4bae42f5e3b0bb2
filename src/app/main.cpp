// The Gorvane desktop program: one maximised main window; a GEDCOM file
// named on the command line is opened at start-up.
#include <QApplication>
#include <QScreen>
#include <QStringList>
#include <iostream>

#include "app/command_line.h"

#include "mainwindow/app_state.h"
#include "mainwindow/file_commands.h"
#include "mainwindow/main_window.h"
#include "mainwindow/wiring/program_commands.h"
#include "platform/date_order.h"
#include "platform/qt_font_service.h"
#include "platform/qt_prompter.h"

int main(int argc, char** argv) {
    if (const auto status = gorvane::answerCommandLine(argc, argv, std::cout, std::cerr)) return *status;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gorvane"));
    // The installed desktop entry, so that the desktop shows the program's icon for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.gorvane.Gorvane"));

    gorvane::AppState state;
    state.dateorder = gorvane::systemDateOrder();
    gorvane::QtPrompter prompter;
    gorvane::QtFontService fonts;
    gorvane::MainWindow window(state, prompter, fonts);
    prompter.setParentWidget(&window);
    prompter.hooks.showProgress = [&window] { window.showProgressBar(); };
    prompter.hooks.setProgress = [&window](int percent) { window.setProgressValue(percent); };
    prompter.hooks.hideProgress = [&window] { window.hideProgressBar(); };

    // The commands that plug into the window.
    gorvane::ProgramCommands commands(window);

    // The whole screen, also where no window manager maximises windows.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) window.setGeometry(screen->availableGeometry());
    window.showMaximized();

    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) gorvane::openNamedFile(window, arguments.at(1).toStdString());
    return QApplication::exec();
}
