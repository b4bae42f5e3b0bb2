/*
 * Registers the traditional tree's refresh case: it applies while the tree's print button shows,
 * and then cancels any visible dialog, closes the display and shows the last tree again.
 */
#include "mainwindow/charts/traditional/tree_refresh.h"

#include <QPushButton>

#include "mainwindow/charts/display_refresh.h"
#include "mainwindow/charts/traditional/tree_commands.h"
#include "mainwindow/main_window.h"

namespace gorvane {

void installTreeRefresh(MainWindow& window, DisplayRefresh& refresh, TreeCommands& tree) {
    MainWindow* w = &window;
    TreeCommands* t = &tree;
    // The first lambda decides whether this case applies; the second one does the refresh.
    refresh.setCase(
        RefreshCase::TraditionalTree, [t] { return !t->printTreeButton()->isHidden(); },
        [w, t] {
            w->pressVisibleCancel();
            w->closeDisplay();
            t->redisplayLast();
        });
}

}  // namespace gorvane
