/*
 * A chart view that holds a Chart built by makeChart() on a PainterSurface bound to its viewport.
 * Chart positions are in chart units, turned into content pixels by dotsX() and dotsY(). The
 * surface is given the QPainter only during paintContent(), and how much of each person shows
 * depends on the on-screen height of a line of names. Clicks map from viewport to content pixels
 * to chart units, then to the person there.
 */
#include "mainwindow/charts/contract_chart_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/printing/painter_surface.h"

namespace gorvane {

namespace {

// The screen height of a line of names below which whole names cannot be
// read (initials still can, down to the second size).
constexpr double kReadableLinePixels = 7;
// Line heights in screen pixels.
constexpr double kInitialsLinePixels = 3.5;

}  // namespace

ContractChartView::ContractChartView(QWidget* parent) : ChartView(parent) {
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Base);
    surface_ = std::make_unique<PainterSurface>(viewport());
}

ContractChartView::~ContractChartView() = default;

// One chart unit is 1/12 inch across and 1/6 inch down; at 96 dpi that is 8 by 16 pixels.
double ContractChartView::dotsX() const { return viewport()->logicalDpiX() / 12.0; }
double ContractChartView::dotsY() const { return viewport()->logicalDpiY() / 6.0; }

void ContractChartView::showChart(const Database& db, const Params& params, const ChartRequest& request) {
    request_ = request;
    // Set before makeChart() so the layout is measured at 10 points.
    surface_->setFontSize(10);
    chart_ = makeChart(db, params, request, *surface_);
    if (!chart_) {
        // Without a chart the content is 1×1, so there is nothing to scroll.
        setContentSize(QSizeF(1, 1));
        return;
    }
    setContentSize(QSizeF(chart_->width() * dotsX(), chart_->height() * dotsY()));
    // setContentSize() has just reset the zoom to 1, so the fit starts from 100 %.
    fitToWindow();
    viewport()->update();
}

void ContractChartView::clearChart() {
    chart_.reset();
    setContentSize(QSizeF(1, 1));
}

ChartDetail ContractChartView::detail() const {
    // Points to inches (/72), to pixels (× dpi), times 1.2 for line spacing, times the zoom. At 10
    // points and 96 dpi this is 16 pixels at zoom 1 (full), 4.8 at 0.3 (initials) and 3.2 at 0.2
    // (shapes).
    const double line = surface_->font().size / 72.0 * viewport()->logicalDpiY() * 1.2 * zoom();
    if (line >= kReadableLinePixels) return ChartDetail::Full;
    if (line >= kInitialsLinePixels) return ChartDetail::Initials;
    return ChartDetail::Shapes;
}

int ContractChartView::personAtViewport(QPointF point) const {
    if (!chart_) return 0;
    const QPointF content = toContent(point);
    return chart_->personAt(content.x() / dotsX(), content.y() / dotsY());
}

void ContractChartView::drawOn(DrawingSurface& surface) const {
    if (chart_) chart_->draw(surface, chart_->whole(), ChartDetail::Full);
}

void ContractChartView::paintContent(QPainter& painter, const QRectF& visible) {
    painter.fillRect(visible, palette().color(QPalette::Base));
    if (!chart_) return;
    // The visible rectangle in chart units, so the chart draws only what is in sight.
    const ChartArea area{visible.left() / dotsX(), visible.top() / dotsY(), visible.right() / dotsX(),
                         visible.bottom() / dotsY()};
    // The chart's own white page under it, whatever the desktop's colours.
    painter.fillRect(QRectF(0, 0, chart_->width() * dotsX(), chart_->height() * dotsY()).intersected(visible),
                     Qt::white);
    // The painter lives only for this paint event, so the surface holds it just while drawing.
    surface_->setPainter(&painter);
    chart_->draw(*surface_, area, detail());
    surface_->setPainter(nullptr);
}

void ContractChartView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // A person is taken on release of the left button; the event goes on to the base class in
        // every case.
        const int id = personAtViewport(event->position());
        if (id > 0) Q_EMIT personClicked(id);
    }
    ChartView::mouseReleaseEvent(event);
}

void ContractChartView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const int id = personAtViewport(event->position());
        if (id > 0) Q_EMIT personDoubleClicked(id);
    }
    ChartView::mouseDoubleClickEvent(event);
}

}  // namespace gorvane
