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
    QStringList current;
    for (const QString& piece : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString word = fitWord(piece, metrics, width, out.shortened);
        if (current.isEmpty() || metrics.horizontalAdvance((current + QStringList{word}).join(QLatin1Char(' '))) <= width) {
            current.append(word);
            continue;
        }
        // The partner link mark (". .") goes down with the word before it
        // rather than stand alone on a line.
        QStringList next{word};
        if (word == QStringLiteral(".") && current.size() > 1) next.prepend(current.takeLast());
        out.lines.append(current.join(QLatin1Char(' ')));
        current = next;
    }
    out.lines.append(current.join(QLatin1Char(' ')));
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
