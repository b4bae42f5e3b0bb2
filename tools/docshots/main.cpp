// Makes pictures of the main window as a user sees it: the program started
// on a family file, with a chart of one person on the screen, picked by a
// click on the person's line as a user picks a name. A question the open
// asks (the range of a large file's list) is answered with its default.
// Usage: gorvane-docshots FILE.ged OUT.png [tree|compact|ancestry|fan] [ID]
//        [--generations N] [--zoom PERCENT] [--right]
//        gorvane-docshots FILE.ged OUT.png find TEXT
//   find TEXT         Ctrl+F and TEXT typed into the find box
//   --generations N   option 11 (the tree's generations) set to N
//   --zoom PERCENT    the chart zoomed to PERCENT (0: fitted to the window)
//   --right           the chart scrolled to its right edge
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QTest>
#include <cstdio>
#include <cstdlib>

#include "listings/list_lines.h"
#include "mainwindow/app_state.h"
#include "mainwindow/charts/ancestry/ancestry_picture.h"
#include "mainwindow/charts/chart_view.h"
#include "mainwindow/charts/compact/compact_list_view.h"
#include "mainwindow/charts/contract_chart_view.h"
#include "mainwindow/charts/list_zoom.h"
#include "mainwindow/charts/traditional/tree_chart_view.h"
#include "mainwindow/column_list.h"
#include "mainwindow/file_commands.h"
#include "mainwindow/find/find_box.h"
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
    QStringList positional;
    int generations = 0;
    double zoom = -1;
    bool right = false;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--generations") && i + 1 < argc) {
            generations = std::atoi(argv[++i]);
        } else if (arg == QLatin1String("--zoom") && i + 1 < argc) {
            zoom = std::atof(argv[++i]) / 100;
        } else if (arg == QLatin1String("--right")) {
            right = true;
        } else {
            positional.append(arg);
        }
    }
    if (positional.size() < 2 || positional.size() > 4) {
        std::fprintf(stderr,
                     "usage: gorvane-docshots FILE.ged OUT.png [tree|compact|ancestry|fan] [ID] [--generations N] "
                     "[--zoom PERCENT] [--right]\n");
        return 2;
    }
    const QString chart = positional.size() > 2 ? positional[2] : QStringLiteral("tree");
    const int id = positional.size() > 3 && chart != QLatin1String("find") ? positional[3].toInt() : 1;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->accept();
    });
    answer.start(200);
    gorvane::AppState state;
    state.dateorder = gorvane::systemDateOrder();
    gorvane::QtPrompter prompter;
    gorvane::QtFontService fonts;
    gorvane::MainWindow window(state, prompter, fonts);
    prompter.setParentWidget(&window);
    gorvane::ProgramCommands commands(window);
    window.resize(1400, 900);
    window.show();
    if (!gorvane::openNamedFile(window, positional[0].toStdString())) return 1;
    if (generations > 0) state.params[gorvane::slot::kTreeGenerations].set(generations);
    QTest::qWait(300);
    if (chart == QLatin1String("find")) {
        window.activateWindow();
        window.focusFind();
        // Without a window manager the window may not be active: type into the box itself.
        QTest::keyClicks(window.lists().findBox()->edit(), positional.size() > 3 ? positional[3] : QString());
        QTest::qWait(500);
        return window.grab().save(positional[1]) ? 0 : 1;
    }
    if (chart == QLatin1String("compact")) {
        commands.compact().displayCommand();
    } else if (chart == QLatin1String("ancestry")) {
        commands.ancestry().displayCommand();
    } else if (chart == QLatin1String("fan")) {
        commands.fan().displayCommand();
    } else {
        window.actionById(QStringLiteral("tree.display"))->trigger();
    }
    if (!clickPerson(window, id)) {
        // Not in the list a large file shows: picked as the pop-up would.
        if (chart == QLatin1String("compact")) {
            commands.compact().showChart(id);
        } else if (chart == QLatin1String("ancestry")) {
            commands.ancestry().showChart(id);
        } else if (chart == QLatin1String("fan")) {
            commands.fan().showChart(id);
        } else {
            commands.tree().showTree(id);
        }
    }
    QTest::qWait(800);  // the click waits one double-click interval before it picks
    QAbstractScrollArea* view = commands.tree().grid();
    if (chart == QLatin1String("compact")) view = commands.compact().list();
    if (chart == QLatin1String("ancestry")) view = commands.ancestry().picture();
    if (chart == QLatin1String("fan")) view = commands.fan().view();
    if (zoom >= 0) {
        if (auto* chartView = qobject_cast<gorvane::ChartView*>(view)) {
            chartView->setZoom(zoom > 0 ? zoom : chartView->fittedZoom());
        } else {
            gorvane::ListZoom& list = commands.compact().list()->zoom();
            list.zoomAbout(zoom > 0 ? zoom : list.fittedZoom(), QPointF(0, 0));
        }
    }
    if (right) view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
    QTest::qWait(300);
    return window.grab().save(positional[1]) ? 0 : 1;
}
