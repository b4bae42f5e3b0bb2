/*
 * Registers the traditional tree with the display refresh and ties its Close Tree button to the
 * Refresh Display button.
 */
#include "mainwindow/wiring/tree_refresh.h"

#include <QPushButton>

#include "mainwindow/charts/traditional/tree_commands.h"
#include "mainwindow/main_window.h"
#include "mainwindow/settings/display_refresh.h"

namespace gorvane {

void registerTreeRefresh(MainWindow& window, TreeCommands& tree, DisplayRefresh& refresh) {
    MainWindow* w = &window;
    TreeCommands* t = &tree;
    // "Close Tree" takes the button with the tree.
    QPushButton* button = refresh.button();
    // The refresh button is the connection's context, so the connection ends if that button is
    // destroyed.
    QObject::connect(tree.closeTreeButton(), &QPushButton::clicked, button, [button] { button->hide(); });
    // The tree counts as shown while Print Tree is not hidden; a refresh presses any visible
    // Cancel and closes the display before showing the last tree again.
    refresh.add({DisplayKind::TraditionalTree, [t] { return !t->printTreeButton()->isHidden(); },
                 [w, t] {
                     w->pressVisibleCancel();
                     w->closeDisplay();
                     t->redisplayLast();
                 }});
}

}  // namespace gorvane
