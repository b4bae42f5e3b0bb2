#include "mainwindow/charts/ancestry/ancestry_picture.h"

#include <QMouseEvent>
#include <QPainter>

#include "charts/ancestry/ancestry_screen.h"

namespace gorvane {

NameLabel::NameLabel(int position, QWidget* parent) : QLabel(parent), position_(position) {
    setObjectName(QStringLiteral("ancestryLabel%1").arg(position));
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setCursor(Qt::PointingHandCursor);
    hide();
}

void NameLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) Q_EMIT clicked(position_);
    QLabel::mouseReleaseEvent(event);
}

void NameLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) Q_EMIT doubleClicked(position_);
    QLabel::mouseDoubleClickEvent(event);
}

AncestryPicture::AncestryPicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ancestryPicture"));
    surface_ = std::make_unique<PictureSurface>(QSize(1, 1), logicalDpiX());
    surface_->setBackColour(kAncestryPictureBackground);
    surface_->setFontSize(kAncestryPictureFontSize);
    for (int p = 1; p <= kLabels; ++p) {
        auto* label = new NameLabel(p, this);
        connect(label, &NameLabel::clicked, this, &AncestryPicture::labelClicked);
        connect(label, &NameLabel::doubleClicked, this, &AncestryPicture::labelDoubleClicked);
        labels_[static_cast<std::size_t>(p)] = label;
    }
}

AncestryPicture::~AncestryPicture() = default;

void AncestryPicture::fitToWidget() { surface_->resize(size()); }

NameLabel* AncestryPicture::label(int position) const {
    if (position < 1 || position > kLabels) return nullptr;
    return labels_[static_cast<std::size_t>(position)];
}

void AncestryPicture::placeLabel(const AncestryLabelPlace& place) {
    NameLabel* target = label(place.position);
    if (!target) return;
    // Picture units to pixels: 12 across and 6 down to the inch.
    const double dpiX = surface_->picture().logicalDpiX();
    const double dpiY = surface_->picture().logicalDpiY();
    target->setGeometry(static_cast<int>(place.x * dpiX / 12), static_cast<int>(place.y * dpiY / 6),
                        std::max(1, static_cast<int>(place.width * dpiX / 12 + 0.5)),
                        std::max(1, static_cast<int>(place.height * dpiY / 6 + 0.5)));
    target->show();
    target->raise();
}

void AncestryPicture::hideLabels() {
    for (int p = 1; p <= kLabels; ++p) labels_[static_cast<std::size_t>(p)]->hide();
}

void AncestryPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), PainterSurface::qcolour(surface_->backColour()));
    painter.drawImage(0, 0, surface_->picture());
}

void AncestryPicture::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isVisible() && !surface_->drawing()) Q_EMIT resized();
}

}  // namespace gorvane
