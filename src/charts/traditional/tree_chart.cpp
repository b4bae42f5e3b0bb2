// The traditional tree's side of the chart contract: the grid laid out once,
// drawn in the classic look by the printout's own cell code, or in the
// modern look in boxes.
#include "charts/chart/chart_kinds.h"
#include "charts/traditional/modern_tree_drawing.h"
#include "charts/traditional/traditional_tree.h"
#include "charts/traditional/tree_drawing.h"

namespace gorvane {

namespace {

class TreeChart : public Chart {
public:
    TreeChart(const Database& db, const Params& params, TreeGrid grid, int subject, ChartLook look,
              DrawingSurface& measure)
        : db_(db), params_(params), grid_(std::move(grid)), subject_(subject), look_(look) {
        setFont(measure);
        geometry_ = measureTreeDrawing(measure, params_, grid_);
        measuredSize_ = measure.font().size;  // the names size the drawing measured in
    }

    double width() const override { return geometry_.width(); }
    double height() const override { return geometry_.height(); }

    void draw(DrawingSurface& surface, const ChartArea& area, ChartDetail detail) const override {
        setFont(surface);
        // A column further each side: a long name reaches into its neighbours.
        const TreeCellRange range = geometry_.cellsIn(area.left - geometry_.column, area.top,
                                                      area.right + geometry_.column, area.bottom);
        if (look_ == ChartLook::Modern) {
            surface.setFontSize(measuredSize_);
            drawModernTreeCells(db_, params_, surface, grid_, geometry_, range, subject_, detail);
            return;
        }
        const TreeCellContext context{db_, params_, surface, printedCellStyle(params_)};
        drawTreeCells(context, grid_, geometry_, range, {});
    }

    int personAt(double x, double y) const override {
        const TreeCellPlace place = geometry_.cellAt(x, y);
        if (!place.valid()) return 0;
        const TreeCell& cell = grid_.at(place.generation, place.column);
        return cell.person() && cell.id <= db_.individualBound() ? cell.id : 0;
    }

private:
    void setFont(DrawingSurface& surface) const {
        const std::string font = params_.chartFont();
        if (!font.empty()) surface.setFontName(font);
    }

    const Database& db_;
    Params params_;
    TreeGrid grid_;
    int subject_;
    ChartLook look_;
    TreeDrawingGeometry geometry_;
    double measuredSize_ = 10;
};

}  // namespace

std::unique_ptr<Chart> makeTreeChart(const Database& db, const Params& params, int subject, int generations,
                                     ChartLook look, DrawingSurface& measure) {
    WalkState walk;
    BuiltTree built = buildTraditionalTree(db, params, subject, generations, walk);
    return std::make_unique<TreeChart>(db, params, std::move(built.grid), subject, look, measure);
}

}  // namespace gorvane
