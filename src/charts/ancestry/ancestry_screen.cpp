/*
 * Draws the ancestry chart on a screen picture: the subject and up to four generations of
 * ancestors, each with a bracket stroke back towards the child. One routine, rows, either draws or
 * only measures, so the extent used to size the picture and the label places used for clicking
 * come from the same arithmetic as the drawing. showAncestryChart collects the ancestors, picks a
 * layout and calls drawAncestryPicture, which sets the font, measures first when a fit hook is
 * given, then clears and draws.
 */
#include "charts/ancestry/ancestry_screen.h"

#include <algorithm>

#include "charts/ancestry/ancestry_entry.h"
#include "interfaces/palette.h"

namespace gorvane {

namespace {

// Length of the vertical stroke of a bracket, generations 1 to 4.
double bracketDrop(int generation) {
    // Generation 4 and any other value take the default.
    switch (generation) {
        case 1: return 4;
        case 2: return 1.7;
        case 3: return 0.8;
        default: return 0.25;
    }
}

// Every hook of the run may be empty, so each is run only when set.
void call(const std::function<void()>& hook) {
    if (hook) hook();
}

// Writes an entry's pieces, or only measures them: either way `x` ends
// where the entry ends.
class EntryPen {
public:
    EntryPen(DrawingSurface& s, bool draw, double x) : s_(s), draw_(draw), x_(x) {}

    // When drawing, x follows the surface's current X after printing; when measuring, text widths
    // are added to the starting x, so both modes end at the entry's right edge.
    void put(std::string_view text) {
        if (draw_) {
            s_.print(text);
            x_ = s_.currentX();
        } else {
            x_ += s_.textWidth(text);
        }
    }
    DrawingSurface& surface() { return s_; }
    double x() const { return x_; }

private:
    DrawingSurface& s_;
    bool draw_;
    double x_;
};

void putForeignName(const Params& params, EntryPen& pen, const Individual& person) {
    if (!params.on(slot::kAncestryShowOtherName)) return;
    const std::string name = trimmedForeignName(person);
    if (name.empty()) return;
    DrawingSurface& s = pen.surface();
    const double mode = params.num(slot::kOtherNameOption);
    // Mode above 1 prints in the other-name font at size 12 and then restores the saved name and
    // size. A font that cannot be selected returns before anything is printed, and nothing records
    // it, so each later entry tries again.
    if (mode > 1) {
        const std::string savedName = s.font().name;
        const double savedSize = s.font().size;
        // A font the picture cannot select leaves the name out.
        if (!s.setFontName(params.otherNameFont())) return;
        s.setFontSize(12);
        pen.put(" " + name);
        s.setFontName(savedName);
        s.setFontSize(savedSize);
    } else if (mode == 1) {
        pen.put(" " + name);
    }
}

// The extent only grows; it starts at the layout's left and top.
void reach(AncestryExtent& extent, double x, double y) {
    extent.right = std::max(extent.right, x);
    extent.bottom = std::max(extent.bottom, y);
}

AncestryExtent rows(const Database& db, const Params& params, const AncestryTables& tables, DrawingSurface& s,
                    const AncestryLayout& layout, const std::function<void(const AncestryLabelPlace&)>& placeLabel,
                    bool draw) {
    const double w = layout.width;
    const double h = layout.height;
    // Generations 0 to 4 stand a quarter of (width − 30) apart. For example, a width of 830 gives
    // columns 200 apart, so generation 4 is at left + 800.
    const double column = (w - 30) / 4;
    const double lineHeight = s.textHeight("XXX");
    // Dividing by 128 rather than 127, after taking off half a line, keeps row 127 clear of the
    // bottom. For example, a height of 640 and a line height of 10 give (640 − 5) / 128 ≈ 4.96 per
    // row.
    const double rowSpan = (h - 0.5 * lineHeight) / 128;
    AncestryExtent extent{layout.left, layout.top};
    if (draw) {
        s.setForeColour(kBlack);
        s.setBold(false);
    }
    for (int r = 1; r <= kAncestryRows; ++r) {
        const double y = layout.top + r * rowSpan;
        if (draw) s.setCurrentY(y);
        const int n = tables.positionOnRow(r);
        const int id = tables.at(n);
        // Empty positions and ids beyond the database's bound are skipped.
        if (id < 1 || id > db.individualBound()) continue;
        double x = layout.left;
        if (n > 1) {
            if (n >= 32) continue;  // generations 5 and 6 are not shown on screen
            const int g = ancestryGeneration(n);
            x = layout.left + g * column;
            // The bracket reaches (width − 30) / 6 back from the column, two thirds of the gap
            // between columns.
            const double back = x - (w - 30) / 6;
            // Even positions stroke down and odd ones stroke up. The 0.5 matches the horizontal
            // line drawn at y + 0.5.
            const double end = y + 0.5 + (n % 2 == 0 ? bracketDrop(g) : -bracketDrop(g));
            if (draw) {
                s.line(x - 0.5, y + 0.5, back, y + 0.5);
                s.lineTo(back, end);
            }
            // The bracket's far end counts towards the extent in both modes.
            reach(extent, back, end);
        }
        if (draw) s.moveTo(x, y);

        const Individual& person = db.person(id);
        // Highlighting applies only when the background is not white.
        const bool lit = s.backColour() != kWhite && person.highlighted();
        if (draw && lit) {
            s.setForeColour(kLightBlue);
            s.setBold(true);
        }
        // Measured in the weight it is drawn in.
        const bool wasBold = s.font().bold;
        if (!draw && lit) s.setBold(true);
        EntryPen pen(s, draw, x);
        pen.put(ancestryName(person));
        // The screen always shows the id, with spaces on both sides.
        pen.put(" [" + std::to_string(id) + "] ");
        putForeignName(params, pen, person);
        if (params.on(slot::kAncestryShowAlias)) {
            const std::string alias = trimmedAlias(person);
            if (!alias.empty()) pen.put(" " + alias);
        }
        pen.put(" " + ancestryDateText(person));
        if (!draw) s.setBold(wasBold);
        reach(extent, pen.x(), y + lineHeight);
        // The label's width is the distance the pen travelled from the entry's start.
        if (placeLabel) placeLabel(AncestryLabelPlace{n, x, y, pen.x() - x, lineHeight});
        if (draw) {
            s.setForeColour(kBlack);
            s.setBold(false);
        }
    }
    return extent;
}

}  // namespace

AncestryLayout ancestryLayoutWithin(double width, double height) {
    return AncestryLayout{kAncestryMarginX, kAncestryMarginY, width - 2 * kAncestryMarginX,
                          height - 2 * kAncestryMarginY};
}

AncestryExtent drawAncestryRows(const Database& db, const Params& params, const AncestryTables& tables,
                                DrawingSurface& picture, const AncestryLayout& layout,
                                const std::function<void(const AncestryLabelPlace&)>& placeLabel) {
    return rows(db, params, tables, picture, layout, placeLabel, true);
}

AncestryExtent measureAncestryRows(const Database& db, const Params& params, const AncestryTables& tables,
                                   DrawingSurface& picture, const AncestryLayout& layout) {
    return rows(db, params, tables, picture, layout, {}, false);
}

std::vector<AncestryLabelPlace> ancestryLabelPlaces(const Database& db, const Params& params,
                                                    const AncestryTables& tables, DrawingSurface& picture,
                                                    const AncestryLayout& layout) {
    std::vector<AncestryLabelPlace> places;
    rows(db, params, tables, picture, layout, [&places](const AncestryLabelPlace& place) { places.push_back(place); },
         false);
    return places;
}

void drawAncestryPicture(const Database& db, const Params& params, const AncestryTables& tables, DrawingSurface& s,
                         const AncestryLayout& layout, const std::function<void(double width, double height)>& fitPicture,
                         const std::function<void(const AncestryLabelPlace&)>& placeLabel) {
    const std::string font = params.chartFont();
    if (!font.empty()) s.setFontName(font);
    s.setFontSize(kAncestryPictureFontSize);
    // Measuring comes before clear, so fitPicture receives the drawn extent plus one margin on
    // each axis.
    if (fitPicture) {
        const AncestryExtent extent = measureAncestryRows(db, params, tables, s, layout);
        fitPicture(extent.right + kAncestryMarginX, extent.bottom + kAncestryMarginY);
    }
    s.clear();
    drawAncestryRows(db, params, tables, s, layout, placeLabel);
}

void showAncestryChart(AncestryScreenRun& run, int subject) {
    call(run.hooks.hideOtherDisplays);
    run.prompter.busy(true);
    run.memory.remembered = subject;
    collectAncestors(run.db, subject, run.tables);
    call(run.hooks.showPicture);

    // The prompt needs a subject, but the picture is drawn either way.
    if (run.tables.at(1) > 0) {
        const Individual& who = run.db.person(run.tables.at(1));
        run.prompter.prompt("Ancestry chart for ... " + ancestryName(who) +
                            ".  Click on a name, or select from menu/toolbar");
    }
    run.memory.screensubject = subject;
    // A supplied layout with a positive width wins; otherwise the picture's page, less the
    // margins, is used.
    const AncestryLayout layout = run.layout.width > 0
                                      ? run.layout
                                      : ancestryLayoutWithin(run.picture.pageWidth(), run.picture.pageHeight());
    drawAncestryPicture(run.db, run.params, run.tables, run.picture, layout, run.hooks.fitPicture,
                        run.hooks.placeLabel);

    run.prompter.busy(false);
    if (run.finished) run.finished();
    call(run.hooks.enableCloseDisplay);
}

}  // namespace gorvane
