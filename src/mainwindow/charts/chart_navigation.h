// The way every chart on the screen is moved about, given to a scroll area
// (a chart view or a list): dragging with the middle button scrolls,
// Ctrl+wheel zooms about the point under the mouse, Ctrl++ and Ctrl+-
// zoom about the middle of the view and Ctrl+0 gives the fitted size. The
// wheel without Ctrl, the scroll bars and the arrow keys scroll as the
// scroll area itself does. Small buttons beside the horizontal scroll bar
// (always shown) do the same for the mouse ("-", "+" and "Fit to window"),
// without covering the chart or taking room in the toolbar. What a zoom does is the chart's own business, told
// through `Zooming`.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <functional>

class QAbstractButton;
class QAbstractScrollArea;
class QFrame;

namespace gorvane {

// One zoom step (a notch of the wheel, Ctrl++), and the largest zoom.
inline constexpr double kZoomStep = 1.25;
inline constexpr double kMaxZoom = 4.0;

struct Zooming {
    std::function<double()> zoom;
    // Zooms to `zoom`, keeping the content under `anchor` (a point of the
    // viewport) where it is.
    std::function<void(double zoom, QPointF anchor)> zoomAbout;
    // The zoom at which the whole chart fits the window (Ctrl+0).
    std::function<double()> fitted;
};

class ChartNavigation : public QObject {
    Q_OBJECT
public:
    // Watches `area` and its viewport; lives as long as `area`.
    ChartNavigation(QAbstractScrollArea* area, Zooming zooming);

    void zoomIn();
    void zoomOut();
    void fitToWindow();

    // The "Fit to window" button.
    QAbstractButton* fitButton() const { return fit_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool viewportEvent(QEvent* event);
    bool keyEvent(QEvent* event);
    QPointF centre() const;

    QAbstractScrollArea* area_;
    QFrame* buttons_ = nullptr;
    QAbstractButton* fit_ = nullptr;
    Zooming zooming_;
    bool dragging_ = false;
    QPoint dragStart_;
    QPoint scrollStart_;
};

}  // namespace gorvane
