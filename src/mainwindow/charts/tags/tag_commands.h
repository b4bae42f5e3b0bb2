// The highlight and hide-descendants markers in the main window: the
// pop-up's two toggles, which change the clicked person's marker and then
// bring the line or chart the pop-up came from up to date in place (a
// compact-chart line, a person-list line, a tree cell's colour) or refresh
// the display; and the Settings menu's two "Remove all" commands.
#pragma once

#include <QObject>

namespace gorvane {

class CompactCommands;
class DisplayRefresh;
class MainWindow;
class TreeCommands;

class TagCommands : public QObject {
    Q_OBJECT
public:
    TagCommands(MainWindow& window, DisplayRefresh& refresh, CompactCommands& compact, TreeCommands& tree);

    // The pop-up's "Highlight individual on printout" / "Remove highlight
    // from individual", and "Hide individual's descendants" / "Show
    // individual's descendants", for `currentperson`.
    void toggleHighlightCommand();
    void toggleHideCommand();
    // Settings: "Remove all 'highlight individual' tags" and "Remove all
    // 'hide descendants' tags".
    void removeAllHighlights();
    void removeAllHides();

private:
    // Only the marker changes while the compact-chart list holds no chart.
    bool onlyMarkerChanges() const;
    // Rebuilds the clicked person-list line; false when the click was elsewhere.
    bool rebuildPersonListLine();

    MainWindow& window_;
    DisplayRefresh& refresh_;
    CompactCommands& compact_;
    TreeCommands& tree_;
};

}  // namespace gorvane
