// The Gorvane desktop program: one maximised main window; a GEDCOM file
// named on the command line is opened at start-up.
#include <QApplication>
#include <QStringList>
#include <iostream>

#include "app/command_line.h"
#include "mainwindow/wiring/program_window.h"
#include "platform/runtime_folder.h"

int main(int argc, char** argv) {
    if (const auto status = gorvane::answerCommandLine(argc, argv, std::cout, std::cerr)) return *status;
    gorvane::provideRuntimeFolder();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gorvane"));
    // The installed desktop entry, so that the desktop shows the program's icon for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.gorvane.Gorvane"));

    gorvane::ProgramWindow program;
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) {
        program.showOpening(arguments.at(1).toStdString());
    } else {
        program.show();
        program.offerUntitledWork();
    }
    return QApplication::exec();
}
