// The fan chart's side of the chart contract.
#include "charts/chart/chart_kinds.h"
#include "charts/fan/fan_chart.h"

namespace gorvane {

namespace {

// Keeps the layout made once at creation; size, drawing and hit testing all read that same layout.
class FanChart : public Chart {
public:
    FanChart(const Database& db, const Params& params, FanLayout layout, ChartLook look)
        : db_(db), params_(params), layout_(std::move(layout)), look_(look) {}

    double width() const override { return layout_.width; }
    double height() const override { return layout_.height; }
    void draw(DrawingSurface& surface, const ChartArea& area, ChartDetail detail) const override {
        const std::string font = params_.chartFont();
        // An empty chart font leaves the surface's current font in use.
        if (!font.empty()) surface.setFontName(font);
        drawFan(db_, params_, layout_, surface, look_, detail, area);
    }
    // Gives 0 both off the chart and on an unknown ancestor's piece.
    int personAt(double x, double y) const override {
        const FanPiece* piece = layout_.pieceAt(x, y);
        return piece ? piece->id : 0;
    }

private:
    const Database& db_;
    // Params is held by value, while the database is a reference that must outlive the chart.
    Params params_;
    FanLayout layout_;
    ChartLook look_;
};

}  // namespace

std::unique_ptr<Chart> makeFanChart(const Database& db, const Params& params, int subject, int generations,
                                    bool fullCircle, ChartLook look) {
    // The layout is computed here, once, before the chart exists.
    return std::make_unique<FanChart>(db, params, layOutFan(db, subject, generations, fullCircle), look);
}

}  // namespace gorvane
