// A drawing surface that records every operation instead of drawing, for
// tests and for the command-line tool.
//
// Its text metric is fixed, so recorded positions are predictable:
//   text width  = characters x font size / 12 x units (half an em: a 12-point
//                 character is one x unit, 1/12 inch, wide; bold the same);
//   text height = font size / 10 y units (1.2 em: a 10-point line is one
//                 y unit, 1/6 inch, high), whatever the text.
// The page is 96 x 66 units (8 x 11 inches printable) unless set otherwise.
// Every font name is available except those listed in `missingFonts`.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "interfaces/drawing_surface.h"

namespace gorvane {

enum class DrawOpKind { Text, Line, Shape, BeginDocument, NewPage, EndDocument, AbortDocument, Clear, SaveImage, Yield };

struct DrawOp {
    DrawOpKind kind = DrawOpKind::Text;
    double x = 0;  // text: top-left; line: start
    double y = 0;
    double x2 = 0;  // line: end
    double y2 = 0;
    std::string text;  // text, document title, image path
    FontSpec font;
    int colour = 0;
    LineStyle style = LineStyle::Solid;
    int page = 1;
    // Shape: its corners (a box: the four corners), fill and edge; a box
    // keeps its corner radius. Turned text: its angle, and (x, y) its centre.
    std::vector<SurfacePoint> points;
    PaletteColour fill{};
    PaletteColour edge{};
    double radius = 0;
    double angle = 0;
    bool turned = false;
};

class RecordingSurface : public DrawingSurface {
public:
    RecordingSurface();

    double width = 96;
    double height = 66;
    std::set<std::string> missingFonts;
    // Answer of yieldToWindowSystem(); `onYield` runs first (a test's cancel).
    bool keepGoing = true;
    std::function<void()> onYield;
    bool refuseDocument = false;  // beginDocument answers false
    int abortResult = 1;

    std::vector<DrawOp> ops;
    bool documentOpen = false;
    bool documentEnded = false;
    bool documentAborted = false;

    // The recorded texts in order, and only those of one page.
    std::vector<DrawOp> texts() const;
    std::vector<DrawOp> lines() const;
    std::vector<DrawOp> shapes() const;
    std::vector<DrawOp> onPage(int page) const;

    double pageWidth() const override { return width; }
    double pageHeight() const override { return height; }
    const FontSpec& font() const override { return font_; }
    bool setFontName(std::string_view name) override;
    void setFontSize(double points) override { font_.size = points; }
    void setBold(bool on) override { font_.bold = on; }
    void setItalic(bool on) override { font_.italic = on; }
    void setUnderline(bool on) override { font_.underline = on; }
    int foreColour() const override { return colour_; }
    void setForeColour(int paletteIndex) override { colour_ = paletteIndex; }
    void setLineStyle(LineStyle style) override { style_ = style; }
    int backColour() const override { return back_; }
    void setBackColour(int paletteIndex) override { back_ = paletteIndex; }
    double currentX() const override { return x_; }
    double currentY() const override { return y_; }
    void setCurrentX(double x) override { x_ = x; }
    void setCurrentY(double y) override { y_ = y; }
    double textWidth(std::string_view text) override;
    double textHeight(std::string_view text) override;
    double averageCharWidth() override;
    void print(std::string_view text) override;
    void printLine(std::string_view text = {}) override;
    void line(double x1, double y1, double x2, double y2) override;
    void fillPolygon(const std::vector<SurfacePoint>& points, PaletteColour fill, PaletteColour edge) override;
    void fillBox(double x, double y, double width, double height, double radius, PaletteColour fill,
                 PaletteColour edge) override;
    void printTurned(std::string_view text, double x, double y, double degrees) override;
    bool beginDocument(std::string_view title) override;
    void newPage() override;
    int pageNumber() const override { return page_; }
    void endDocument() override;
    int abortDocument() override;
    void clear() override;
    bool saveImage(const std::string& path) override;
    bool yieldToWindowSystem() override;

private:
    DrawOp op(DrawOpKind kind) const;

    FontSpec font_;
    int colour_ = 0;
    int back_ = 15;
    LineStyle style_ = LineStyle::Solid;
    double x_ = 0;
    double y_ = 0;
    int page_ = 1;
};

}  // namespace gorvane
