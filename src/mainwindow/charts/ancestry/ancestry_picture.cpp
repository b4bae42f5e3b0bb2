/*
 * NameLabel and AncestryPicture are the ancestry chart's screen widget. AncestryPicture owns a
 * PictureSurface image, which the chart code draws into, and 32 transparent NameLabels over its
 * viewport. placeLabel stores each label's place in picture units in places_. moveLabels turns
 * those places into viewport pixels, through dotsX/dotsY, the zoom and toViewport, whenever the
 * view changes. A change of size or zoom while the picture is shown and not being drawn emits
 * resized, so the owner draws the chart again.
 */
#include "mainwindow/charts/ancestry/ancestry_picture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>


namespace gorvane {

NameLabel::NameLabel(int position, QWidget* parent) : QLabel(parent), position_(position) {
    setObjectName(QStringLiteral("ancestryLabel%1").arg(position));
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setCursor(Qt::PointingHandCursor);
    hide();
}

void NameLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A release counts only inside the label, so pressing and dragging off it cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Q_EMIT clicked(position_);
    QLabel::mouseReleaseEvent(event);
}

void NameLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) Q_EMIT doubleClicked(position_);
    QLabel::mouseDoubleClickEvent(event);
}

AncestryPicture::AncestryPicture(QWidget* parent) : ChartView(parent) {
    setObjectName(QStringLiteral("ancestryPicture"));
    // The surface starts at 1×1 pixel; fitPicture gives it its real size for each chart.
    surface_ = std::make_unique<PictureSurface>(QSize(1, 1), logicalDpiX());
    // The chart sits on the desktop's own background (a light one: the
    // names are drawn in black), not on the picture box's saturated green.
    const QColor base = palette().color(QPalette::Base);
    // A palette base with lightness of 128 or more is kept; a darker one is replaced by white.
    surface_->setDesktopBackground(base.lightness() >= 128 ? base : QColor(Qt::white));
    surface_->setBackColour(kAncestryPictureBackground);
    surface_->setFontSize(kAncestryPictureFontSize);
    // The labels are indexed 1..32 to match ancestor positions; slot 0 of labels_ and places_
    // stays empty.
    for (int p = 1; p <= kLabels; ++p) {
        auto* label = new NameLabel(p, viewport());
        connect(label, &NameLabel::clicked, this, &AncestryPicture::labelClicked);
        connect(label, &NameLabel::doubleClicked, this, &AncestryPicture::labelDoubleClicked);
        labels_[static_cast<std::size_t>(p)] = label;
    }
    connect(this, &ChartView::viewChanged, this, [this] { moveLabels(); });
}

AncestryPicture::~AncestryPicture() = default;

// Picture units to pixels: 12 across and 6 down to the inch.
double AncestryPicture::dotsX() const { return surface_->picture().logicalDpiX() / 12.0; }
// Example: at 96 dpi a unit is 8 pixels across and 16 pixels down.
double AncestryPicture::dotsY() const { return surface_->picture().logicalDpiY() / 6.0; }

// The whole area, scroll bars or not: the chart keeps its place when they
// come and go.
double AncestryPicture::areaWidth() const { return maximumViewportSize().width() / dotsX(); }
// Example: an 800-pixel-wide area at 96 dpi is 100 units wide.
double AncestryPicture::areaHeight() const { return maximumViewportSize().height() / dotsY(); }

AncestryLayout AncestryPicture::layout() const { return ancestryLayoutWithin(areaWidth(), areaHeight()); }

void AncestryPicture::fitPicture(double width, double height) {
    // Example at 96 dpi in an 800×600 viewport: a chart of 150×40 units needs 1200×640 pixels, so
    // content is max(800,1200)×max(600,640). At zoom 1.5 the image becomes 1800×960 pixels.
    const QSizeF content(std::max<double>(viewport()->width(), width * dotsX()),
                         std::max<double>(viewport()->height(), height * dotsY()));
    surface_->setScale(zoom());
    surface_->resize((content * zoom()).toSize());
    surface_->clear();
    setContentSize(content, false);
}

void AncestryPicture::resetZoom() {
    // The chart that asks for this is drawn next; no need to draw the old one.
    const QSignalBlocker quiet(this);
    setContentSize(contentSize(), true);
}

NameLabel* AncestryPicture::label(int position) const {
    // An out-of-range position gives null, which placeLabel ignores.
    if (position < 1 || position > kLabels) return nullptr;
    return labels_[static_cast<std::size_t>(position)];
}

void AncestryPicture::placeLabel(const AncestryLabelPlace& place) {
    NameLabel* target = label(place.position);
    if (!target) return;
    // The place is stored so that moveLabels can put the label back after each scroll or zoom.
    places_[static_cast<std::size_t>(place.position)] = place;
    target->show();
    target->raise();
    moveLabels();
}

void AncestryPicture::moveLabels() {
    for (int p = 1; p <= kLabels; ++p) {
        NameLabel* target = labels_[static_cast<std::size_t>(p)];
        if (target->isHidden()) continue;
        const AncestryLabelPlace& place = places_[static_cast<std::size_t>(p)];
        const QPointF at = toViewport(QPointF(place.x * dotsX(), place.y * dotsY()));
        // The left and top edges are floored, and the width and height are rounded, with at least
        // 1 pixel. Example: 10 units at 8 pixels per unit and zoom 1.5 give 120 pixels.
        target->setGeometry(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())),
                            std::max(1, static_cast<int>(place.width * dotsX() * zoom() + 0.5)),
                            std::max(1, static_cast<int>(place.height * dotsY() * zoom() + 0.5)));
    }
}

void AncestryPicture::hideLabels() {
    for (int p = 1; p <= kLabels; ++p) labels_[static_cast<std::size_t>(p)]->hide();
}

void AncestryPicture::paintContent(QPainter& painter, const QRectF&) {
    // The image is drawn at the zoom shown already: it goes on pixel for pixel.
    painter.resetTransform();
    painter.fillRect(viewport()->rect(), surface_->backgroundFill(surface_->backColour()));
    painter.drawImage(toViewport(QPointF(0, 0)), surface_->picture());
}

void AncestryPicture::zoomChanged() {
    // No signal is sent while the surface is drawing, so the resizes that fitPicture makes during
    // a draw do not start another draw.
    if (isVisible() && !surface_->drawing()) Q_EMIT resized();
}

void AncestryPicture::resizeEvent(QResizeEvent* event) {
    ChartView::resizeEvent(event);
    if (isVisible() && !surface_->drawing()) Q_EMIT resized();
}

}  // namespace gorvane
