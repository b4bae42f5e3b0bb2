// The ancestry chart's side of the chart contract. The classic look is the
// screen's chart spread over an area the size of a landscape page, grown
// where names reach further. The modern look sets each ancestor in a box,
// one column a generation, every person halfway between the parents, with
// a line from each child's box that forks to both parents' boxes. A click
// on a name or a box picks its person.
#include <algorithm>
#include <vector>

#include "charts/ancestry/ancestry_screen.h"
#include "charts/ancestry/ancestry_tables.h"
#include "charts/chart/chart_kinds.h"
#include "charts/chart/person_look.h"
#include "charts/output/printed_dates.h"

namespace gorvane {

namespace {

// The area the chart is spread over: 10 by 7 inches.
constexpr double kAreaWidth = 120;
constexpr double kAreaHeight = 42;

// The classic chart. Everything is measured once, in the constructor, on the measuring surface, so
// width, height and personAt need no surface afterwards. draw sets the same font, so the drawing
// matches what was measured.
class AncestryChart : public Chart {
public:
    AncestryChart(const Database& db, const Params& params, int subject, DrawingSurface& measure)
        : db_(db), params_(params) {
        collectAncestors(db_, subject, tables_);
        layout_ = ancestryLayoutWithin(kAreaWidth, kAreaHeight);
        setFont(measure);
        const AncestryExtent extent = measureAncestryRows(db_, params_, tables_, measure, layout_);
        // The size never falls below the area and grows only where the measured rows reach past
        // it. For example, rows reaching 130 across give a width of 130 plus kAncestryMarginX.
        width_ = std::max(kAreaWidth, extent.right + kAncestryMarginX);
        height_ = std::max(kAreaHeight, extent.bottom + kAncestryMarginY);
        // The label rectangles are kept for personAt.
        labels_ = ancestryLabelPlaces(db_, params_, tables_, measure, layout_);
    }

    double width() const override { return width_; }
    double height() const override { return height_; }

    void draw(DrawingSurface& s, const ChartArea&, ChartDetail detail) const override {
        setFont(s);
        // The Shapes detail draws nothing but sets the font, because this chart is text only.
        if (detail == ChartDetail::Shapes) return;
        drawAncestryRows(db_, params_, tables_, s, layout_, {});
    }

    // The first label whose rectangle holds the point, edges included, gives the person at that
    // label's position in the tables; 0 when no label does.
    int personAt(double x, double y) const override {
        for (const AncestryLabelPlace& place : labels_) {
            if (x >= place.x && x <= place.x + place.width && y >= place.y && y <= place.y + place.height) {
                return tables_.at(place.position);
            }
        }
        return 0;
    }

private:
    void setFont(DrawingSurface& s) const {
        const std::string font = params_.chartFont();
        if (!font.empty()) s.setFontName(font);
        s.setFontSize(kAncestryPictureFontSize);
    }

    const Database& db_;
    // The options are held by value, so makeAncestryChart can pass in a changed copy.
    Params params_;
    AncestryTables tables_;
    AncestryLayout layout_;
    double width_ = 0;
    double height_ = 0;
    std::vector<AncestryLabelPlace> labels_;
};

constexpr double kBoxWidth = 24;   // units across
constexpr double kColumnGap = 5;
constexpr double kMarginX = 2;
constexpr double kMarginY = 1;

// Positions are numbered with the subject at 1, the father of n at 2n and the mother at 2n+1.
// Generation g therefore holds positions 2^g to 2^(g+1)-1, and each generation takes its own
// column.
class ModernAncestryChart : public Chart {
public:
    ModernAncestryChart(const Database& db, const Params& params, int subject, int generations, DrawingSurface& measure)
        : db_(db), params_(params), generations_(std::clamp(generations, 3, 7)) {
        // There is room for positions 1 to 2^generations - 1, and index 0 stays unused. For 4
        // generations that is 16 entries, 15 of them used.
        positions_.assign(static_cast<std::size_t>(1 << generations_), 0);
        positions_[1] = subject;
        // Parents are looked up only for n below 2^(generations-1), so 2n+1 always stays within
        // the vector.
        for (int n = 1; n < (1 << (generations_ - 1)); ++n) {
            const int id = positions_[static_cast<std::size_t>(n)];
            if (id <= 0) continue;
            const int f = db.person(id).parentfamily;
            // An empty position, or a parent family that is missing or out of range, leaves both
            // parent places at 0.
            if (f <= 0 || f > db.familyBound()) continue;
            const Family& family = db.family(f);
            for (const int k : {0, 1}) {
                const int parent = k == 0 ? family.husband() : family.wife();
                // A parent is placed only when its id is within the table and the person is valid.
                if (parent > 0 && parent <= db.individualBound() && db.person(parent).valid()) {
                    positions_[static_cast<std::size_t>(2 * n + k)] = parent;
                }
            }
        }
        setFont(measure);
        lineHeight_ = measure.textHeight("M");
        // Boxes are two and a half lines high when life dates or places are shown, and one and a
        // half otherwise. The pitch adds 0.8 units between rows.
        boxHeight_ = lineHeight_ * (params_.on(slot::kShowLifeDates) || params_.on(slot::kShowPlaces) ? 2.5 : 1.5);
        pitch_ = boxHeight_ + 0.8;
    }

    // For example, 4 generations give 2*2 + 4*24 + 3*5 = 115 units.
    double width() const override { return 2 * kMarginX + generations_ * kBoxWidth + (generations_ - 1) * kColumnGap; }
    // There is one row for each position of the last generation; for 4 generations the height is 2
    // + 8 * pitch.
    double height() const override { return 2 * kMarginY + (1 << (generations_ - 1)) * pitch_; }

    void draw(DrawingSurface& s, const ChartArea& area, ChartDetail detail) const override {
        setFont(s);
        const FontSpec kept = s.font();
        s.setForeColour(kDarkGrey);
        s.setLineWidth(1);
        // The connecting lines are drawn first, so the boxes cover their ends. A child with
        // neither parent shown gets no line.
        for (int n = 1; n < (1 << (generations_ - 1)); ++n) {
            if (id(n) == 0 || (id(2 * n) == 0 && id(2 * n + 1) == 0)) continue;
            const Box child = box(n);
            const double fork = child.right + kColumnGap / 2;
            // With one parent missing, the vertical line runs from the child's middle to the other
            // parent.
            const double top = id(2 * n) ? middle(2 * n) : middle(n);
            const double bottom = id(2 * n + 1) ? middle(2 * n + 1) : middle(n);
            // Skipped when the lines lie wholly outside the area being drawn.
            if (!area.touches(child.right, top, child.right + kColumnGap, bottom)) continue;
            s.line(child.right, middle(n), fork, middle(n));
            s.line(fork, top, fork, bottom);
            for (const int parent : {2 * n, 2 * n + 1}) {
                if (id(parent)) s.line(fork, middle(parent), box(parent).left, middle(parent));
            }
        }
        s.setLineWidth(0);
        for (int n = 1; n < (1 << generations_); ++n) {
            if (id(n) == 0) continue;
            const Box b = box(n);
            if (!area.touches(b.left, b.top, b.right, b.bottom)) continue;
            const Individual& person = db_.person(id(n));
            const BoxColours colours = modernBoxColours(person, n == 1);
            // The subject and highlighted people get an edge 2 wide, and highlighted people's
            // edges take the highlight colour from the options.
            s.setLineWidth(n == 1 || person.highlighted() ? 2 : 0.75);
            const PaletteColour edge = person.highlighted()
                                           ? paletteColour(paletteIndex(params_.num(slot::kHighlightColour)))
                                           : colours.edge;
            s.fillBox(b.left, b.top, b.right - b.left, b.bottom - b.top, 0.8, colours.fill, edge);
            s.setLineWidth(0);
            if (detail == ChartDetail::Shapes) continue;
            s.setForeColour(kBlack);
            s.setBold(true);
            const std::string mark(sexMark(person));
            // The Initials detail shows the sex mark and the initials with no space between.
            // Otherwise it shows the mark, a space, then the name or the id.
            std::string name = detail == ChartDetail::Initials ? mark + initialsOf(person)
                                                                 : (mark.empty() ? "" : mark + " ") + nameOrId(person, id(n));
            if (params_.on(slot::kAncestryShowIds) && detail == ChartDetail::Full) name += " [" + std::to_string(id(n)) + "]";
            const double room = b.right - b.left - 0.8;
            // A full name wider than the box, less 0.8 units of padding, gives way to the short
            // name; the short name is not measured again.
            if (s.textWidth(name) > room && detail == ChartDetail::Full) {
                name = (mark.empty() ? "" : mark + " ") + shortName(person);
            }
            s.moveTo(b.left + 0.4, b.top + 0.15);
            s.printRuns({{name, true}});
            s.setBold(false);
            // The dates line is drawn only when the box is taller than two lines, that is, in the
            // 2.5-line boxes.
            if (detail == ChartDetail::Full && boxHeight_ > 2 * lineHeight_) {
                // The dates are shortened from the end until they fit the same room as the name.
                std::string dates = printedDateParts(person, params_).all();
                while (!dates.empty() && s.textWidth(dates) > room) dates.pop_back();
                s.setItalic(true);
                s.setForeColour(kDarkGrey);
                s.moveTo(b.left + 0.4, b.top + 0.15 + lineHeight_);
                s.printRuns({{dates, false}});
                s.setItalic(false);
                s.setForeColour(kBlack);
            }
        }
        // Only the size and boldness of the font are put back.
        s.setFontSize(kept.size);
        s.setBold(kept.bold);
    }

    // The first box holding the point, edges included, gives its person; 0 when the point is
    // outside every box.
    int personAt(double x, double y) const override {
        for (int n = 1; n < (1 << generations_); ++n) {
            if (id(n) == 0) continue;
            const Box b = box(n);
            if (x >= b.left && x <= b.right && y >= b.top && y <= b.bottom) return id(n);
        }
        return 0;
    }

private:
    struct Box {
        double left, top, right, bottom;
    };

    // Positions past the end of the vector read as empty, so asking for the parents of the last
    // generation gives 0.
    int id(int n) const { return n < static_cast<int>(positions_.size()) ? positions_[static_cast<std::size_t>(n)] : 0; }

    // The middle of position n's rows: halfway between the parents' places.
    double middle(int n) const {
        // For 4 generations and n=3: g=1 and span=4, so the middle is 1 + 1.5*4*pitch = 1 +
        // 6*pitch. That is halfway between the father at 6 (1 + 5*pitch) and the mother at 7 (1 +
        // 7*pitch).
        const int g = ancestryGeneration(n);
        const int span = 1 << (generations_ - 1 - g);
        return kMarginY + ((n - (1 << g)) + 0.5) * span * pitch_;
    }

    Box box(int n) const {
        // Columns step from the left margin one generation at a time, and each box is centred on
        // its middle.
        const double left = kMarginX + ancestryGeneration(n) * (kBoxWidth + kColumnGap);
        return {left, middle(n) - boxHeight_ / 2, left + kBoxWidth, middle(n) + boxHeight_ / 2};
    }

    void setFont(DrawingSurface& s) const {
        const std::string font = params_.chartFont();
        if (!font.empty()) s.setFontName(font);
        s.setFontSize(9);
    }

    const Database& db_;
    Params params_;
    int generations_;
    std::vector<int> positions_;
    double lineHeight_ = 1;
    double boxHeight_ = 2;
    double pitch_ = 3;
};

}  // namespace

// The modern look takes the generations directly and clamps them itself. The classic look takes
// them through a copy of the options with the generations slot set, so the caller's options are
// left unchanged.
std::unique_ptr<Chart> makeAncestryChart(const Database& db, const Params& params, int subject, int generations,
                                         ChartLook look, DrawingSurface& measure) {
    if (look == ChartLook::Modern) return std::make_unique<ModernAncestryChart>(db, params, subject, generations, measure);
    Params chosen = params;
    chosen[slot::kAncestryGenerations].set(static_cast<double>(generations));
    return std::make_unique<AncestryChart>(db, chosen, subject, measure);
}

}  // namespace gorvane
