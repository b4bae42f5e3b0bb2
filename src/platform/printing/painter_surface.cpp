/*
 * Implements the QPainter drawing surface. Positions are in units of dpi/12 across and dpi/6 down,
 * and toDevice turns them into device dots. A current position advances as text and lines are
 * drawn. The font state is kept as a FontSpec and built into a QFont on each call. Text is drawn
 * in one of three ways. Plain text goes through drawText. Text with right-to-left letters, or
 * split into runs, is laid out with QTextLayout and emitted left to right. When textAsStrings_ is
 * set, text goes out as strings in reading order. Every drawing step first checks for a painter,
 * while measuring and moving the position never need one.
 */
#include "platform/printing/painter_surface.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPen>
#include <QTextLayout>
#include <algorithm>
#include <limits>
#include <numeric>

#include "interfaces/palette.h"
#include "platform/printing/picture_surface.h"

namespace gorvane {

namespace {

// The explicit length lets a string_view without a terminating null convert safely as UTF-8.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

Qt::PenStyle penStyle(LineStyle style) {
    switch (style) {
        case LineStyle::Dotted: return Qt::DotLine;
        case LineStyle::DashDot: return Qt::DashDotLine;
        case LineStyle::Solid: break;
    }
    // Any style not named in the switch is drawn solid.
    return Qt::SolidLine;
}

bool hasRightToLeft(std::string_view text) {
    // Plain ASCII, most of what charts print, has none.
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return false;
    const QString wide = qs(text);
    return std::any_of(wide.begin(), wide.end(), [](QChar c) {
        // DirR and DirAL are the strong right-to-left classes, including Arabic letters. Weak or
        // neutral characters do not count.
        return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
    });
}

// Draws a laid-out line with its top-left corner at `at`, the glyphs of each
// run going out from left to right. A PDF then holds a right-to-left word as
// one word, which text extraction reads back in order; drawn in reading
// order, each letter stands alone and the tiny gaps that rounding leaves
// between them break the word apart. An underline is drawn once under the
// whole line: Qt leaves it off some glyph runs.
void drawLeftToRight(QPainter& painter, const QTextLayout& layout, const QTextLine& line, QPointF at) {
    for (QGlyphRun run : layout.glyphRuns()) {
        run.setUnderline(false);
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        // The indices of the glyphs are sorted by x position. The stable sort keeps glyphs at
        // equal x in their original order.
        std::vector<qsizetype> order(static_cast<std::size_t>(glyphs.size()));
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&positions](qsizetype a, qsizetype b) { return positions[a].x() < positions[b].x(); });
        QList<quint32> sortedGlyphs;
        QList<QPointF> sortedPositions;
        for (const qsizetype k : order) {
            sortedGlyphs.append(glyphs[k]);
            sortedPositions.append(positions[k]);
        }
        run.setGlyphIndexes(sortedGlyphs);
        run.setPositions(sortedPositions);
        painter.drawGlyphRun(at, run);
    }
    if (layout.font().underline()) {
        const QFontMetricsF metrics(layout.font(), painter.device());
        // The underline's y is the line's top plus its ascent plus the font's underline offset. It
        // is at least one dot thick.
        const double y = at.y() + line.ascent() + metrics.underlinePos();
        painter.fillRect(QRectF(at.x(), y, line.naturalTextWidth(), std::max(1.0, metrics.lineWidth())),
                         painter.pen().color());
    }
}

}  // namespace

PainterSurface::PainterSurface(QPaintDevice* device) : device_(device) {
    // The default face is the system's general font family.
    font_.name = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family().toStdString();
}

void PainterSurface::setPainter(QPainter* painter) {
    painter_ = painter;
    // Every painter handed in gets antialiasing, including one re-attached after a restart.
    if (painter_) painter_->setRenderHint(QPainter::Antialiasing, true);
}

// At 96 dpi one x unit is 8 dots and one y unit is 16 dots.
double PainterSurface::dotsX() const { return device_->logicalDpiX() / 12.0; }
double PainterSurface::dotsY() const { return device_->logicalDpiY() / 6.0; }

QPointF PainterSurface::toDevice(double x, double y) const { return QPointF(x * dotsX(), y * dotsY()); }

// For example, a device 768 dots wide at 96 dpi is 96 units wide.
double PainterSurface::pageWidth() const { return device_->width() / dotsX(); }
double PainterSurface::pageHeight() const { return device_->height() / dotsY(); }

QFont PainterSurface::qfont() const {
    QFont f(QString::fromStdString(font_.name));
    // A size of zero or less falls back to 10 points.
    f.setPointSizeF(font_.size > 0 ? font_.size : 10);
    f.setBold(font_.bold);
    f.setItalic(font_.italic);
    f.setUnderline(font_.underline);
    return f;
}

QColor PainterSurface::qcolour(int paletteIndex) {
    const PaletteColour c = paletteColour(paletteIndex);
    return QColor(c.red, c.green, c.blue);
}

QColor PainterSurface::backgroundFill(int paletteIndex) const {
    // Index 15, the default background index, ignores the desktop colour. So does any index while
    // no valid desktop colour is set.
    if (desktopBackground_.isValid() && paletteIndex != 15) return desktopBackground_;
    return qcolour(paletteIndex);
}

bool PainterSurface::setFontName(std::string_view name) {
    const QString family = qs(name);
    // A blank or uninstalled family is refused, and the current font is kept.
    if (family.trimmed().isEmpty() || !QFontDatabase::hasFamily(family)) return false;
    font_.name = std::string(name);
    return true;
}

void PainterSurface::setFontSize(double points) { font_.size = points; }
void PainterSurface::setBold(bool on) { font_.bold = on; }
void PainterSurface::setItalic(bool on) { font_.italic = on; }
void PainterSurface::setUnderline(bool on) { font_.underline = on; }
void PainterSurface::setForeColour(int paletteIndex) { fore_ = paletteIndex; }
void PainterSurface::setBackColour(int paletteIndex) { back_ = paletteIndex; }

double PainterSurface::textWidth(std::string_view text) {
    return QFontMetricsF(qfont(), device_).horizontalAdvance(qs(text)) / dotsX();
}

// The height is the font's line height whatever the text, so an empty line still advances by a
// full row.
double PainterSurface::textHeight(std::string_view) { return QFontMetricsF(qfont(), device_).height() / dotsY(); }

double PainterSurface::averageCharWidth() { return QFontMetricsF(qfont(), device_).averageCharWidth() / dotsX(); }

void PainterSurface::print(std::string_view text) {
    if (!textAsStrings_ && hasRightToLeft(text)) {
        // A piece of a line that runs left to right: spaces at its ends stay
        // on their own sides, its right-to-left words read as one run.
        printLaidOut({{std::string(text), font_.bold}}, Qt::LeftToRight);
        return;
    }
    // The current y is the top of the text, so the ascent is added to reach the baseline drawText
    // expects.
    if (painter_ && !text.empty()) {
        const QFont f = qfont();
        painter_->setFont(f);
        painter_->setPen(qcolour(fore_));
        const QFontMetricsF metrics(f, device_);
        const QPointF at = toDevice(x_, y_);
        painter_->drawText(QPointF(at.x(), at.y() + metrics.ascent()), qs(text));
    }
    // The position advances even with no painter, so a measuring pass moves exactly as a drawing
    // pass does.
    x_ += textWidth(text);
}

void PainterSurface::printRuns(const std::vector<TextRun>& runs) {
    if (textAsStrings_) {
        std::string whole;
        for (const TextRun& run : runs) whole += run.text;
        // A line with right-to-left words goes out whole, for the viewer to order.
        if (hasRightToLeft(whole)) {
            print(whole);
            return;
        }
        // Each run's weight is set only while it prints, and the caller's bold setting is restored
        // afterwards.
        const bool wasBold = font_.bold;
        for (const TextRun& run : runs) {
            font_.bold = run.bold;
            print(run.text);
        }
        font_.bold = wasBold;
        return;
    }
    // Auto direction takes the paragraph direction from the first strong character.
    printLaidOut(runs, Qt::LayoutDirectionAuto);
}

void PainterSurface::printLaidOut(const std::vector<TextRun>& runs, Qt::LayoutDirection direction) {
    QString text;
    QList<QTextLayout::FormatRange> formats;
    for (const TextRun& run : runs) {
        const QString piece = qs(run.text);
        QTextLayout::FormatRange range;
        // Offsets are counted in the QString's UTF-16 units, matching the joined text even where
        // UTF-8 used more bytes.
        range.start = static_cast<int>(text.size());
        range.length = static_cast<int>(piece.size());
        range.format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
        formats.append(range);
        text += piece;
    }
    QTextLayout layout(text, qfont(), device_);
    QTextOption option;
    option.setTextDirection(direction);
    option.setWrapMode(QTextOption::NoWrap);
    // The line starts at the current position whatever its direction.
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    layout.setTextOption(option);
    layout.setFormats(formats);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        // The width is far beyond any real text, so the whole string stays on this single line.
        line.setLineWidth(std::numeric_limits<int>::max() / 4.0);
        line.setPosition(QPointF(0, 0));
    }
    layout.endLayout();
    // When no line could be made, the position does not move.
    const double width = line.isValid() ? line.naturalTextWidth() : 0;
    if (painter_ && !text.isEmpty()) {
        painter_->setPen(qcolour(fore_));
        drawLeftToRight(*painter_, layout, line, toDevice(x_, y_));
    }
    // The layout width is in device dots and is turned back into x units for the current position.
    x_ += width / dotsX();
}

void PainterSurface::printLine(std::string_view text) {
    print(text);
    // A printed line returns to the left edge and moves down one line height of the current font.
    x_ = 0;
    y_ += textHeight(text);
}

QPen PainterSurface::linePen(const QColor& colour) const {
    // About half a point wide unless set otherwise, and never thinner than one dot.
    const double points = lineWidth_ > 0 ? lineWidth_ : 0.5;
    return QPen(colour, std::max(1.0, device_->logicalDpiX() * points / 72.0), penStyle(style_), Qt::FlatCap,
                Qt::RoundJoin);
}

void PainterSurface::fillPolygon(const std::vector<SurfacePoint>& points, PaletteColour fill, PaletteColour edge) {
    // Fewer than three points make no polygon, and nothing is drawn.
    if (!painter_ || points.size() < 3) return;
    QPolygonF polygon;
    for (const SurfacePoint& p : points) polygon << toDevice(p.x, p.y);
    painter_->setPen(linePen(QColor(edge.red, edge.green, edge.blue)));
    painter_->setBrush(QColor(fill.red, fill.green, fill.blue));
    painter_->drawPolygon(polygon);
    // The brush is cleared so later lines and shapes are not filled.
    painter_->setBrush(Qt::NoBrush);
}

void PainterSurface::fillBox(double x, double y, double width, double height, double radius, PaletteColour fill,
                             PaletteColour edge) {
    if (!painter_) return;
    painter_->setPen(linePen(QColor(edge.red, edge.green, edge.blue)));
    painter_->setBrush(QColor(fill.red, fill.green, fill.blue));
    const QRectF box(toDevice(x, y), toDevice(x + width, y + height));
    // The radius is converted with the x scale for both corners' axes, so corners stay circular in
    // dots.
    const double r = radius * dotsX();
    painter_->drawRoundedRect(box, r, r);
    painter_->setBrush(Qt::NoBrush);
}

void PainterSurface::printTurned(std::string_view text, double x, double y, double degrees) {
    if (!painter_ || text.empty()) return;
    const QFont f = qfont();
    const QFontMetricsF metrics(f, device_);
    const QString wide = qs(text);
    painter_->save();
    painter_->translate(toDevice(x, y));
    painter_->rotate(degrees);
    painter_->setFont(f);
    painter_->setPen(qcolour(fore_));
    // drawText lays a right-to-left name out by itself and keeps it one string.
    const double width = metrics.horizontalAdvance(wide);
    // The text is centred on (x, y). It is moved back half its width, and its baseline sits
    // (ascent − descent)/2 below the point.
    painter_->drawText(QPointF(-width / 2, (metrics.ascent() - metrics.descent()) / 2), wide);
    painter_->restore();
}

void PainterSurface::line(double x1, double y1, double x2, double y2) {
    if (painter_) {
        painter_->setPen(linePen(qcolour(fore_)));
        painter_->drawLine(toDevice(x1, y1), toDevice(x2, y2));
    }
    // The current position ends at the line's far end, with or without a painter.
    x_ = x2;
    y_ = y2;
}

// The document can begin only while a painter is attached; the title is not used.
bool PainterSurface::beginDocument(std::string_view) { return painter_ != nullptr; }

void PainterSurface::newPage() {
    // A new page only counts up and returns the position to the top left; the device itself is
    // untouched.
    ++page_;
    resetPosition();
}

void PainterSurface::endDocument() {}

// Nothing is ended or aborted here, and abort reports 0.
int PainterSurface::abortDocument() { return 0; }

void PainterSurface::resetPosition() {
    x_ = 0;
    y_ = 0;
}

void PainterSurface::clear() {
    if (painter_) {
        // The whole device, whatever scale the painter draws at.
        painter_->save();
        // The transform is reset so the fill covers every device pixel, even while drawing is
        // scaled.
        painter_->resetTransform();
        painter_->fillRect(QRectF(0, 0, device_->width(), device_->height()), backgroundFill(back_));
        painter_->restore();
    }
    resetPosition();
}

bool PainterSurface::saveImage(const std::string& path) {
    // Only a surface drawing on a QImage can save; any other device returns false.
    auto* image = dynamic_cast<QImage*>(device_);
    return image && writeBmpFile(*image, QString::fromStdString(path));
}

}  // namespace gorvane
