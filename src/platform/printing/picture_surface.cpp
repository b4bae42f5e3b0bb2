/*
 * A picture surface that draws on its own QImage with a QPainter it owns. The painter is begun by
 * the outermost beginDrawing and ended by the matching endDrawing, counted in depth_. Resizing and
 * saving end an active painter, change or write the image, and restart the painter with the same
 * scale and offset. fitPictureToDrawing sizes the picture for a drawing, optionally on a page
 * turned the way that holds it larger.
 */
#include "platform/printing/picture_surface.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <algorithm>

namespace gorvane {

namespace {

constexpr double kMetresPerInch = 0.0254;

}  // namespace

bool writeBmpFile(const QImage& image, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // A name ending in .png gets a PNG: never a BMP under a PNG's name.
    const bool png = QFileInfo(path).suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) == 0;
    QImageWriter writer(&file, png ? "PNG" : "BMP");
    // On a failed encode the save file is cancelled, and any existing file stays.
    if (!writer.write(image)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void fitPictureToDrawing(PictureSurface& picture, QSizeF drawing, const QSizeF* pageInches) {
    const double dpi = picture.picture().logicalDpiX();
    const QSizeF pixels(drawing.width() * dpi / 12, drawing.height() * dpi / 6);
    // Without a page, or for an empty drawing, the picture is the drawing's own size at scale 1,
    // at least 1×1.
    if (!pageInches || pixels.isEmpty()) {
        picture.setScale(1);
        picture.resize(pixels.toSize().expandedTo(QSize(1, 1)));
        return;
    }
    const QSizeF upright(pageInches->width() * dpi, pageInches->height() * dpi);
    const QSizeF turned = upright.transposed();
    const auto fitting = [&pixels](QSizeF page) {
        return std::min(page.width() / pixels.width(), page.height() / pixels.height());
    };
    // For example, a drawing of 960×480 pixels on an 8×10-inch page at 96 dpi: upright 768×960
    // fits at 0.8, turned 960×768 fits at 1. The turned page wins, with offset (0, 144).
    const QSizeF page = fitting(turned) > fitting(upright) ? turned : upright;
    const double factor = fitting(page);
    const QPointF offset((page.width() - pixels.width() * factor) / 2, (page.height() - pixels.height() * factor) / 2);
    picture.resize(page.toSize());
    picture.setScale(factor, offset);
}

PictureSurface::PictureSurface(QSize size, double dotsPerInch)
    : PainterSurface(&image), dotsPerInch_(dotsPerInch) {
    makeImage(size);
}

PictureSurface::~PictureSurface() {
    // An active painter is ended before the image it paints on is destroyed.
    if (painter_.isActive()) painter_.end();
}

void PictureSurface::makeImage(QSize size) {
    image = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    // Rounded to the nearest whole number: 96 dpi gives 3779.5 + 0.5, truncated to 3780.
    const int dotsPerMetre = static_cast<int>(dotsPerInch_ / kMetresPerInch + 0.5);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(backgroundFill(backColour()));
}

void PictureSurface::resize(QSize size) {
    // The same size, after the 1×1 minimum, keeps the picture and its contents.
    if (size.expandedTo(QSize(1, 1)) == image.size()) return;
    const bool active = painter_.isActive();
    if (active) {
        // The base surface is detached first, so it never holds a painter that has ended.
        setPainter(nullptr);
        painter_.end();
    }
    makeImage(size);
    if (active) startPainter();
}

void PictureSurface::setScale(double factor, QPointF offset) {
    // A factor of zero or less becomes 1. It takes effect at once while drawing, or otherwise at
    // the next startPainter.
    scale_ = factor > 0 ? factor : 1;
    offset_ = offset;
    if (painter_.isActive()) {
        painter_.resetTransform();
        painter_.translate(offset_);
        painter_.scale(scale_, scale_);
    }
}

void PictureSurface::startPainter() {
    painter_.begin(&image);
    painter_.translate(offset_);
    painter_.scale(scale_, scale_);
    setPainter(&painter_);
}

void PictureSurface::beginDrawing() {
    // Only the outermost begin starts the painter.
    if (depth_++ > 0) return;
    startPainter();
}

void PictureSurface::endDrawing() {
    // An end without a begin is ignored, and only the outermost end stops the painter.
    if (depth_ == 0 || --depth_ > 0) return;
    setPainter(nullptr);
    painter_.end();
}

void PictureSurface::setBackColour(int paletteIndex) {
    // As on a picture box, a new background colour shows at once.
    PainterSurface::setBackColour(paletteIndex);
    if (drawing()) {
        painter_.save();
        painter_.resetTransform();
        // The transform is reset so the whole image is filled, whatever the scale and offset.
        painter_.fillRect(image.rect(), backgroundFill(paletteIndex));
        painter_.restore();
    } else {
        image.fill(backgroundFill(paletteIndex));
    }
}

bool PictureSurface::saveImage(const std::string& path) {
    // The painter lets go of the image while it is written.
    const bool active = painter_.isActive();
    if (active) painter_.end();
    const bool saved = writeBmpFile(image, QString::fromStdString(path));
    // The painter is restarted with the same scale and offset, so drawing carries on where it was.
    if (active) startPainter();
    return saved;
}

}  // namespace gorvane
