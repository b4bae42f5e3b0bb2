// The main window's chart picture: shows the image the ancestry chart draws
// on, in a chart view that scrolls and zooms, and carries the 32
// transparent name labels (one per ancestor position 1..32) that make the
// drawn names clickable. A click or double-click on a label is reported
// with its position; the chart says who stands there.
//
// The chart is spread over the view's area at 100 % (layout()); the picture
// is as large as the chart needs (fitPicture()), so that a chart wider than
// the window can be scrolled to its edge. The image is drawn at the zoom
// shown, so that text stays sharp: a new zoom asks for the chart again
// (zoomed()), and the labels follow every scroll and zoom.
#pragma once

#include <QLabel>
#include <array>
#include <memory>

#include "charts/ancestry/ancestry_screen.h"
#include "mainwindow/charts/chart_view.h"
#include "platform/printing/picture_surface.h"

namespace gorvane {

// A transparent label over a drawn name.
class NameLabel : public QLabel {
    Q_OBJECT
public:
    NameLabel(int position, QWidget* parent);
    int position() const { return position_; }

Q_SIGNALS:
    void clicked(int position);
    void doubleClicked(int position);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int position_;
};

class AncestryPicture : public ChartView {
    Q_OBJECT
public:
    static constexpr int kLabels = 32;

    explicit AncestryPicture(QWidget* parent = nullptr);
    ~AncestryPicture() override;

    PictureSurface& surface() { return *surface_; }
    // Where a chart is spread: the view's area at 100 %, margins kept clear.
    AncestryLayout layout() const;
    // The view's area at 100 % (without scroll bars), in units.
    double areaWidth() const;
    double areaHeight() const;
    // Makes the picture hold a chart of width x height units (at least the
    // view's area), drawn at the zoom shown; empties it.
    void fitPicture(double width, double height);
    // Back to 100 %, for a new chart.
    void resetZoom();

    // The label of a position (1..32).
    NameLabel* label(int position) const;
    void placeLabel(const AncestryLabelPlace& place);
    void hideLabels();

Q_SIGNALS:
    void labelClicked(int position);
    void labelDoubleClicked(int position);
    // The view changed size or zoom while shown: the chart wants drawing again.
    void resized();

protected:
    void paintContent(QPainter& painter, const QRectF& visible) override;
    void zoomChanged() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    double dotsX() const;
    double dotsY() const;
    void moveLabels();

    std::unique_ptr<PictureSurface> surface_;
    std::array<NameLabel*, kLabels + 1> labels_{};
    std::array<AncestryLabelPlace, kLabels + 1> places_{};
};

}  // namespace gorvane
