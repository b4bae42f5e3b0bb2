// The surface every chart and printout draws on: the printer, the chart
// picture of the main window, an image, or a recorder in tests. Charts are
// written once against this interface.
//
// Units: 1 x unit = 1/12 inch, 1 y unit = 1/6 inch. Positions and sizes are
// in these units throughout; margins in inches become x 12 across and x 6
// down. Text is placed with its top-left corner at the current position and
// is measured on the surface itself, in its current font.
//
// Colours are indices 0..15 of the classic 16-colour PC palette (palette.h).
// Operations that only make sense on one kind of target (clear and save image
// on the picture, new page on the printer) are harmless no-ops elsewhere.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "interfaces/palette.h"

namespace gorvane {

enum class LineStyle { Solid = 0, Dotted = 2, DashDot = 3 };

// One piece of a line drawn in pieces (a name with its surname in bold).
struct TextRun {
    std::string text;
    bool bold = false;
};

// A point in surface units.
struct SurfacePoint {
    double x = 0;
    double y = 0;
};

struct FontSpec {
    std::string name;
    double size = 10;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    // Printable page (or picture) size.
    virtual double pageWidth() const = 0;
    virtual double pageHeight() const = 0;

    // The font for text drawn and measured afterwards. setFontName answers
    // false (and keeps the old name) when the target has no such font.
    virtual const FontSpec& font() const = 0;
    virtual bool setFontName(std::string_view name) = 0;
    virtual void setFontSize(double points) = 0;
    virtual void setBold(bool on) = 0;
    virtual void setItalic(bool on) = 0;
    virtual void setUnderline(bool on) = 0;

    virtual int foreColour() const = 0;
    virtual void setForeColour(int paletteIndex) = 0;
    virtual void setLineStyle(LineStyle style) = 0;
    virtual int backColour() const = 0;
    virtual void setBackColour(int paletteIndex) = 0;

    virtual double currentX() const = 0;
    virtual double currentY() const = 0;
    virtual void setCurrentX(double x) = 0;
    virtual void setCurrentY(double y) = 0;

    virtual double textWidth(std::string_view text) = 0;
    // The height of a one-line text is the line height of the current font.
    virtual double textHeight(std::string_view text) = 0;
    // The font's average character width (for tab columns).
    virtual double averageCharWidth() = 0;

    // Draws text at the current position; current X moves to its end.
    virtual void print(std::string_view text) = 0;
    // Draws pieces that together make one line (each in the current font,
    // bold as the piece says) as one paragraph, so that a right-to-left name
    // keeps its words in order and the spaces between them. Surfaces that
    // lay text out by direction override this; the fallback prints the
    // pieces one after the other. Current X moves to the end of the line;
    // bold is as it was before.
    virtual void printRuns(const std::vector<TextRun>& runs) {
        const bool wasBold = font().bold;
        for (const TextRun& run : runs) {
            setBold(run.bold);
            print(run.text);
        }
        setBold(wasBold);
    }
    // Draws text (if any), then current X = 0 (the page's left edge) and
    // current Y moves down one line height.
    virtual void printLine(std::string_view text = {}) = 0;

    // A line in the fore colour and line style; the current position
    // becomes its end point.
    virtual void line(double x1, double y1, double x2, double y2) = 0;

    // Filled shapes (boxes of the modern look, the fan chart's pieces): the
    // fill and the edge are true colours; the edge is drawn in the line
    // width. Surfaces without fills draw the outline in the fore colour.
    virtual void fillPolygon(const std::vector<SurfacePoint>& points, PaletteColour fill, PaletteColour edge) {
        (void)fill;
        (void)edge;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const SurfacePoint& a = points[i];
            const SurfacePoint& b = points[(i + 1) % points.size()];
            line(a.x, a.y, b.x, b.y);
        }
    }
    // A box whose corners are rounded by `radius` x units (half as many y
    // units down, so that the corner is round on paper).
    virtual void fillBox(double x, double y, double width, double height, double radius, PaletteColour fill,
                         PaletteColour edge) {
        (void)radius;
        fillPolygon({{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}}, fill, edge);
    }
    // Text centred on (x, y), turned `degrees` clockwise about that point
    // (as measured on paper). The current position is left as it was.
    virtual void printTurned(std::string_view text, double x, double y, double degrees) {
        (void)degrees;
        const double oldX = currentX();
        const double oldY = currentY();
        moveTo(x - textWidth(text) / 2, y - textHeight(text) / 2);
        print(text);
        moveTo(oldX, oldY);
    }
    // The width of lines and shape edges drawn afterwards, in points; 0
    // (the default) is the surface's own hairline.
    virtual void setLineWidth(double points) { (void)points; }

    // Starts a printed document; `title` names the job (and the PDF file a
    // printer without a device proposes). False when no job could be
    // started (for example the user cancelled the file dialog).
    virtual bool beginDocument(std::string_view title) = 0;
    // Why beginDocument failed; empty when the user cancelled it.
    virtual std::string documentError() const { return {}; }
    virtual void newPage() = 0;
    // Number of the page being drawn, from 1.
    virtual int pageNumber() const = 0;
    // All pages go out; the document is complete.
    virtual void endDocument() = 0;
    // Discards the job. Greater than 0 on success.
    virtual int abortDocument() = 0;

    // Picture only: empties it (current position 0,0) and writes it out as a
    // BMP file (false when the file could not be written).
    virtual void clear() = 0;
    virtual bool saveImage(const std::string& path) = 0;

    // Lets the window system handle pending events (the Cancel Print button).
    // Answers whether drawing should go on.
    virtual bool yieldToWindowSystem() = 0;

    // Helpers built on the operations above.

    // Line from the current position.
    void lineTo(double x, double y) { line(currentX(), currentY(), x, y); }
    // Line from the current position by an offset.
    void lineBy(double dx, double dy) { lineTo(currentX() + dx, currentY() + dy); }
    void moveTo(double x, double y) {
        setCurrentX(x);
        setCurrentY(y);
    }
    // Tab to column n: the next text starts n - 1 average character widths
    // from the left edge (column 1 is the edge); a column already passed is
    // taken on the next line.
    void tabToColumn(int n) {
        const double x = (n - 1) * averageCharWidth();
        if (currentX() > x) printLine();
        setCurrentX(x);
    }
};

}  // namespace gorvane
