// How one cell of the screen tree is set out in its column: each line of the
// cell's text broken at spaces to the column's width, and a word that is
// wider than the column on its own shortened in the middle ("Vast…sson"),
// so that nothing is cut off at the cell's edges. The grid makes each row as
// high as its tallest cell and shows a shortened name in full on hover.
#pragma once

#include <QFontMetrics>
#include <QString>
#include <QStringList>

namespace gorvane {

struct CellText {
    QStringList lines;     // the lines as drawn, each no wider than the column
    bool shortened = false;  // a word was shortened to fit
};

CellText setOutCell(const QString& text, const QFontMetrics& metrics, int width);

// Whether a cell's text ends with its drop line to the children (" | "),
// which the grid then draws on to the bottom of the row.
bool endsWithDropLine(const QString& text);

}  // namespace gorvane
