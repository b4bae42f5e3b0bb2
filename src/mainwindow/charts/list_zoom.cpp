/*
 * Zooms a QListWidget by scaling a copy of its base font. ChartNavigation gets three callbacks:
 * the current zoom, zooming about a point, and the fitted zoom. The navigation's gestures and keys
 * therefore all end in zoomAbout. zoomIn, zoomOut and fitToWindow only pass through to that
 * navigation object.
 */
#include "mainwindow/charts/list_zoom.h"

#include <QFontMetricsF>
#include <QListWidget>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "mainwindow/charts/chart_navigation.h"

namespace gorvane {

namespace {

constexpr double kSmallestZoom = 0.25;

}  // namespace

ListZoom::ListZoom(QListWidget* list) : QObject(list), list_(list), base_(list->font()) {
    // Scrolled by pixels, so that a zoom can keep a line exactly in place.
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    Zooming zooming;
    zooming.zoom = [this] { return zoom_; };
    zooming.zoomAbout = [this](double zoom, QPointF anchor) { zoomAbout(zoom, anchor); };
    zooming.fitted = [this] { return fittedZoom(); };
    navigation_ = new ChartNavigation(list_, std::move(zooming));
}

void ListZoom::reset(const QFont& font) {
    base_ = font;
    zoom_ = 1;
    list_->setFont(font);
}

double ListZoom::fittedZoom() const {
    const QFontMetricsF metrics(base_);
    double widest = 0;
    // The widest line is measured in the base font, so the ratio below is the zoom at which that
    // line just fits.
    for (int row = 0; row < list_->count(); ++row) widest = std::max(widest, metrics.horizontalAdvance(list_->item(row)->text()));
    // Room for the item's own margins.
    const double room = list_->viewport()->width() - 2 * metrics.averageCharWidth();
    // An empty list, or a viewport no wider than the margins, fits at 100 %. With 600 pixels of
    // room and a 1200-pixel line the result is 0.5; 300 over 1500 gives 0.2, which is raised to
    // 0.25.
    if (widest <= 0 || room <= 0) return 1;
    return std::clamp(room / widest, kSmallestZoom, 1.0);
}

void ListZoom::zoomAbout(double zoom, QPointF anchor) {
    zoom = std::clamp(zoom, std::min(kSmallestZoom, fittedZoom()), kMaxZoom);
    // An unchanged zoom leaves the font, the layout and the scroll position untouched.
    if (zoom == zoom_) return;
    // The line under the anchor, and how far down it the anchor is.
    const QModelIndex line = list_->indexAt(anchor.toPoint());
    double within = 0;
    if (line.isValid()) {
        const QRect rect = list_->visualRect(line);
        within = rect.height() > 0 ? (anchor.y() - rect.top()) / rect.height() : 0;
    }
    // This is the anchor's x in content pixels; it is scaled by the zoom ratio below to give the
    // new scroll value.
    const double across = list_->horizontalScrollBar()->value() + anchor.x();
    const double ratio = zoom / zoom_;

    zoom_ = zoom;
    QFont font = base_;
    // A font set in pixels rather than points scales its pixel size, rounded and never below 1.
    if (base_.pointSizeF() > 0) {
        font.setPointSizeF(base_.pointSizeF() * zoom_);
    } else {
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(base_.pixelSize() * zoom_))));
    }
    list_->setFont(font);
    // Lays the items out at once, so the visual rects read below are already at the new size.
    list_->doItemsLayout();

    // Example: scroll 100, anchor x 50 and ratio 2 put content x 150 at 300, so the scroll goes to
    // 250 and the same text stays under the anchor.
    list_->horizontalScrollBar()->setValue(static_cast<int>(std::lround(across * ratio - anchor.x())));
    if (line.isValid()) {
        // Rows are all one height: the line's top is its row times that.
        const QRect rect = list_->visualRect(line);
        const int top = rect.top() + list_->verticalScrollBar()->value();
        // Puts the same fraction of the anchored line back under the anchor's y.
        list_->verticalScrollBar()->setValue(static_cast<int>(std::lround(top + within * rect.height() - anchor.y())));
    }
}

void ListZoom::zoomIn() { navigation_->zoomIn(); }
void ListZoom::zoomOut() { navigation_->zoomOut(); }
void ListZoom::fitToWindow() { navigation_->fitToWindow(); }

}  // namespace gorvane
