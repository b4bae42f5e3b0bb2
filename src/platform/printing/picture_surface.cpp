#include "platform/printing/picture_surface.h"

#include <QImageWriter>
#include <QSaveFile>

namespace gorvane {

namespace {

constexpr double kMetresPerInch = 0.0254;

}  // namespace

bool writeBmpFile(const QImage& image, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QImageWriter writer(&file, "BMP");
    if (!writer.write(image)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

PictureSurface::PictureSurface(QSize size, double dotsPerInch)
    : PainterSurface(&image), dotsPerInch_(dotsPerInch) {
    makeImage(size);
}

PictureSurface::~PictureSurface() {
    if (painter_.isActive()) painter_.end();
}

void PictureSurface::makeImage(QSize size) {
    image = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(dotsPerInch_ / kMetresPerInch + 0.5);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(qcolour(backColour()));
}

void PictureSurface::resize(QSize size) {
    if (drawing() || size == image.size()) return;
    makeImage(size);
}

void PictureSurface::beginDrawing() {
    if (depth_++ > 0) return;
    painter_.begin(&image);
    setPainter(&painter_);
}

void PictureSurface::endDrawing() {
    if (depth_ == 0 || --depth_ > 0) return;
    setPainter(nullptr);
    painter_.end();
}

void PictureSurface::setBackColour(int paletteIndex) {
    // As on a picture box, a new background colour shows at once.
    PainterSurface::setBackColour(paletteIndex);
    if (drawing()) {
        painter_.fillRect(image.rect(), qcolour(paletteIndex));
    } else {
        image.fill(qcolour(paletteIndex));
    }
}

bool PictureSurface::saveImage(const std::string& path) {
    // The painter lets go of the image while it is written.
    const bool active = painter_.isActive();
    if (active) painter_.end();
    const bool saved = writeBmpFile(image, QString::fromStdString(path));
    if (active) {
        painter_.begin(&image);
        setPainter(&painter_);
    }
    return saved;
}

}  // namespace gorvane
