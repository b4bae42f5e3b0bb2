// The drawing surface on a QPainter: the printer, the chart picture of the
// main window and images all draw through it.
//
// Units: x = the device's dots per inch / 12, y = dots per inch / 6, from
// the paint device's logical resolution. Text is measured with the font
// metrics of the device itself. The painter is owned elsewhere (the print
// job begins and ends it); while there is none, measuring still works and
// drawing is skipped.
#pragma once

#include <QColor>
#include <QFont>
#include <QPaintDevice>
#include <QPainter>

#include "interfaces/drawing_surface.h"

namespace gorvane {

class PainterSurface : public DrawingSurface {
public:
    // `device` must outlive the surface.
    explicit PainterSurface(QPaintDevice* device);

    // The painter that draws on the device, or null while none is active.
    void setPainter(QPainter* painter);
    QPainter* painter() const { return painter_; }

    double pageWidth() const override;
    double pageHeight() const override;
    const FontSpec& font() const override { return font_; }
    bool setFontName(std::string_view name) override;
    void setFontSize(double points) override;
    void setBold(bool on) override;
    void setItalic(bool on) override;
    void setUnderline(bool on) override;
    int foreColour() const override { return fore_; }
    void setForeColour(int paletteIndex) override;
    void setLineStyle(LineStyle style) override { style_ = style; }
    int backColour() const override { return back_; }
    void setBackColour(int paletteIndex) override;
    double currentX() const override { return x_; }
    double currentY() const override { return y_; }
    void setCurrentX(double x) override { x_ = x; }
    void setCurrentY(double y) override { y_ = y; }
    double textWidth(std::string_view text) override;
    double textHeight(std::string_view text) override;
    double averageCharWidth() override;
    // Text with right-to-left letters is laid out as printRuns lays out a
    // line, as a piece of a left-to-right line.
    void print(std::string_view text) override;
    // One QTextLayout over all the pieces: Qt's bidirectional layout orders
    // them by the paragraph's direction (its first strong character). The
    // glyphs go out left to right, so that a PDF's text layer holds a
    // right-to-left word whole.
    void printRuns(const std::vector<TextRun>& runs) override;
    void printLine(std::string_view text = {}) override;
    void line(double x1, double y1, double x2, double y2) override;
    void fillPolygon(const std::vector<SurfacePoint>& points, PaletteColour fill, PaletteColour edge) override;
    void fillBox(double x, double y, double width, double height, double radius, PaletteColour fill,
                 PaletteColour edge) override;
    void printTurned(std::string_view text, double x, double y, double degrees) override;
    void setLineWidth(double points) override { lineWidth_ = points; }
    // Text goes out as strings in reading order rather than as laid-out
    // glyphs: an SVG then holds every name as real text, a right-to-left
    // one in its logical order, which the viewer lays out.
    void setTextAsStrings(bool on) { textAsStrings_ = on; }
    // A background of the desktop's colours in place of the chart's own
    // coloured one (white stays white: a saved picture is on white).
    void setDesktopBackground(const QColor& colour) { desktopBackground_ = colour; }
    // What the background index is filled with.
    QColor backgroundFill(int paletteIndex) const;
    bool beginDocument(std::string_view title) override;
    void newPage() override;
    int pageNumber() const override { return page_; }
    void endDocument() override;
    int abortDocument() override;
    void clear() override;
    bool saveImage(const std::string& path) override;
    bool yieldToWindowSystem() override { return true; }

    // The Qt font and colour now in use (for widgets that mirror the surface).
    QFont qfont() const;
    static QColor qcolour(int paletteIndex);

protected:
    void resetPosition();
    void setPageNumber(int page) { page_ = page; }
    QPaintDevice* device() const { return device_; }

private:
    // Lays the pieces out as one line in `direction` and draws it.
    void printLaidOut(const std::vector<TextRun>& runs, Qt::LayoutDirection direction);
    QPointF toDevice(double x, double y) const;
    QPen linePen(const QColor& colour) const;
    double dotsX() const;
    double dotsY() const;

    QPaintDevice* device_;
    QPainter* painter_ = nullptr;
    FontSpec font_;
    int fore_ = 0;
    int back_ = 15;
    LineStyle style_ = LineStyle::Solid;
    double lineWidth_ = 0;
    bool textAsStrings_ = false;
    QColor desktopBackground_;
    double x_ = 0;
    double y_ = 0;
    int page_ = 1;
};

}  // namespace gorvane
