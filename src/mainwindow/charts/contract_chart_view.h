// Any chart that keeps the chart contract, on the screen: laid out on the
// view's own surface, drawn only where it is in sight, scrolled and zoomed
// as every chart view is. Zoomed out beyond reading, names become initials
// and then the boxes alone, never a smear. A click on a person passes on
// the person's ID.
#pragma once

#include <memory>

#include "charts/chart/chart.h"
#include "mainwindow/charts/chart_view.h"

namespace gorvane {

class PainterSurface;

class ContractChartView : public ChartView {
    Q_OBJECT
public:
    explicit ContractChartView(QWidget* parent = nullptr);
    ~ContractChartView() override;

    // Lays the chart out on the view's surface and shows it whole ("Fit").
    // `db` and the chart's other inputs must outlive the chart shown.
    void showChart(const Database& db, const Params& params, const ChartRequest& request);
    void clearChart();
    const Chart* chart() const { return chart_.get(); }
    const ChartRequest& request() const { return request_; }

    // How much a person shows at the zoom shown.
    ChartDetail detail() const;
    // The person at a viewport point, or 0.
    int personAtViewport(QPointF point) const;
    // Draws the whole chart on another surface as the screen does (tests).
    void drawOn(DrawingSurface& surface) const;

Q_SIGNALS:
    void personClicked(int id);
    void personDoubleClicked(int id);

protected:
    void paintContent(QPainter& painter, const QRectF& visible) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    double dotsX() const;
    double dotsY() const;

    std::unique_ptr<PainterSurface> surface_;
    std::unique_ptr<Chart> chart_;
    ChartRequest request_;
};

}  // namespace gorvane
