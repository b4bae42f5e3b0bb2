// The traditional tree on the screen as a display "Refresh Display" redraws.
#pragma once

namespace gorvane {

class DisplayRefresh;
class MainWindow;
class TreeCommands;

// Registers the tree: shown while its "Print Tree" button is visible;
// refreshed by closing the display and showing the last tree again.
// "Close Tree" hides the "Refresh Display" button too.
void registerTreeRefresh(MainWindow& window, TreeCommands& tree, DisplayRefresh& refresh);

}  // namespace gorvane
