/*
 * Draws the traditional tree in a chart view that scrolls and zooms, and turns mouse clicks into
 * cell signals. showTree stores the database pointer, the options and the grid, records which
 * cells are highlighted, measures the drawing and sizes the content. paintContent then takes the
 * cells in sight and either sketches them in lines and bars or draws them through the
 * PainterSurface, in the modern or the traditional look. Drawing geometry is kept in its own
 * units; dotsX and dotsY turn these into content pixels, and the base view's zoom and scroll turn
 * those into viewport pixels. Highlight flags sit in a flat vector, indexed by cellIndex and
 * rebuilt on each showTree.
 */
#include "mainwindow/charts/traditional/tree_chart_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "charts/traditional/modern_tree_drawing.h"
#include "charts/traditional/tree_print_geometry.h"
#include "charts/traditional/tree_screen.h"
#include "interfaces/palette.h"
#include "platform/printing/painter_surface.h"

namespace gorvane {

namespace {

// Below this line height on the screen, text cannot be read: the tree is
// sketched instead.
constexpr double kLegibleLinePixels = 5;
// In the modern look: whole names from this line height, initials from the
// next; below, the boxes alone, until a column is too narrow for a box.
constexpr double kModernNamesPixels = 7;
constexpr double kModernInitialsPixels = 3.5;
constexpr double kModernBoxPixels = 6;

}  // namespace

TreeChartView::TreeChartView(QWidget* parent) : ChartView(parent) {
    setObjectName(QStringLiteral("treeChart"));
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Base);
    QPalette colours = viewport()->palette();
    colours.setColor(QPalette::Base, Qt::white);
    viewport()->setPalette(colours);
    // The surface is bound to the viewport here, but it gets a painter only while paintContent
    // runs.
    surface_ = std::make_unique<PainterSurface>(viewport());
}

TreeChartView::~TreeChartView() = default;

// logicalDpi is in pixels per inch, so one drawing unit is a twelfth of an inch across and a sixth
// of an inch down; at 96 dpi that gives 8 and 16 pixels.
double TreeChartView::dotsX() const { return viewport()->logicalDpiX() / 12.0; }
double TreeChartView::dotsY() const { return viewport()->logicalDpiY() / 6.0; }

// Column-major and counted from 1: with 4 generations, g=2 and c=3 gives 2*4+1 = 9. Callers must
// check the range first, since nothing is checked here.
std::size_t TreeChartView::cellIndex(int g, int c) const {
    return static_cast<std::size_t>(c - 1) * static_cast<std::size_t>(grid_.generations) + static_cast<std::size_t>(g - 1);
}

void TreeChartView::showTree(const Database& db, const Params& params, const TreeGrid& grid, int subject) {
    db_ = &db;
    params_ = params;
    subject_ = subject;
    grid_ = grid;
    // Cleared to the grid's cell count, so that a tree of a different size leaves no stale flags
    // behind.
    highlighted_.assign(grid_.cells.size(), 0);
    for (int c = 1; c <= grid_.columns; ++c) {
        for (int g = 1; g <= grid_.generations; ++g) {
            const TreeCell& cell = grid_.at(g, c);
            // Ids beyond the database's bound are never looked up.
            if (cell.person() && cell.id <= db.individualBound() && db.person(cell.id).highlighted()) {
                highlighted_[cellIndex(g, c)] = 1;
            }
        }
    }
    // The font is set before measuring, because the measured geometry depends on it.
    const std::string font = params_.chartFont();
    if (!font.empty()) surface_->setFontName(font);
    geometry_ = measureTreeDrawing(*surface_, params_, grid_);
    setContentSize(QSizeF(geometry_.width() * dotsX(), geometry_.height() * dotsY()));
    // The current cell is cleared first, so an empty grid leaves no current cell.
    current_ = {};
    if (grid_.generations > 0) {
        const int column = subjectColumnOf(grid_, subject);
        setCurrentCell(1, column);
        scrollToCell(1, column);
    }
}

QString TreeChartView::cellText(int g, int c) const {
    if (!db_ || g < 1 || c < 1 || g > grid_.generations || c > grid_.columns) return {};
    const TreeCell& cell = grid_.at(g, c);
    // A cell with an id beyond the database's bound gives empty text.
    if (cell.id > db_->individualBound()) return {};
    return QString::fromStdString(screenCellText(*db_, params_, cell));
}

bool TreeChartView::cellHighlighted(int g, int c) const {
    if (g < 1 || c < 1 || g > grid_.generations || c > grid_.columns) return false;
    return highlighted_[cellIndex(g, c)] != 0;
}

void TreeChartView::setCellHighlighted(int g, int c, bool on) {
    if (g < 1 || c < 1 || g > grid_.generations || c > grid_.columns) return;
    highlighted_[cellIndex(g, c)] = on ? 1 : 0;
    viewport()->update();
}

void TreeChartView::setCurrentCell(int g, int c) {
    if (g < 1 || c < 1 || g > grid_.generations || c > grid_.columns) return;
    current_ = {g, c};
}

QRect TreeChartView::cellRect(int g, int c) const {
    const CellGeometry cell = geometry_.cell(g, c);
    // The box spans the column's width around the cell's centre x, and runs from the cell top down
    // by the box height.
    const QPointF topLeft = toViewport(QPointF((cell.x - cell.column / 2) * dotsX(), cell.top * dotsY()));
    const QPointF bottomRight =
        toViewport(QPointF((cell.x + cell.column / 2) * dotsX(), (cell.top + cell.boxHeight) * dotsY()));
    return QRectF(topLeft, bottomRight).toAlignedRect();
}

void TreeChartView::scrollToCell(int g, int c) {
    // A cell that already shows whole causes no scroll.
    if (viewport()->rect().contains(cellRect(g, c))) return;
    const CellGeometry cell = geometry_.cell(g, c);
    centreOn(QPointF(cell.x * dotsX(), (cell.top + cell.boxHeight / 2) * dotsY()));
}

TreeCellRange TreeChartView::cellsInSight() const {
    // Visible content pixels are divided by dots to get drawing units, which are what the
    // geometry's lookup takes.
    const QRectF visible = visibleContent();
    return geometry_.cellsIn(visible.left() / dotsX() - geometry_.column, visible.top() / dotsY(),
                             visible.right() / dotsX() + geometry_.column, visible.bottom() / dotsY());
}

bool TreeChartView::sketching() const {
    // The modern look sketches once a column is narrower than its box threshold; the traditional
    // look does so once a line is too short to read. For example, at 96 dpi a line of 1 unit at 25
    // % zoom is 16*0.25 = 4 pixels, below 5, so it is sketched.
    if (screenLook(params_) == ChartLook::Modern) return geometry_.column * dotsX() * zoom() < kModernBoxPixels;
    return geometry_.lineHeight * dotsY() * zoom() < kLegibleLinePixels;
}

ChartDetail TreeChartView::modernDetail() const {
    const double line = geometry_.lineHeight * dotsY() * zoom();
    // At 96 dpi, a line of 1 unit at 40 % zoom is 6.4 pixels: below the names threshold but at
    // least the initials one, so Initials.
    if (line >= kModernNamesPixels) return ChartDetail::Full;
    if (line >= kModernInitialsPixels) return ChartDetail::Initials;
    return ChartDetail::Shapes;
}

void TreeChartView::drawCells(DrawingSurface& surface, const TreeCellRange& range) {
    if (!db_) return;
    const std::string font = params_.chartFont();
    // The font is set on whatever surface is passed in, so a recording surface draws just as the
    // screen does.
    if (!font.empty()) surface.setFontName(font);
    if (screenLook(params_) == ChartLook::Modern) {
        surface.setFontSize(nameFontSize(params_));
        drawModernTreeCells(*db_, params_, surface, grid_, geometry_, range, subject_, modernDetail());
        return;
    }
    const TreeCellContext context{*db_, params_, surface, screenCellStyle(params_)};
    // The traditional look reads this view's highlight flags cell by cell through the lambda.
    drawTreeCells(context, grid_, geometry_, range, [this](int g, int c) { return cellHighlighted(g, c); });
}

void TreeChartView::paintContent(QPainter& painter, const QRectF& visible) {
    // The background is filled before the early returns, so an empty tree still paints white.
    painter.fillRect(visible, Qt::white);
    if (!db_ || grid_.generations == 0) return;
    const TreeCellRange range = cellsInSight();
    if (range.empty()) return;
    if (sketching()) {
        sketch(painter, range);
        return;
    }
    // The painter is detached again after drawing, so the surface never keeps a painter that
    // outlives this paint.
    surface_->setPainter(&painter);
    drawCells(*surface_, range);
    surface_->setPainter(nullptr);
}

// Lines for the bars, drop lines and marriage links, and a bar for every
// name, in whole viewport pixels; where several columns fall on one pixel
// only the first of them is drawn.
void TreeChartView::sketch(QPainter& painter, const TreeCellRange& range) const {
    painter.save();
    // The transform is reset, so that every coordinate below is in viewport pixels, made by px
    // from drawing units.
    painter.resetTransform();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const double sx = dotsX() * zoom();
    const double sy = dotsY() * zoom();
    const QPointF origin = toViewport(QPointF(0, 0));
    const auto px = [&](double x, double y) { return QPointF(origin.x() + x * sx, origin.y() + y * sy); };
    const TreeCellStyle style = screenCellStyle(params_);
    const double columnPixels = geometry_.column * sx;
    // When a column is narrower than a pixel, only every step-th column is drawn: 0.3 pixels per
    // column gives ceil(3.33) = 4.
    const int step = columnPixels >= 1 ? 1 : static_cast<int>(std::ceil(1 / columnPixels));

    QVector<QLineF> lines;
    QVector<QLineF> names;
    QVector<QLineF> lit;
    const double l = geometry_.lineHeight;
    for (int c = range.firstColumn; c <= range.lastColumn; c += step) {
        for (int g = range.firstGeneration; g <= range.lastGeneration; ++g) {
            const TreeCell& cell = grid_.at(g, c);
            // Cells with no person and no flags have nothing to draw.
            if (cell.empty() && cell.flags == 0) continue;
            const CellGeometry geo = geometry_.cell(g, c);
            const double x = geo.x;
            const double half = geo.column / 2;
            // Sibling bars and marriage links are stretched by step, so they also cover the
            // columns that are skipped.
            const double wide = half * step;
            const double y = geo.textTop;
            const double bottom = geo.top + geo.boxHeight;
            if (cell.has(NotFirstChild)) lines.append(QLineF(px(x - wide, geo.top), px(x, geo.top)));
            if (cell.has(MoreSiblings)) lines.append(QLineF(px(x, geo.top), px(x + wide, geo.top)));
            if (cell.has(NonRoot)) lines.append(QLineF(px(x, geo.top), px(x, y)));
            if (cell.empty()) {
                if (cell.has(PartnerNode) && cell.has(SpouseFollows)) {
                    lines.append(QLineF(px(x - wide, y + 0.5), px(x + wide, y + 0.5)));
                }
                continue;
            }
            // Each name bar stops short of the column's edges by half of kTreeNameRoom, so that
            // neighbouring bars stay apart.
            const double name = half - kTreeNameRoom / 2;
            (highlighted_[cellIndex(g, c)] ? lit : names).append(QLineF(px(x - name, y + 0.5), px(x + name, y + 0.5)));
            if (!geo.lastGeneration && cell.has(ChildrenBelow)) {
                // When a partner is involved, the line to the children runs from the cell's left
                // edge down to its bottom and then back to the centre; otherwise it drops straight
                // from below the text line.
                if (cell.has(PartnerNode) || cell.has(SpouseFollows)) {
                    lines.append(QLineF(px(x - half, y + 0.5), px(x - half, bottom)));
                    lines.append(QLineF(px(x - half, bottom), px(x, bottom)));
                } else {
                    lines.append(QLineF(px(x, y + l), px(x, bottom)));
                }
            }
        }
    }
    // A pen width of 0 is Qt's cosmetic one-pixel pen, whatever the zoom.
    painter.setPen(QPen(PainterSurface::qcolour(style.titles), 0));
    painter.drawLines(lines);
    // Name bars are 60 % of a line in pixels, with a minimum of one pixel, and flat caps keep them
    // from growing past their ends.
    const double barWidth = std::max(1.0, 0.6 * l * sy);
    painter.setPen(QPen(PainterSurface::qcolour(style.main), barWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawLines(names);
    painter.setPen(QPen(PainterSurface::qcolour(style.highlight), barWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawLines(lit);
    painter.restore();
}

TreeCellPlace TreeChartView::cellAtViewport(QPointF point) const {
    const QPointF content = toContent(point);
    return geometry_.cellAt(content.x() / dotsX(), content.y() / dotsY());
}

void TreeChartView::mousePressEvent(QMouseEvent* event) {
    // The cell under a press is recorded, so that the release can tell a click from a drag between
    // cells.
    if (event->button() == Qt::LeftButton) pressed_ = cellAtViewport(event->position());
    ChartView::mousePressEvent(event);
}

void TreeChartView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const TreeCellPlace place = cellAtViewport(event->position());
        // A release only counts as a click when it falls on the same cell as the press.
        if (place.valid() && place.generation == pressed_.generation && place.column == pressed_.column) {
            setCurrentCell(place.generation, place.column);
            Q_EMIT cellClickedText(place.generation, place.column, cellText(place.generation, place.column));
        }
        pressed_ = {};
    }
    ChartView::mouseReleaseEvent(event);
}

void TreeChartView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // A double click is passed on for any valid cell, with no check against the press.
        const TreeCellPlace place = cellAtViewport(event->position());
        if (place.valid()) {
            Q_EMIT cellDoubleClickedText(place.generation, place.column, cellText(place.generation, place.column));
        }
    }
    ChartView::mouseDoubleClickEvent(event);
}

}  // namespace gorvane
