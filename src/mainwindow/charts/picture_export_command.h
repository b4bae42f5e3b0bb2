// File > "Export chart as pic&ture ...": the chart on the screen (the
// traditional tree, the compact descendants chart, the ancestry chart or the
// fan chart) written whole as a PNG or SVG picture, in the screen's look. A
// PNG is drawn for the screen (96 dots per inch) or for print (300); an SVG
// keeps its names as text. The name's extension says which; a name with
// another extension is refused, one without gets ".png".
#pragma once

#include <QObject>
#include <optional>

#include "charts/chart/chart.h"

namespace gorvane {

class AncestryCommands;
class CompactCommands;
class FanCommands;
class MainWindow;
class TreeCommands;

class PictureExportCommand : public QObject {
    Q_OBJECT
public:
    PictureExportCommand(MainWindow& window, TreeCommands& tree, CompactCommands& compact, AncestryCommands& ancestry,
                         FanCommands& fan);

    // The chart on the screen, as a request for its picture; none when no
    // chart shows.
    std::optional<ChartRequest> chartOnScreen() const;
    void run();

private:
    MainWindow& window_;
    TreeCommands& tree_;
    CompactCommands& compact_;
    AncestryCommands& ancestry_;
    FanCommands& fan_;
};

}  // namespace gorvane
