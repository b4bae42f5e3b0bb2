// Makes the README's picture of the main window: the program as a user
// starts it, on the sample family, with the traditional tree of the first
// person on the screen. Usage: gorvane-docshots SAMPLE.ged OUT.png
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <cstdio>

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
    if (argc != 3) {
        std::fprintf(stderr, "usage: gorvane-docshots SAMPLE.ged OUT.png\n");
        return 2;
    }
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
    window.actionById(QStringLiteral("tree.display"))->trigger();
    if (!clickPerson(window, 1)) return 1;
    QTest::qWait(800);  // the click waits one double-click interval before it picks
    return window.grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
