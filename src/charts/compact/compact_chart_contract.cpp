// The compact descendants chart's side of the chart contract: the screen's
// lines, one row each. The classic look writes them as they are; the modern
// look draws the "|" and "|-" marks as lines and sets each person's line on
// a band coloured by sex.
#include <algorithm>
#include <charconv>
#include <system_error>

#include "charts/chart/chart_kinds.h"
#include "charts/chart/person_look.h"
#include "charts/compact/compact_screen.h"

namespace gorvane {

namespace {

// In surface units these are 1/6 inch on every side: 2 across and 1 down.
constexpr double kMarginX = 2;
constexpr double kMarginY = 1;

// The ID in a line's first brackets, or 0.
int idInLine(std::string_view line) {
    // Reads the digits after the first " [" up to a closing ']': "|- Ann Lee [7]" gives 7, while
    // "[x]" or a missing ']' gives 0. A signed number such as -3 parses, so callers check the ID
    // is in range.
    const std::size_t open = line.find(" [");
    if (open == std::string_view::npos) return 0;
    int id = 0;
    const char* first = line.data() + open + 2;
    const auto [end, error] = std::from_chars(first, line.data() + line.size(), id);
    return error == std::errc() && end < line.data() + line.size() && *end == ']' ? id : 0;
}

class CompactChart : public Chart {
public:
    CompactChart(const Database& db, const Params& params, std::vector<std::string> lines, int subject,
                 ChartLook look, DrawingSurface& measure)
        : db_(db), params_(params), lines_(std::move(lines)), subject_(subject), look_(look) {
        setFont(measure);
        // The modern look adds 35% to the line height to leave room for the coloured band, and 2
        // units to the width.
        lineHeight_ = measure.textHeight("M") * (look_ == ChartLook::Modern ? 1.35 : 1);
        double widest = 0;
        for (const std::string& line : lines_) widest = std::max(widest, measure.textWidth(line));
        width_ = widest + 2 * kMarginX + (look_ == ChartLook::Modern ? 2 : 0);
        height_ = static_cast<double>(lines_.size()) * lineHeight_ + 2 * kMarginY;
    }

    double width() const override { return width_; }
    double height() const override { return height_; }

    void draw(DrawingSurface& s, const ChartArea& area, ChartDetail detail) const override {
        setFont(s);
        // Converts the area to row indices with one spare row on each side, clamped to the lines:
        // with a line height of 1, area top 10 and bottom 20 give rows 8..20. With no lines, last
        // is -1 and nothing is drawn.
        const int first = std::max(0, static_cast<int>((area.top - kMarginY) / lineHeight_) - 1);
        const int last = std::min(static_cast<int>(lines_.size()) - 1, static_cast<int>((area.bottom - kMarginY) / lineHeight_) + 1);
        s.setForeColour(kBlack);
        for (int i = first; i <= last; ++i) {
            const std::string& line = lines_[static_cast<std::size_t>(i)];
            const double y = kMarginY + i * lineHeight_;
            if (look_ == ChartLook::Classic) {
                // Classic draws nothing at Shapes detail; Initials is drawn like Full in both
                // looks.
                if (detail == ChartDetail::Shapes) continue;
                s.moveTo(kMarginX, y);
                s.printRuns({{line, false}});
                continue;
            }
            drawModernLine(s, line, y, detail);
        }
    }

    int personAt(double x, double y) const override {
        // Outside the drawn rows or across the chart's width there is no person; the row comes
        // from truncating the vertical offset.
        if (y < kMarginY || x < 0 || x > width_) return 0;
        const auto row = static_cast<std::size_t>((y - kMarginY) / lineHeight_);
        if (row >= lines_.size()) return 0;
        const int id = idInLine(lines_[row]);
        return id > 0 && id <= db_.individualBound() ? id : 0;
    }

private:
    void setFont(DrawingSurface& s) const {
        // With no chart font in the options the surface keeps its current font, so measuring and
        // drawing must use surfaces set up alike.
        const std::string font = params_.chartFont();
        if (!font.empty()) s.setFontName(font);
    }

    void drawModernLine(DrawingSurface& s, const std::string& line, double y, ChartDetail detail) const {
        const std::size_t dash = line.find("|- ");
        // In "|  |- Ann Lee [7]" the dash is at 3, so marks is 3 and the text starts at 6; without
        // a dash the text starts at the first character that is not a space, '|' or '.'.
        const std::size_t marks = dash == std::string::npos ? line.find_first_not_of(" |.") : dash;
        const std::size_t textStart = dash == std::string::npos ? marks : dash + 3;
        // The x of byte i is the measured width of the line before it, so the marks sit where the
        // text would have put them in any font.
        const auto at = [&](std::size_t i) { return kMarginX + s.textWidth(std::string_view(line).substr(0, i)); };
        const double middle = y + lineHeight_ / 2;
        s.setForeColour(kDarkGrey);
        s.setLineWidth(1);
        // Each '|' before the text becomes a full-height line through the middle of a "|" glyph,
        // and each '.' a tick 0.1 unit tall on the line's middle.
        for (std::size_t i = 0; i < std::min(marks, line.size()); ++i) {
            const double x = at(i) + s.textWidth("|") / 2;
            if (line[i] == '|') s.line(x, y, x, y + lineHeight_);
            if (line[i] == '.') s.line(x, middle - 0.05, x, middle + 0.05);
        }
        // The "|-" becomes an elbow: down from the top to the middle, then across to 0.2 unit
        // before the text.
        if (dash != std::string::npos) {
            const double x = at(dash) + s.textWidth("|") / 2;
            s.line(x, y, x, middle);
            s.lineTo(at(dash + 3) - 0.2, middle);
        }
        s.setLineWidth(0);
        s.setForeColour(kBlack);
        // A line of marks alone has no text, so only its lines are drawn.
        if (textStart == std::string::npos || textStart >= line.size()) return;
        const std::string text = line.substr(textStart);
        const int id = idInLine(line);
        const double x = at(textStart);
        if (id > 0 && id <= db_.individualBound() && db_.person(id).valid()) {
            const Individual& person = db_.person(id);
            // The subject's colours apply only on a line with "|- "; the subject on a line without
            // one gets the colours of his or her sex.
            const BoxColours colours = modernBoxColours(person, id == subject_ && dash != std::string::npos);
            const std::string mark(sexMark(person));
            const double markWidth = mark.empty() ? 0 : s.textWidth(mark + " ");
            // A highlighted person gets an edge of width 2, others 0.5.
            s.setLineWidth(person.highlighted() ? 2 : 0.5);
            s.fillBox(x - 0.4, y + 0.08, s.textWidth(text) + markWidth + 0.8, lineHeight_ - 0.16, 0.6, colours.fill,
                      colours.edge);
            s.setLineWidth(0);
            if (detail == ChartDetail::Shapes) return;
            // Centres the text height in the band.
            s.moveTo(x, y + (lineHeight_ - s.textHeight("M")) / 2);
            if (!mark.empty()) s.print(mark + " ");
            s.printRuns({{text, false}});
            return;
        }
        // Text without a valid person ID gets no band and is printed in italic.
        if (detail == ChartDetail::Shapes) return;
        s.setItalic(true);
        s.moveTo(x, y + (lineHeight_ - s.textHeight("M")) / 2);
        s.printRuns({{text, false}});
        s.setItalic(false);
    }

    const Database& db_;
    // Held by value, so the chart font option stays readable after the caller's Params is gone.
    Params params_;
    std::vector<std::string> lines_;
    int subject_;
    ChartLook look_;
    double lineHeight_ = 1;
    double width_ = 0;
    double height_ = 0;
};

}  // namespace

std::unique_ptr<Chart> makeCompactChart(const Database& db, const Params& params, int subject, int generations,
                                        ChartLook look, DrawingSurface& measure) {
    // A copy of the options carries the requested generations to compactScreenLines, and a fresh
    // WalkState is used, leaving the caller's options and walks untouched; the chart itself keeps
    // the original options, from which it reads only the font.
    Params chosen = params;
    chosen[slot::kTreeGenerations].set(static_cast<double>(generations));
    WalkState walk;
    std::vector<std::string> lines = compactScreenLines(db, chosen, subject, walk);
    return std::make_unique<CompactChart>(db, params, std::move(lines), subject, look, measure);
}

}  // namespace gorvane
