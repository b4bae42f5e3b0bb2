// The text grid that shows a traditional tree on the screen: one row per
// generation, one column per tree column, no grid lines, every cell a few
// centred lines in the chart font at 8.5 points. Each row is as high as
// its tallest cell, and a word wider than its column is shortened in the
// middle with the cell's full text on hover. Row 0 and column 0 are kept
// but made one pixel small, so only the tree cells show. It only displays
// what the core's ScreenTree says; clicks are passed on as the clicked
// cell's text.
#pragma once

#include <QTableWidget>

#include "charts/traditional/tree_screen.h"

namespace gorvane {

class TreeGridView : public QTableWidget {
    Q_OBJECT
public:
    explicit TreeGridView(QWidget* parent = nullptr);

    // Fills the grid and makes the subject's cell (row 1) current, so that it
    // scrolls into view.
    void showTree(const ScreenTree& tree);
    // Generations shown (rows less the hidden row 0); 0 when empty.
    int generationsShown() const { return rowCount() > 0 ? rowCount() - 1 : 0; }
    // The text of a cell (generation g, column c, both from 1).
    QString cellText(int g, int c) const;
    // The lines a cell shows, as set out for its column.
    QStringList cellLines(int g, int c) const;

Q_SIGNALS:
    void cellClickedText(int row, int column, const QString& text);
    void cellDoubleClickedText(int row, int column, const QString& text);
};

}  // namespace gorvane
