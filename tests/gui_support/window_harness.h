// A real main window over a fresh AppState, the scripted prompter and the
// font double, shown on the offscreen platform, with helpers that drive it
// the way a user does: menu items, list clicks, toolbar icons.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>

#include "mainwindow/app_state.h"
#include "mainwindow/column_list.h"
#include "mainwindow/list_views.h"
#include "mainwindow/main_window.h"
#include "support/fake_fonts.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"

namespace gorvane::test {

inline std::string smallFamily() { return dataPath("gui_mainwindow/small-family.ged"); }

class WindowHarness {
public:
    WindowHarness() {
        state.today = [] { return std::string("12-Jan-99"); };
        window = std::make_unique<MainWindow>(state, prompter, fonts);
        window->resize(1200, 800);
        window->show();
    }

    QAction* action(MenuPlace place) const { return window->menuAction(place); }
    void trigger(MenuPlace place) const { action(place)->trigger(); }

    // The item of the submenu at `place` whose caption is `caption`.
    QAction* submenuItem(MenuPlace place, const QString& caption) const {
        QAction* sub = action(place);
        if (!sub || !sub->menu()) return nullptr;
        for (QAction* item : sub->menu()->actions()) {
            if (item->text() == caption) return item;
        }
        return nullptr;
    }

    // Opens `path` through "&Open Gedcom file ...".
    void open(const std::string& path) {
        prompter.openAnswers.push_back(path);
        trigger(MenuPlace::OpenFile);
    }

    ColumnList* list(NameSource source) const { return window->lists().list(source); }

    // The row of the first line of `source` starting with `prefix`; -1 if none.
    int rowStarting(NameSource source, const std::string& prefix) const {
        ColumnList* target = list(source);
        for (int row = 0; row < target->count(); ++row) {
            if (target->item(row)->text().toStdString().rfind(prefix, 0) == 0) return row;
        }
        return -1;
    }

    QPoint rowCentre(NameSource source, int row) const {
        ColumnList* target = list(source);
        return target->visualItemRect(target->item(row)).center();
    }

    void clickRow(NameSource source, int row) const {
        QTest::mouseClick(list(source)->viewport(), Qt::LeftButton, {}, rowCentre(source, row));
    }
    // A double-click as the window system delivers it: a click, then the
    // double-click press and its release.
    void doubleClickRow(NameSource source, int row) const {
        doubleClick(list(source)->viewport(), rowCentre(source, row));
    }
    static void doubleClick(QWidget* widget, QPoint at) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    }

    QWidget* icon(ToolIcon which) const { return window->toolButton(which); }
    void clickIcon(ToolIcon which, Qt::MouseButton button = Qt::LeftButton) const {
        QWidget* button_ = icon(which);
        QTest::mouseClick(button_, button, {}, button_->rect().center());
    }
    void doubleClickIcon(ToolIcon which) const {
        QWidget* button_ = icon(which);
        doubleClick(button_, button_->rect().center());
    }

    std::string promptLine() const { return window->promptText().toStdString(); }
    std::string fileLine() const { return window->fileLineText().toStdString(); }
    std::string statusLine() const { return window->statusText().toStdString(); }

    AppState state;
    ScriptedPrompter prompter;
    FakeFonts fonts;
    std::unique_ptr<MainWindow> window;
};

// A copy of a test file in a fresh temporary folder (saves write beside it).
class TempCopy {
public:
    explicit TempCopy(const std::string& source, const std::string& name = "family.ged") {
        path = dir.filePath(QString::fromStdString(name)).toStdString();
        QFile::copy(QString::fromStdString(source), QString::fromStdString(path));
        QFile::setPermissions(QString::fromStdString(path), QFile::ReadOwner | QFile::WriteOwner);
    }
    std::string file(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }

    QTemporaryDir dir;
    std::string path;
};

}  // namespace gorvane::test
