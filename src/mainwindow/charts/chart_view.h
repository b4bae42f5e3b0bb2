// A chart on the screen that the user can see whole: the chart's content
// (of a given size at 100 %) in a scroll area, scrolled and zoomed as
// ChartNavigation says, with scroll bars whenever the zoomed content is
// larger than the window. Subclasses paint the part that is visible, with a
// painter already moved and scaled so that they paint in content pixels at
// 100 %, and map clicks back with toContent().
//
// Zoom runs from the smaller of 10 % and the fitted size up to 400 %; the
// fitted size shows the whole content, and never enlarges it beyond 100 %.
// Content smaller than the viewport sits in its middle.
#pragma once

#include <QAbstractScrollArea>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace gorvane {

class ChartNavigation;

class ChartView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit ChartView(QWidget* parent = nullptr);

    double zoom() const { return zoom_; }
    // Zooms about the middle of the view, or keeping the content under
    // `anchor` (a viewport point) where it is.
    void setZoom(double zoom);
    void zoomAbout(double zoom, QPointF anchor);
    // The zoom at which the whole content fits the viewport (at most 1).
    double fittedZoom() const;
    double minimumZoom() const;
    void zoomIn();
    void zoomOut();
    // "Fit to window".
    void fitToWindow();
    ChartNavigation& navigation() const { return *navigation_; }

    // The content's size at 100 %, in pixels.
    QSizeF contentSize() const { return content_; }

    // A viewport point in content pixels at 100 %, and back.
    QPointF toContent(QPointF viewportPoint) const;
    QPointF toViewport(QPointF contentPoint) const;
    // The part of the content that the viewport shows, in content pixels.
    QRectF visibleContent() const;
    // Scrolls so that the content point is in the middle of the viewport
    // (as far as the scroll bars go).
    void centreOn(QPointF contentPoint);

Q_SIGNALS:
    // Scrolled, zoomed or resized: what shows has moved.
    void viewChanged();

protected:
    // A new content size (zoom 1 and scrolled to the top left when `reset`).
    void setContentSize(QSizeF size, bool reset = true);
    // Paints the visible part; `visible` is in content pixels.
    virtual void paintContent(QPainter& painter, const QRectF& visible) = 0;
    // The zoom has changed (before the repaint).
    virtual void zoomChanged() {}

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void updateScrollBars();
    // Where the content's top-left corner is in the viewport.
    QPointF origin() const;

    QSizeF content_;
    double zoom_ = 1;
    ChartNavigation* navigation_ = nullptr;
};

}  // namespace gorvane
