// A real main window for the chart tests: the program state, the scripted
// prompter and fonts, a printer choice, and the steps every chart test
// takes (open the three-generation family, click a person's line, find a
// menu item, read the prompt). A chart's own test adds its commands to the
// window, then calls start().
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "listings/list_lines.h"
#include "mainwindow/app_state.h"
#include "mainwindow/column_list.h"
#include "mainwindow/file_commands.h"
#include "mainwindow/list_views.h"
#include "mainwindow/main_window.h"
#include "platform/printing/print_job.h"
#include "support/fake_fonts.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"

namespace gorvane::test {

class ChartWindow {
public:
    ChartWindow() {
        state.today = [] { return std::string("15-Jun-24"); };
        window = std::make_unique<MainWindow>(state, prompter, fonts);
    }
    virtual ~ChartWindow() = default;

    // Shows the window with the family open, the pop-up recorded (and the
    // item in `choose`, when set, chosen).
    void start() {
        window->resize(1200, 800);
        window->show();
        EXPECT_TRUE(openNamedFile(*window, dataPath("charts/three-generations.ged")));
        window->setPopupPresenter([this](QMenu& menu) {
            popupShown = true;
            popupItems.clear();
            for (QAction* action : menu.actions()) {
                if (!action->isVisible() || action->isSeparator()) continue;
                popupItems.push_back(action->text().toStdString());
                if (choose && action->text().toStdString() == *choose) chosen = action;
            }
            if (chosen) chosen->trigger();
        });
    }

    QAction* action(const char* id) const { return window->actionById(QString::fromLatin1(id)); }
    QAction* submenuItem(MenuPlace place, const QString& caption) const {
        QAction* sub = window->menuAction(place);
        if (!sub || !sub->menu()) return nullptr;
        for (QAction* item : sub->menu()->actions()) {
            if (item->text() == caption) return item;
        }
        return nullptr;
    }

    void clickRow(QListWidget* list, int row) {
        ASSERT_GE(row, 0);
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    // Clicks the alphabetic list's line of person `id` (the list an open shows).
    void clickPerson(int id) {
        ColumnList* list = window->lists().list(NameSource::AlphaList);
        for (int row = 0; row < list->count(); ++row) {
            if (idFromAlphabeticLine(list->item(row)->text().toStdString()) == id) return clickRow(list, row);
        }
        ADD_FAILURE() << "no line for " << id;
    }

    std::string prompt() const { return window->promptText().toStdString(); }

    AppState state;
    ScriptedPrompter prompter;
    FakeFonts fonts;
    PrinterChoice printer;
    std::unique_ptr<MainWindow> window;
    bool popupShown = false;
    std::vector<std::string> popupItems;
    std::optional<std::string> choose;
    QAction* chosen = nullptr;
};

}  // namespace gorvane::test
