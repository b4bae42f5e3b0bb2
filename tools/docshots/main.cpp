// Makes pictures of the main window as a user sees it: the program started
// on a family file, with a chart of one person on the screen, picked by a
// click on the person's line as a user picks a name.
// Usage: gorvane-docshots FILE.ged OUT.png [tree|compact|ancestry] [ID]
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <cstdio>
#include <cstdlib>

#include "listings/list_lines.h"
#include "mainwindow/app_state.h"
#include "mainwindow/column_list.h"
#include "mainwindow/file_commands.h"
#include "mainwindow/list_views.h"
#include "mainwindow/main_window.h"
#include "mainwindow/wiring/program_commands.h"
#include "platform/date_order.h"
#include "platform/qt_font_service.h"
#include "platform/qt_prompter.h"

namespace {

// Clicks the alphabetic-list line of person `id`, as a user picks a name.
bool clickPerson(gorvane::MainWindow& window, int id) {
    gorvane::ColumnList* list = window.lists().list(gorvane::NameSource::AlphaList);
    for (int row = 0; row < list->count(); ++row) {
        if (gorvane::idFromAlphabeticLine(list->item(row)->text().toStdString()) != id) continue;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3 || argc > 5) {
        std::fprintf(stderr, "usage: gorvane-docshots FILE.ged OUT.png [tree|compact|ancestry] [ID]\n");
        return 2;
    }
    const QString chart = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("tree");
    const int id = argc > 4 ? std::atoi(argv[4]) : 1;
    gorvane::AppState state;
    state.dateorder = gorvane::systemDateOrder();
    gorvane::QtPrompter prompter;
    gorvane::QtFontService fonts;
    gorvane::MainWindow window(state, prompter, fonts);
    prompter.setParentWidget(&window);
    gorvane::ProgramCommands commands(window);
    window.resize(1400, 900);
    window.show();
    if (!gorvane::openNamedFile(window, argv[1])) return 1;
    QTest::qWait(300);
    if (chart == QLatin1String("compact")) {
        commands.compact().displayCommand();
    } else if (chart == QLatin1String("ancestry")) {
        commands.ancestry().displayCommand();
    } else {
        window.actionById(QStringLiteral("tree.display"))->trigger();
    }
    if (!clickPerson(window, id)) return 1;
    QTest::qWait(800);  // the click waits one double-click interval before it picks
    return window.grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
