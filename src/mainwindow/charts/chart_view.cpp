/*
 * Shows content of a fixed size scaled by `zoom_` inside a scroll area whose scroll bars count
 * zoomed pixels. `content_`, `zoom_` and the two scroll bar values are the only state, and
 * origin(), toContent(), toViewport() and updateScrollBars() are all derived from them. Every zoom
 * change goes through zoomAbout(), which clamps the zoom, calls zoomChanged(), resizes the scroll
 * ranges and then re-anchors the scroll values. Every change to what shows emits viewChanged().
 */
#include "mainwindow/charts/chart_view.h"

#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "mainwindow/charts/chart_navigation.h"

namespace gorvane {

namespace {

// The lower limit is the smaller of this and the fitted zoom, so a very large chart can still be
// shown whole.
constexpr double kSmallestZoom = 0.1;
// One arrow key or wheel notch, in pixels of the viewport.
constexpr int kScrollStep = 20;

}  // namespace

ChartView::ChartView(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    horizontalScrollBar()->setSingleStep(kScrollStep);
    verticalScrollBar()->setSingleStep(kScrollStep);
    Zooming zooming;
    // The lambdas capture `this`, so wheel and key zooms from the navigation come back into
    // zoomAbout() and fittedZoom() here.
    zooming.zoom = [this] { return zoom_; };
    zooming.zoomAbout = [this](double zoom, QPointF anchor) { zoomAbout(zoom, anchor); };
    zooming.fitted = [this] { return fittedZoom(); };
    navigation_ = new ChartNavigation(this, std::move(zooming));
}

void ChartView::setContentSize(QSizeF size, bool reset) {
    content_ = size;
    if (reset) {
        zoom_ = 1;
        zoomChanged();
    }
    // Ranges must follow the new zoom before the values are set, because a scroll bar clamps its
    // value to its range.
    updateScrollBars();
    if (reset) {
        horizontalScrollBar()->setValue(0);
        verticalScrollBar()->setValue(0);
    }
    viewport()->update();
    Q_EMIT viewChanged();
}

double ChartView::fittedZoom() const {
    // Empty content would divide by zero. For a viewport of 800×600 and content of 1600×900 this
    // gives min(1, 0.5, 0.667) = 0.5; for 400×300 content it gives 1, never an enlargement.
    if (content_.isEmpty()) return 1;
    const QSize area = viewport()->size();
    return std::min({1.0, area.width() / content_.width(), area.height() / content_.height()});
}

double ChartView::minimumZoom() const { return std::min(kSmallestZoom, fittedZoom()); }

void ChartView::setZoom(double zoom) { zoomAbout(zoom, QPointF(viewport()->rect().center())); }

void ChartView::zoomAbout(double zoom, QPointF anchor) {
    zoom = std::clamp(zoom, minimumZoom(), kMaxZoom);
    // `held` is the content point under `anchor` at the old zoom; after the new ranges, the scroll
    // value is held·zoom − anchor. With anchor x 100, scroll 0 and zoom 1, held x is 100; at zoom
    // 2 the value is 200 − 100 = 100, so content x 100 is back at viewport x 100. When the zoomed
    // content is narrower than the viewport the range is 0 and origin() centres it instead.
    if (zoom == zoom_) return;
    const QPointF held = toContent(anchor);
    zoom_ = zoom;
    zoomChanged();
    updateScrollBars();
    horizontalScrollBar()->setValue(static_cast<int>(std::lround(held.x() * zoom_ - anchor.x())));
    verticalScrollBar()->setValue(static_cast<int>(std::lround(held.y() * zoom_ - anchor.y())));
    viewport()->update();
    Q_EMIT viewChanged();
}

void ChartView::zoomIn() { navigation_->zoomIn(); }
void ChartView::zoomOut() { navigation_->zoomOut(); }
void ChartView::fitToWindow() { navigation_->fitToWindow(); }

QPointF ChartView::origin() const {
    // A positive gap centres the content. With viewport width 800 and content width 300 at zoom 2,
    // across is 200 and the content starts at x 100; the range is 0 then, so the scroll value is
    // 0.
    const double across = viewport()->width() - content_.width() * zoom_;
    const double down = viewport()->height() - content_.height() * zoom_;
    return QPointF(std::max(0.0, across / 2) - horizontalScrollBar()->value(),
                   std::max(0.0, down / 2) - verticalScrollBar()->value());
}

QPointF ChartView::toContent(QPointF viewportPoint) const { return (viewportPoint - origin()) / zoom_; }

QPointF ChartView::toViewport(QPointF contentPoint) const { return contentPoint * zoom_ + origin(); }

QRectF ChartView::visibleContent() const {
    return QRectF(toContent(QPointF(0, 0)), toContent(QPointF(viewport()->width(), viewport()->height())));
}

void ChartView::centreOn(QPointF contentPoint) {
    horizontalScrollBar()->setValue(static_cast<int>(std::lround(contentPoint.x() * zoom_ - viewport()->width() / 2.0)));
    verticalScrollBar()->setValue(static_cast<int>(std::lround(contentPoint.y() * zoom_ - viewport()->height() / 2.0)));
}

void ChartView::updateScrollBars() {
    const QSize area = viewport()->size();
    // Rounded up so the last partial pixel can still be scrolled to; the page step is one
    // viewport.
    const int width = static_cast<int>(std::ceil(content_.width() * zoom_));
    const int height = static_cast<int>(std::ceil(content_.height() * zoom_));
    horizontalScrollBar()->setRange(0, std::max(0, width - area.width()));
    horizontalScrollBar()->setPageStep(area.width());
    verticalScrollBar()->setRange(0, std::max(0, height - area.height()));
    verticalScrollBar()->setPageStep(area.height());
}

void ChartView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    // The translation comes first, in viewport pixels; scaling after it makes the subclass paint
    // in content pixels at 100 %.
    painter.translate(origin());
    painter.scale(zoom_, zoom_);
    paintContent(painter, visibleContent());
}

void ChartView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // When the viewport grows, the minimum can rise above the current zoom; the zoom is lifted
    // without re-anchoring.
    if (zoom_ < minimumZoom()) {
        zoom_ = minimumZoom();
        zoomChanged();
    }
    updateScrollBars();
    Q_EMIT viewChanged();
}

void ChartView::scrollContentsBy(int, int) {
    // origin() reads the scroll values, so the whole viewport is repainted.
    viewport()->update();
    Q_EMIT viewChanged();
}

}  // namespace gorvane
