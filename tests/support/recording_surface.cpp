/*
 * Records each drawing call as a DrawOp stamped with the current pen position, font, colour, line
 * style and page, so a test can afterwards pick out the texts, lines, shapes or one page's
 * operations. Printing and drawing move the pen as a real surface would: print advances x by the
 * fixed text width, printLine returns x to 0 and drops by one text height, a line leaves the pen
 * at its end, and newPage and clear put it back at the origin. The document calls update the open,
 * ended and aborted flags that tests inspect.
 */
#include "support/recording_surface.h"

#include "database/text.h"

namespace gorvane {

// Only the name is set here; size and the other attributes keep FontSpec's defaults.
RecordingSurface::RecordingSurface() { font_.name = "Arial"; }

// A snapshot of the current drawing state, whose fields each caller then overwrites where the
// operation differs, such as a line's end points or turned text's centre.
DrawOp RecordingSurface::op(DrawOpKind kind) const {
    DrawOp o;
    o.kind = kind;
    o.x = x_;
    o.y = y_;
    o.font = font_;
    o.colour = colour_;
    o.style = style_;
    o.page = page_;
    return o;
}

std::vector<DrawOp> RecordingSurface::texts() const {
    std::vector<DrawOp> out;
    for (const DrawOp& o : ops) {
        if (o.kind == DrawOpKind::Text) out.push_back(o);
    }
    return out;
}

std::vector<DrawOp> RecordingSurface::lines() const {
    std::vector<DrawOp> out;
    for (const DrawOp& o : ops) {
        if (o.kind == DrawOpKind::Line) out.push_back(o);
    }
    return out;
}

std::vector<DrawOp> RecordingSurface::shapes() const {
    std::vector<DrawOp> out;
    for (const DrawOp& o : ops) {
        if (o.kind == DrawOpKind::Shape) out.push_back(o);
    }
    return out;
}

void RecordingSurface::fillPolygon(const std::vector<SurfacePoint>& points, PaletteColour fill, PaletteColour edge) {
    DrawOp o = op(DrawOpKind::Shape);
    o.points = points;
    o.fill = fill;
    o.edge = edge;
    ops.push_back(std::move(o));
}

void RecordingSurface::fillBox(double x, double y, double width, double height, double radius, PaletteColour fill,
                               PaletteColour edge) {
    // The corners are recorded in the order (x, y), (x+w, y), (x+w, y+h), (x, y+h). The radius is
    // then set on the last op, which relies on fillPolygon appending exactly one op.
    fillPolygon({{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}}, fill, edge);
    ops.back().radius = radius;
}

// Turned text neither reads nor moves the pen; the given (x, y) is recorded in place of the pen
// position.
void RecordingSurface::printTurned(std::string_view text, double x, double y, double degrees) {
    DrawOp o = op(DrawOpKind::Text);
    o.x = x;
    o.y = y;
    o.text = std::string(text);
    o.angle = degrees;
    o.turned = true;
    ops.push_back(std::move(o));
}

std::vector<DrawOp> RecordingSurface::onPage(int page) const {
    std::vector<DrawOp> out;
    for (const DrawOp& o : ops) {
        if (o.page == page) out.push_back(o);
    }
    return out;
}

bool RecordingSurface::setFontName(std::string_view name) {
    // A name listed in missingFonts is refused, and the current font name stays as it was.
    if (missingFonts.count(std::string(name))) return false;
    font_.name = std::string(name);
    return true;
}

double RecordingSurface::textWidth(std::string_view text) {
    // Width counts characters as charCount counts them, not bytes; for example, 10 characters at
    // 12 points give 10 units, and at 6 points give 5.
    return static_cast<double>(charCount(text)) * font_.size / 12.0;
}

double RecordingSurface::textHeight(std::string_view) { return font_.size / 10.0; }

double RecordingSurface::averageCharWidth() { return font_.size / 12.0; }

void RecordingSurface::print(std::string_view text) {
    // Empty text records nothing, and because its width is zero the pen does not move either.
    if (!text.empty()) {
        DrawOp o = op(DrawOpKind::Text);
        o.text = std::string(text);
        ops.push_back(std::move(o));
    }
    x_ += textWidth(text);
}

void RecordingSurface::printLine(std::string_view text) {
    print(text);
    x_ = 0;
    // The drop is font size / 10 whatever the text, so a 10-point line moves y down by exactly 1.
    y_ += textHeight(text);
}

void RecordingSurface::line(double x1, double y1, double x2, double y2) {
    DrawOp o = op(DrawOpKind::Line);
    o.x = x1;
    o.y = y1;
    o.x2 = x2;
    o.y2 = y2;
    ops.push_back(std::move(o));
    // The pen ends at the line's end point, so successive lines chain from where the last one
    // finished.
    x_ = x2;
    y_ = y2;
}

bool RecordingSurface::beginDocument(std::string_view title) {
    // A refused document records no op and leaves every flag unchanged.
    if (refuseDocument) return false;
    DrawOp o = op(DrawOpKind::BeginDocument);
    o.text = std::string(title);
    ops.push_back(std::move(o));
    documentOpen = true;
    return true;
}

void RecordingSurface::newPage() {
    ops.push_back(op(DrawOpKind::NewPage));
    // Pages are numbered from 1; every op recorded after this one carries the new page number.
    ++page_;
    x_ = 0;
    y_ = 0;
}

void RecordingSurface::endDocument() {
    ops.push_back(op(DrawOpKind::EndDocument));
    documentOpen = false;
    documentEnded = true;
}

int RecordingSurface::abortDocument() {
    ops.push_back(op(DrawOpKind::AbortDocument));
    // The abort op is always recorded, but the document counts as closed and aborted only when
    // abortResult is positive; zero or a negative value leaves documentOpen as it was. The value
    // is returned unchanged either way.
    if (abortResult > 0) {
        documentOpen = false;
        documentAborted = true;
    }
    return abortResult;
}

void RecordingSurface::clear() {
    ops.push_back(op(DrawOpKind::Clear));
    x_ = 0;
    y_ = 0;
}

bool RecordingSurface::saveImage(const std::string& path) {
    DrawOp o = op(DrawOpKind::SaveImage);
    o.text = path;
    ops.push_back(std::move(o));
    // Nothing is written to disk; the path is only recorded, and the answer is always true.
    return true;
}

bool RecordingSurface::yieldToWindowSystem() {
    ops.push_back(op(DrawOpKind::Yield));
    // onYield runs before keepGoing is read, so a callback that clears keepGoing cancels on this
    // very call.
    if (onYield) onYield();
    return keepGoing;
}

}  // namespace gorvane
