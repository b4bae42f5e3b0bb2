// The work area between the prompt line and the file line: the background
// lists, with chart widgets (the tree grid, the chart picture, the compact
// chart list...) laid over the whole area when they are shown.
#pragma once

#include <QWidget>

class QGridLayout;

namespace gorvane {

class WorkArea : public QWidget {
    Q_OBJECT
public:
    explicit WorkArea(QWidget* background, QWidget* parent = nullptr);

    // Adds a widget over the whole area, hidden.
    void addOverlay(QWidget* widget);
    // Shows an overlay on top of everything else.
    void showOverlay(QWidget* widget);
    // Whether a chart widget lies over the lists.
    bool overlayShown() const;

private:
    QGridLayout* grid_ = nullptr;
    QWidget* background_ = nullptr;
};

}  // namespace gorvane
