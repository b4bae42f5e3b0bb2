/*
 * Lays out and draws a fan chart of a subject's ancestors. layOutFan makes one FanPiece per
 * Ahnentafel position up to the generation count. Each piece gets its ring radii and angles, and
 * the known ancestor found through its child's parent family. drawFan fills every piece that
 * touches the area as a polygon, then in a second pass writes names into occupied pieces. fitText
 * tries shorter name forms and smaller sizes until one fits. pointAt and pieceAt convert between
 * inches about the centre and units, and pieceAt uses the same angle division as the layout.
 */
#include "charts/fan/fan_chart.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "charts/chart/person_look.h"
#include "database/text.h"
#include "interfaces/palette.h"

namespace gorvane {

namespace {

constexpr double kSubjectRadius = 1.1;  // inches
constexpr double kInnerRingWidth = 0.9;  // generations 2 to 4: names across
constexpr double kOuterRingWidth = 1.25;  // further out: names along the radius
// Margins are in units, not inches.
constexpr double kMarginX = 2;  // units
constexpr double kMarginY = 1;
// Arcs are drawn as polygons with a corner at least every this many degrees.
constexpr double kArcStep = 2;
// Below this size a name cannot be read on paper: the piece stays empty.
constexpr double kSmallestPoints = 4.5;

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

// A parent that is 0, out of range or not a valid record leaves its piece empty, and so all pieces
// beyond it too.
bool known(const Database& db, int id) { return id > 0 && id <= db.individualBound() && db.person(id).valid(); }

// For example, generation 5's ring begins at 1.1 + 3 × 0.9 = 3.8 inches and ends at 5.05.
double ringWidth(int generation) { return generation <= 4 ? kInnerRingWidth : kOuterRingWidth; }

// The point size a generation's names start from, from the names size.
double startingPoints(const Params& params, int generation) {
    double base = params.num(slot::kNameFontSize);
    // A names size below 7 is treated as unset, and 10 is used instead.
    if (base < 7) base = 10;
    // Indexed by generation, with generation 8 and beyond all taking −3.5. With base 10,
    // generation 5 starts at 8.5 points.
    const double step[] = {0, 1, 0, -1, -1.5, -2, -2.5, -3, -3.5};
    return base + step[std::min(generation, 8)];
}

struct TextBlock {
    std::vector<std::string> lines;
    double points = 0;
};

// Picks the fullest lines that fit `along` by `across` inches.
TextBlock fitText(DrawingSurface& surface, const Params& params, const Individual& person, int id, int generation,
                  double along, double across, ChartLook look, ChartDetail detail) {
    // The sex mark is added only in the modern look.
    const std::string mark = look == ChartLook::Modern ? std::string(sexMark(person)) : std::string();
    const auto marked = [&mark](const std::string& name) { return mark.empty() ? name : mark + " " + name; };
    const std::string years = params.on(slot::kShowLifeDates) ? lifeYears(person) : std::string();
    // Choices run fullest first; when years are shown, every form with years is tried before any
    // form without them.
    std::vector<std::vector<std::string>> choices;
    if (detail == ChartDetail::Initials) {
        choices.push_back({initialsOf(person)});
    } else {
        const std::string full = marked(nameOrId(person, id));
        const std::string forenames(trim(person.forenames));
        const std::string surname(trim(person.surname));
        const std::string brief = marked(shortName(person));
        if (!years.empty()) {
            choices.push_back({full, years});
            choices.push_back({marked(forenames), surname, years});
            choices.push_back({brief, years});
        }
        choices.push_back({full});
        choices.push_back({marked(forenames), surname});
        choices.push_back({brief});
        choices.push_back({initialsOf(person)});
    }
    // At each size every choice is tried before shrinking, so a shorter form at a larger size wins
    // over the full name at a smaller one. From 8.5, the sizes tried are 8.5, 8.0 and so on down
    // to 4.5.
    for (double points = startingPoints(params, generation); points >= kSmallestPoints; points -= 0.5) {
        surface.setFontSize(points);
        // Dividing by 6 down and 12 across turns the surface's units back into inches.
        const double lineHeight = surface.textHeight("M") / 6;
        for (const std::vector<std::string>& lines : choices) {
            if (lineHeight * static_cast<double>(lines.size()) > across) continue;
            bool fits = true;
            for (const std::string& line : lines) {
                // An empty line, such as a missing surname, rejects the whole choice rather than
                // leaving a blank line.
                if (line.empty() || surface.textWidth(line) / 12 > along) {
                    fits = false;
                    break;
                }
            }
            if (fits) return {lines, points};
        }
    }
    // Nothing fits even at 4.5 points: an empty block, so drawPieceText writes nothing.
    return {};
}

std::vector<SurfacePoint> piecePolygon(const FanLayout& layout, const FanPiece& piece) {
    std::vector<SurfacePoint> points;
    // At least one segment. A 22.5° piece gets ceil(11.25) = 12 segments, so 13 points on each
    // arc.
    const int steps = std::max(1, static_cast<int>(std::ceil((piece.end - piece.start) / kArcStep)));
    for (int i = 0; i <= steps; ++i) {
        points.push_back(layout.pointAt(piece.outer, piece.start + (piece.end - piece.start) * i / steps));
    }
    // The subject's disc has no inner arc. A half fan is closed through the centre; the full
    // circle is its outer circle alone.
    if (piece.inner <= 0) {
        if (piece.end - piece.start < 360) points.push_back(layout.pointAt(0, 0));
    } else {
        // The inner arc is traced backwards so that the outline runs round the piece without
        // crossing itself.
        for (int i = steps; i >= 0; --i) {
            points.push_back(layout.pointAt(piece.inner, piece.start + (piece.end - piece.start) * i / steps));
        }
    }
    return points;
}

// Tests the polygon's bounding box, so a piece whose box touches the area is drawn even when its
// curved shape does not.
bool polygonTouches(const std::vector<SurfacePoint>& points, const ChartArea& area) {
    double l = points.front().x, r = l, t = points.front().y, b = t;
    for (const SurfacePoint& p : points) {
        l = std::min(l, p.x);
        r = std::max(r, p.x);
        t = std::min(t, p.y);
        b = std::max(b, p.y);
    }
    return area.touches(l, t, r, b);
}

void drawPieceText(const Database& db, const Params& params, const FanLayout& layout, DrawingSurface& surface,
                   const FanPiece& piece, ChartLook look, ChartDetail detail) {
    const Individual& person = db.person(piece.id);
    const double mid = (piece.start + piece.end) / 2;
    double along = 0;
    double across = 0;
    double angle = 0;
    double cx = 0;
    double cy = 0;
    if (piece.generation == 1) {
        // Written level in the subject's disc (its upper half on a half fan).
        const double r = piece.outer;
        along = layout.fullCircle ? 1.7 * r : 1.6 * r;
        across = layout.fullCircle ? 1.2 * r : 0.75 * r;
        cy = layout.fullCircle ? 0 : -0.45 * r;
    } else {
        const double rmid = (piece.inner + piece.outer) / 2;
        const double arc = rmid * radians(piece.end - piece.start);
        const double depth = piece.outer - piece.inner;
        // The text is written across the ring when the arc is at least as long as the ring is
        // deep. Generation 3 of a half fan (radii 2.0–2.9, 45°): arc ≈ 1.92 ≥ 0.9, across.
        // Generation 8 of a full circle (2.8125°, radii 7.55–8.8): arc ≈ 0.40 < 1.25, so along the
        // radius.
        const bool across_ring = arc >= depth;
        // The room along the text is the smaller of the middle arc and the chord at the inner
        // radius plus the depth, less a margin.
        along = across_ring ? 0.86 * std::min(arc, 2 * piece.inner * std::sin(radians(piece.end - piece.start) / 2) + depth)
                            : 0.9 * depth;
        across = across_ring ? 0.85 * depth : 0.9 * arc;
        // Adding 90° lays the text along the ring; the bare mid angle points it outwards along the
        // radius.
        angle = across_ring ? mid + 90 : mid;
        cx = rmid * std::cos(radians(mid));
        cy = rmid * std::sin(radians(mid));
    }
    // Mid angles run up to 450 on a full circle and gain 90 more when written across; this folds
    // them into 0..360.
    angle = std::fmod(angle + 720, 360);
    // Never upside down: text that would read leftwards is turned round.
    if (angle > 90.5 && angle < 269.5) angle -= 180;
    // The font is saved and restored at the end, so the caller's size, bold and italic survive;
    // the fitting is measured unbolded.
    const FontSpec kept = surface.font();
    surface.setBold(false);
    const TextBlock block = fitText(surface, params, person, piece.id, piece.generation, along, across, look, detail);
    if (!block.lines.empty()) {
        surface.setFontSize(block.points);
        const double lineHeight = surface.textHeight("M") / 6;
        // (ux, uy) is the direction across the lines, in the surface's downward y.
        const double ux = std::sin(radians(angle));
        const double uy = -std::cos(radians(angle));
        const int count = static_cast<int>(block.lines.size());
        const bool lit = person.highlighted();
        surface.setForeColour(lit ? paletteIndex(params.num(slot::kHighlightColour)) : kBlack);
        for (int i = 0; i < count; ++i) {
            // Lines are stacked about the centre: for three lines the shifts are +1, 0 and −1 line
            // heights.
            const double shift = ((count - 1) / 2.0 - i) * lineHeight;
            surface.setBold(i == 0 && detail == ChartDetail::Full);
            // Only the last of two or more lines, and only when it holds an en dash, is italic.
            surface.setItalic(i > 0 && i == count - 1 && block.lines[static_cast<std::size_t>(i)].find("\u2013") != std::string::npos);
            // Inches are turned into units here: × 12 across, × 6 down.
            surface.printTurned(block.lines[static_cast<std::size_t>(i)], layout.centreX + (cx + ux * shift) * 12,
                                layout.centreY + (cy + uy * shift) * 6, angle);
        }
        surface.setForeColour(kBlack);
    }
    surface.setFontSize(kept.size);
    surface.setBold(kept.bold);
    surface.setItalic(kept.italic);
}

}  // namespace

int fanGenerations(const Params& params) {
    const double n = params.num(slot::kFanGenerations);
    // Only whole numbers from 4 to 8 are taken: 6 gives 6, while 6.5 or 9 give the default 5.
    if (n >= kFanFewestGenerations && n <= kFanMostGenerations && n == std::floor(n)) return static_cast<int>(n);
    return kFanDefaultGenerations;
}

bool fanFullCircle(const Params& params) { return params.on(slot::kFanFullCircle); }

// The subject's radius plus the widths of rings 2 to g − 1.
double fanInnerRadius(int generation) {
    if (generation <= 1) return 0;
    double r = kSubjectRadius;
    for (int g = 2; g < generation; ++g) r += ringWidth(g);
    return r;
}

double fanOuterRadius(int generation) {
    return generation <= 1 ? kSubjectRadius : fanInnerRadius(generation) + ringWidth(generation);
}

const FanPiece* FanLayout::pieceAtPosition(int position) const {
    // Positions count from 1; anything outside the pieces gives null.
    if (position < 1 || position > static_cast<int>(pieces.size())) return nullptr;
    return &pieces[static_cast<std::size_t>(position - 1)];
}

SurfacePoint FanLayout::pointAt(double radius, double degrees) const {
    return {centreX + radius * std::cos(radians(degrees)) * 12, centreY + radius * std::sin(radians(degrees)) * 6};
}

const FanPiece* FanLayout::pieceAt(double x, double y) const {
    const double dx = (x - centreX) / 12;
    const double dy = (y - centreY) / 6;
    const double r = std::hypot(dx, dy);
    // Inside the disc. On a half fan, a point below the centre (dy > 0, since y grows downwards)
    // is off the chart.
    if (r < fanOuterRadius(1)) {
        if (!fullCircle && dy > 0) return nullptr;
        return pieceAtPosition(1);
    }
    int generation = 0;
    // Rings meet without gaps, so at most one matches; beyond the last ring the generation stays 0
    // and the result is null.
    for (int g = 2; g <= generations; ++g) {
        if (r >= fanInnerRadius(g) && r < fanOuterRadius(g)) generation = g;
    }
    if (generation == 0) return nullptr;
    // Angles go clockwise from three o'clock because y points down. The half fan runs from nine
    // o'clock over the top; the full circle runs from six o'clock.
    const double start = fullCircle ? 90 : 180;
    const double span = fullCircle ? 360 : 180;
    const double angle = std::fmod(std::atan2(dy, dx) * 180 / std::numbers::pi - start + 720, 360);
    if (angle >= span) return nullptr;
    // For example, on a half fan in generation 3 at 100°, count is 4 and the index is int(100/180
    // × 4) = 2, giving position 6. `min` keeps rounding at the far edge inside the ring.
    const int count = 1 << (generation - 1);
    const int index = std::min(count - 1, static_cast<int>(angle / span * count));
    return pieceAtPosition(count + index);
}

FanLayout layOutFan(const Database& db, int subject, int generations, bool fullCircle) {
    FanLayout layout;
    // The generation count is clamped to 4..8 whatever the caller passes.
    layout.generations = std::clamp(generations, kFanFewestGenerations, kFanMostGenerations);
    layout.fullCircle = fullCircle;
    layout.subject = subject;
    const double radius = fanOuterRadius(layout.generations);
    layout.width = 2 * radius * 12 + 2 * kMarginX;
    // A half fan is only the upper half, so its height uses one radius.
    layout.height = (fullCircle ? 2 * radius : radius) * 6 + 2 * kMarginY;
    layout.centreX = layout.width / 2;
    // The centre sits one radius below the top margin: the bottom edge of a half fan, the middle
    // of a full circle.
    layout.centreY = kMarginY + radius * 6;

    // There are 2^g − 1 positions, e.g. 31 for five generations.
    const int positions = (1 << layout.generations) - 1;
    layout.pieces.resize(static_cast<std::size_t>(positions));
    const double start = fullCircle ? 90 : 180;
    const double span = fullCircle ? 360 : 180;
    for (int n = 1; n <= positions; ++n) {
        FanPiece& piece = layout.pieces[static_cast<std::size_t>(n - 1)];
        piece.position = n;
        int g = 1;
        while (n >= (1 << g)) ++g;
        piece.generation = g;
        const int count = 1 << (g - 1);
        const int index = n - count;
        piece.inner = fanInnerRadius(g);
        piece.outer = fanOuterRadius(g);
        // For n = 6 on a half fan the index is 2, so the piece spans 180 + 180 × 2/4 = 270° to
        // 315°.
        piece.start = g == 1 ? start : start + span * index / count;
        piece.end = g == 1 ? start + span : start + span * (index + 1) / count;
        if (n == 1) {
            piece.id = known(db, subject) ? subject : 0;
            continue;
        }
        // The child's position n/2 is always below n, so the pieces are filled in order and the
        // child's id is already settled.
        const FanPiece& child = layout.pieces[static_cast<std::size_t>(n / 2 - 1)];
        if (child.id == 0) continue;
        const int f = db.person(child.id).parentfamily;
        if (f <= 0 || f > db.familyBound()) continue;
        const Family& family = db.family(f);
        // Even positions take the father and odd ones the mother.
        const int parent = n % 2 == 0 ? family.husband() : family.wife();
        if (known(db, parent)) piece.id = parent;
    }
    return layout;
}

void drawFan(const Database& db, const Params& params, const FanLayout& layout, DrawingSurface& surface,
             ChartLook look, ChartDetail detail, const ChartArea& area) {
    const bool modern = look == ChartLook::Modern;
    for (const FanPiece& piece : layout.pieces) {
        const std::vector<SurfacePoint> polygon = piecePolygon(layout, piece);
        if (!polygonTouches(polygon, area)) continue;
        // A piece with no one gets the empty colours; position 1 is flagged so the subject can be
        // coloured as such.
        BoxColours colours = piece.id ? modernBoxColours(db.person(piece.id), piece.position == 1) : emptyBoxColours();
        // The traditional look is always white with black edges, whoever is in the piece.
        if (!modern) colours = {{255, 255, 255}, {0, 0, 0}};
        surface.setLineWidth(piece.position == 1 && modern ? 1.5 : 0.6);
        surface.fillPolygon(polygon, colours.fill, colours.edge);
    }
    // Line width is reset once the filling pass is over, whether or not names follow.
    surface.setLineWidth(0);
    // In the Shapes detail only the filled pieces are drawn.
    if (detail == ChartDetail::Shapes) return;
    for (const FanPiece& piece : layout.pieces) {
        if (piece.id == 0) continue;
        const std::vector<SurfacePoint> polygon = piecePolygon(layout, piece);
        if (!polygonTouches(polygon, area)) continue;
        drawPieceText(db, params, layout, surface, piece, look, detail);
    }
}

}  // namespace gorvane
