#include "mainwindow/charts/traditional/tree_cell_text.h"

namespace gorvane {

namespace {

QString fitWord(const QString& word, const QFontMetrics& metrics, int width, bool& shortened) {
    if (metrics.horizontalAdvance(word) <= width) return word;
    shortened = true;
    return metrics.elidedText(word, Qt::ElideMiddle, width);
}

// Greedy breaking at spaces; a line's own leading and trailing spaces are
// kept when it fits whole (" | " must stay centred on the column).
void breakLine(const QString& line, const QFontMetrics& metrics, int width, CellText& out) {
    if (metrics.horizontalAdvance(line) <= width) {
        out.lines.append(line);
        return;
    }
    QString current;
    for (const QString& piece : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString word = fitWord(piece, metrics, width, out.shortened);
        const QString joined = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
        if (current.isEmpty() || metrics.horizontalAdvance(joined) <= width) {
            current = joined;
        } else {
            out.lines.append(current);
            current = word;
        }
    }
    out.lines.append(current);
}

}  // namespace

CellText setOutCell(const QString& text, const QFontMetrics& metrics, int width) {
    CellText out;
    if (text.isEmpty()) return out;
    for (const QString& line : text.split(QLatin1Char('\n'))) breakLine(line, metrics, width, out);
    return out;
}

bool endsWithDropLine(const QString& text) { return text.endsWith(QStringLiteral(" | ")); }

}  // namespace gorvane
