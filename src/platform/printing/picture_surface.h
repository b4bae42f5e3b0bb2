// The chart picture: a drawing surface over an image that keeps what is
// drawn on it (the main window shows the image; the bitmap save writes it).
// Drawing happens between beginDrawing() and endDrawing(); pairs may nest,
// and the painter works only while at least one is open. Measuring works
// at any time, and is the same at every scale: a scale only enlarges or
// shrinks what is drawn (a zoomed chart, a chart fitted to a page).
//
// saveImage writes a Windows BMP through Qt's image writer into a temporary
// file beside the target, renamed into place only when complete: a failed
// save leaves any old file as it was.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QSizeF>
#include <QSize>
#include <QString>

#include "platform/printing/painter_surface.h"

namespace gorvane {

namespace detail {
// Holds the image so that it exists before the surface drawing on it.
struct PictureImage {
    QImage image;
};
}  // namespace detail

class PictureSurface : private detail::PictureImage, public PainterSurface {
public:
    // `dotsPerInch`: the screen's logical resolution (the units follow it).
    PictureSurface(QSize size, double dotsPerInch = 96);
    ~PictureSurface() override;

    const QImage& picture() const { return image; }
    QSize size() const { return image.size(); }
    // A new, empty picture of another size (drawing goes on on the new one).
    void resize(QSize size);
    // What is drawn from now on is scaled by `factor` and then moved by
    // `offset` pixels.
    void setScale(double factor, QPointF offset = QPointF());
    double scale() const { return scale_; }

    void beginDrawing();
    void endDrawing();
    bool drawing() const { return depth_ > 0; }

    bool saveImage(const std::string& path) override;
    void setBackColour(int paletteIndex) override;

private:
    void makeImage(QSize size);
    void startPainter();

    QPainter painter_;
    double scale_ = 1;
    QPointF offset_;
    double dotsPerInch_;
    int depth_ = 0;
};

// Makes `picture` ready for a drawing of width x height units: a new, empty
// picture just that size, or, given a page (in inches), a picture of the
// page's size turned the way that holds the drawing larger, with the
// drawing scaled to fit and centred on it.
void fitPictureToDrawing(PictureSurface& picture, QSizeF drawing, const QSizeF* pageInches = nullptr);

// Writes `image` as a BMP file to `path` all or nothing (as a PNG file when
// the name ends in .png).
bool writeBmpFile(const QImage& image, const QString& path);

}  // namespace gorvane
