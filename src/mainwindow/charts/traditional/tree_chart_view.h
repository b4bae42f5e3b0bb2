// The traditional tree on the screen, in the look the options choose: as on
// paper (the printout's own cell code) or in the modern look's boxes, on the
// window's painter, in a chart view that scrolls and zooms. Only the cells in sight are drawn;
// zoomed out too far for text to be read, the tree is sketched in lines and
// bars instead, so that a tree of tens of thousands of people moves without
// a stall.
//
// A click on a cell is passed on with the cell's screen text (its name and
// ID, as the text grid showed it), so that picking works at every zoom as
// it did on the grid. Each cell remembers whether it shows its person
// highlighted, so that the highlight command can switch one cell.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "charts/chart/chart.h"
#include "charts/traditional/tree_drawing.h"
#include "charts/traditional/tree_grid.h"
#include "database/tables.h"
#include "files/options/params.h"
#include "mainwindow/charts/chart_view.h"

namespace gorvane {

class PainterSurface;

class TreeChartView : public ChartView {
    Q_OBJECT
public:
    explicit TreeChartView(QWidget* parent = nullptr);
    ~TreeChartView() override;

    // Shows the laid-out tree of `subject`, drawn with the options as they
    // are now, at 100 %; the subject's cell becomes the current cell and is
    // scrolled into view. `db` must outlive the tree on the screen.
    void showTree(const Database& db, const Params& params, const TreeGrid& grid, int subject);

    // Generations and columns of the tree shown; 0 when empty.
    int generationsShown() const { return grid_.generations; }
    int columnsShown() const { return grid_.columns; }
    const TreeGrid& grid() const { return grid_; }
    const TreeDrawingGeometry& geometry() const { return geometry_; }

    // The screen text of a cell (generation g, column c, both from 1):
    // what a click on it passes on.
    QString cellText(int g, int c) const;
    bool cellHighlighted(int g, int c) const;
    void setCellHighlighted(int g, int c, bool on);

    // The cell clicked last, or the subject's after showTree.
    TreeCellPlace currentCell() const { return current_; }
    void setCurrentCell(int g, int c);
    // A cell's box in viewport pixels.
    QRect cellRect(int g, int c) const;
    // Scrolls the cell into the middle of the view unless it shows whole.
    void scrollToCell(int g, int c);

    // Draws the cells of `range` on another surface just as the screen
    // draws them (tests read a recording of it).
    void drawCells(DrawingSurface& surface, const TreeCellRange& range);
    // The cells the screen draws for what is now in sight (one column
    // beyond each side, for names wider than their column).
    TreeCellRange cellsInSight() const;
    // Whether the tree is now sketched rather than written out.
    bool sketching() const;
    // How much each person shows in the modern look at the zoom shown.
    ChartDetail modernDetail() const;

Q_SIGNALS:
    void cellClickedText(int row, int column, const QString& text);
    void cellDoubleClickedText(int row, int column, const QString& text);

protected:
    void paintContent(QPainter& painter, const QRectF& visible) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    double dotsX() const;
    double dotsY() const;
    TreeCellPlace cellAtViewport(QPointF point) const;
    std::size_t cellIndex(int g, int c) const;
    void sketch(QPainter& painter, const TreeCellRange& range) const;

    const Database* db_ = nullptr;
    Params params_;
    TreeGrid grid_;
    TreeDrawingGeometry geometry_;
    std::vector<uint8_t> highlighted_;
    int subject_ = 0;
    TreeCellPlace current_;
    TreeCellPlace pressed_;
    std::unique_ptr<PainterSurface> surface_;
};

}  // namespace gorvane
