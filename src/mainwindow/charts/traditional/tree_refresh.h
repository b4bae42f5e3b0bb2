// The traditional tree's case of the display refresh: while "Print Tree"
// shows, the tree is closed and shown again for its subject, as the tree
// icon's double click does.
#pragma once

namespace gorvane {

class DisplayRefresh;
class MainWindow;
class TreeCommands;

void installTreeRefresh(MainWindow& window, DisplayRefresh& refresh, TreeCommands& tree);

}  // namespace gorvane
