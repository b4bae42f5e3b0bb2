// The ancestry chart's side of the chart contract: the screen's chart spread
// over an area the size of a landscape page, grown where names reach
// further; a click on a name picks its person.
#include <algorithm>
#include <vector>

#include "charts/ancestry/ancestry_screen.h"
#include "charts/ancestry/ancestry_tables.h"
#include "charts/chart/chart_kinds.h"

namespace gorvane {

namespace {

// The area the chart is spread over: 10 by 7 inches.
constexpr double kAreaWidth = 120;
constexpr double kAreaHeight = 42;

class AncestryChart : public Chart {
public:
    AncestryChart(const Database& db, const Params& params, int subject, DrawingSurface& measure)
        : db_(db), params_(params) {
        collectAncestors(db_, subject, tables_);
        layout_ = ancestryLayoutWithin(kAreaWidth, kAreaHeight);
        setFont(measure);
        const AncestryExtent extent = measureAncestryRows(db_, params_, tables_, measure, layout_);
        width_ = std::max(kAreaWidth, extent.right + kAncestryMarginX);
        height_ = std::max(kAreaHeight, extent.bottom + kAncestryMarginY);
        labels_ = ancestryLabelPlaces(db_, params_, tables_, measure, layout_);
    }

    double width() const override { return width_; }
    double height() const override { return height_; }

    void draw(DrawingSurface& s, const ChartArea&, ChartDetail detail) const override {
        setFont(s);
        if (detail == ChartDetail::Shapes) return;
        drawAncestryRows(db_, params_, tables_, s, layout_, {});
    }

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
    Params params_;
    AncestryTables tables_;
    AncestryLayout layout_;
    double width_ = 0;
    double height_ = 0;
    std::vector<AncestryLabelPlace> labels_;
};

}  // namespace

std::unique_ptr<Chart> makeAncestryChart(const Database& db, const Params& params, int subject, int generations,
                                         ChartLook look, DrawingSurface& measure) {
    (void)look;
    Params chosen = params;
    chosen[slot::kAncestryGenerations].set(static_cast<double>(generations));
    return std::make_unique<AncestryChart>(db, chosen, subject, measure);
}

}  // namespace gorvane
