// Zooming a list of text lines (the compact chart, the address list): the
// list's font grows and shrinks from its own size, keeping the line under
// the mouse where it is, with the navigation every chart has (middle-button
// drag, Ctrl+wheel, Ctrl++, Ctrl+-, Ctrl+0). The fitted size makes the
// widest line fit the list's width, and is never larger than the list's own
// size. Clicks on the lines pick as they always do, at any size.
#pragma once

#include <QFont>
#include <QObject>
#include <QPointF>

class QListWidget;

namespace gorvane {

class ChartNavigation;

class ListZoom : public QObject {
    Q_OBJECT
public:
    // Lives as long as `list`.
    explicit ListZoom(QListWidget* list);

    double zoom() const { return zoom_; }
    void zoomAbout(double zoom, QPointF anchor);
    double fittedZoom() const;
    void zoomIn();
    void zoomOut();
    // "Fit to window".
    void fitToWindow();
    ChartNavigation& navigation() const { return *navigation_; }
    // The list's own font, at 100 %.
    QFont baseFont() const { return base_; }
    // Gives the list a new font of its own and shows it at 100 %.
    void reset(const QFont& font);

private:
    QListWidget* list_;
    ChartNavigation* navigation_ = nullptr;
    QFont base_;
    double zoom_ = 1;
};

}  // namespace gorvane
