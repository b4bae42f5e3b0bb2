/*
 * Writes a laid-out chart to a picture file whose format follows the name's extension. PNG and BMP
 * are drawn on a PictureSurface and encoded through QImageWriter. SVG goes through QSvgGenerator
 * on a PainterSurface that emits text as strings. Both build the whole file in memory first.
 * writeAllOrNothing then hands it to QSaveFile, which replaces the target only on a complete
 * commit. The layout callback runs once per measuring surface, and twice for a raster image asked
 * for by width.
 */
#include "platform/printing/chart_picture_file.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

#include "interfaces/palette.h"
#include "platform/printing/painter_surface.h"
#include "platform/printing/picture_surface.h"

namespace gorvane {

namespace {

constexpr double kScreenDotsPerInch = 96;
constexpr double kMetresPerInch = 0.0254;

// A short write cancels the save file, so an existing file at `path` stays as it was. Only
// commit() puts the new file in place.
bool writeAllOrNothing(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

PictureResult writeImage(const ChartLayOut& layOut, const std::string& path, const PictureSize& size,
                         const char* format) {
    PictureResult result;
    double dpi = size.dotsPerInch > 0 ? size.dotsPerInch : kScreenDotsPerInch;
    // A 1×1 picture is enough to measure on; it is resized once the chart's size is known.
    auto picture = std::make_unique<PictureSurface>(QSize(1, 1), dpi);
    std::unique_ptr<Chart> chart = layOut(*picture);
    if (!chart) {
        result.error = "There is no chart to draw";
        return result;
    }
    if (size.widthPixels > 0) {
        // The resolution that makes the chart that wide, then laid out again
        // at it: text is measured at the size it is drawn.
        dpi = size.widthPixels * 12.0 / chart->width();
        // For example, a chart 120 x units wide asked at 960 pixels gives 960 × 12 / 120 = 96 dpi.
        // The chart is then laid out again on a surface of that resolution.
        picture = std::make_unique<PictureSurface>(QSize(1, 1), dpi);
        chart = layOut(*picture);
    }
    // The natural size in pixels is x units × dpi/12 and y units × dpi/6.
    const double naturalWidth = chart->width() * dpi / 12;
    const double naturalHeight = chart->height() * dpi / 6;
    // The second layout can come out a little wider or narrower than the first, so this factor
    // stretches the drawing to exactly the asked width. Without a width it is 1.
    const double factor = size.widthPixels > 0 ? size.widthPixels / naturalWidth : 1;
    const int width = size.widthPixels > 0 ? size.widthPixels : static_cast<int>(std::ceil(naturalWidth));
    const int height = std::max(1, static_cast<int>(std::ceil(naturalHeight * factor)));
    // The product is taken in double so it cannot overflow int. For example, 20000 × 20001 pixels
    // is over the limit and is refused before the image is allocated.
    if (static_cast<double>(width) * height > kMostPicturePixels) {
        result.error = "The picture would be " + std::to_string(width) + " x " + std::to_string(height) +
                       " pixels, too large: choose a smaller width or resolution";
        return result;
    }
    picture->resize(QSize(width, height));
    picture->setBackColour(kWhite);
    picture->setScale(factor);
    picture->beginDrawing();
    chart->draw(*picture, chart->whole(), ChartDetail::Full);
    picture->endDrawing();

    QImage image = picture->picture();
    // This records the resolution the pixels really have. For example, 96 dpi at factor 1 gives
    // lround(3779.5) = 3780 dots per metre.
    const int dotsPerMetre = static_cast<int>(std::lround(dpi * factor / kMetresPerInch));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // The image is encoded to memory first, so an encoding failure leaves the file untouched.
    if (!writer.write(image) || !writeAllOrNothing(QString::fromStdString(path), bytes)) {
        result.error = "The picture could not be written to " + path;
        return result;
    }
    result.written = true;
    result.width = width;
    result.height = height;
    return result;
}

// Lays the chart out and draws it through a PainterSurface on a QSvgGenerator. The drawing is
// sized at the screen's 96 dpi and shown at the asked width.
PictureResult writeSvg(const ChartLayOut& layOut, const std::string& path, const PictureSize& size,
                       const std::string& title) {
    PictureResult result;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setResolution(static_cast<int>(kScreenDotsPerInch));
    svg.setTitle(QString::fromStdString(title));
    svg.setDescription(QStringLiteral("Drawn by Gorvane"));
    PainterSurface surface(&svg);
    // With text as strings, each name stays one searchable text element in the SVG.
    surface.setTextAsStrings(true);
    // QSvgGenerator measures with its resolution; its size is set before
    // painting begins.
    svg.setSize(QSize(1, 1));
    const std::unique_ptr<Chart> chart = layOut(surface);
    if (!chart) {
        result.error = "There is no chart to draw";
        return result;
    }
    // For example, a chart of 120 × 30 units gives a 960 × 480 drawing at 96 dpi.
    const int width = static_cast<int>(std::ceil(chart->width() * kScreenDotsPerInch / 12));
    const int height = static_cast<int>(std::ceil(chart->height() * kScreenDotsPerInch / 6));
    // Asked for a width, the picture is shown that wide; its drawing keeps its units.
    const QSize shown = size.widthPixels > 0
                            ? QSize(size.widthPixels, std::max(1, static_cast<int>(std::lround(
                                                                   static_cast<double>(size.widthPixels) * height / width))))
                            : QSize(width, height);
    // The shown size keeps the drawing's aspect ratio while the view box keeps its units. Asked
    // for 480 wide, a 960 × 480 drawing is shown at 480 × 240.
    svg.setSize(shown);
    svg.setViewBox(QRect(0, 0, width, height));
    QPainter painter;
    if (!painter.begin(&svg)) {
        result.error = "The picture could not be drawn";
        return result;
    }
    painter.fillRect(QRect(0, 0, width, height), Qt::white);
    surface.setPainter(&painter);
    chart->draw(surface, chart->whole(), ChartDetail::Full);
    // The surface is detached before the painter ends, so it never keeps a pointer to the local
    // painter.
    surface.setPainter(nullptr);
    painter.end();
    if (!writeAllOrNothing(QString::fromStdString(path), bytes)) {
        result.error = "The picture could not be written to " + path;
        return result;
    }
    result.written = true;
    result.width = shown.width();
    result.height = shown.height();
    return result;
}

}  // namespace

std::optional<PictureFormat> pictureFormatOf(const std::string& path) {
    const QString suffix = QFileInfo(QString::fromStdString(path)).suffix().toLower();
    // Only the last suffix counts, compared in lower case. A name with no suffix gives no format.
    if (suffix == QLatin1String("png")) return PictureFormat::Png;
    if (suffix == QLatin1String("svg")) return PictureFormat::Svg;
    if (suffix == QLatin1String("bmp")) return PictureFormat::Bmp;
    return std::nullopt;
}

std::string unknownPictureTypeMessage(const std::string& path) {
    const QString suffix = QFileInfo(QString::fromStdString(path)).suffix();
    if (suffix.isEmpty()) return "Pictures are saved as .png or .svg files: " + path + " has no extension";
    return "Pictures can be saved as .png or .svg files, not as ." + suffix.toStdString();
}

PictureResult writeChartPicture(const ChartLayOut& layOut, const std::string& path, const PictureSize& size,
                                const std::string& title) {
    const std::optional<PictureFormat> format = pictureFormatOf(path);
    // An unknown extension is refused before the chart is laid out.
    if (!format) return {false, unknownPictureTypeMessage(path), 0, 0};
    switch (*format) {
        case PictureFormat::Png: return writeImage(layOut, path, size, "PNG");
        case PictureFormat::Bmp: return writeImage(layOut, path, size, "BMP");
        case PictureFormat::Svg: return writeSvg(layOut, path, size, title);
    }
    // This is reached by no enum value; the default result has written false.
    return {};
}

}  // namespace gorvane
