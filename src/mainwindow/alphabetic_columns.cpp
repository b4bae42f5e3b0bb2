#include "mainwindow/alphabetic_columns.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

#include "listings/list_lines.h"

namespace gorvane {

namespace {

constexpr int kDateStart = static_cast<int>(kAlphabeticNameWidth) + 1;  // after the name field and a space
constexpr int kIdStart = static_cast<int>(kAlphabeticIdColumn) - 1;

// Characters from..to (code points, from 0) of a line.
QString characters(const QList<uint>& line, int from, int count) {
    if (from >= line.size()) return QString();
    const QList<uint> part = line.mid(from, count);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(part.constData()), part.size());
}

// Left-aligned whatever the field holds, so that the field starts where
// its column does. Padding is left out: at the end of a right-to-left name
// it would stand at the field's left.
void drawField(QPainter* painter, const QRect& rect, QString text) {
    while (text.endsWith(QLatin1Char(' '))) text.chop(1);
    if (text.isEmpty()) return;
    painter->drawText(rect, Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

}  // namespace

AlphabeticFields alphabeticFields(const QString& line) {
    const QList<uint> chars = line.toUcs4();
    return {characters(chars, 0, static_cast<int>(kAlphabeticNameWidth)),
            characters(chars, kDateStart, static_cast<int>(kAlphabeticDateWidth)), characters(chars, kIdStart, -1)};
}

AlphabeticColumns alphabeticColumns(const QFontMetrics& metrics) {
    // The list's font is fixed-pitch: any character measures a column.
    const int character = metrics.horizontalAdvance(QLatin1Char('M'));
    return {kDateStart * character, kIdStart * character};
}

void AlphabeticLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    const QString line = background.text;
    background.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

    const AlphabeticFields fields = alphabeticFields(line);
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &background, widget);
    const AlphabeticColumns columns = alphabeticColumns(QFontMetrics(background.font));
    painter->save();
    painter->setFont(background.font);
    painter->setPen(background.palette.color(QPalette::Normal, (option.state & QStyle::State_Selected)
                                                                    ? QPalette::HighlightedText
                                                                    : QPalette::Text));
    painter->setClipRect(option.rect);
    const int left = text.left();
    drawField(painter, QRect(left, text.top(), columns.date, text.height()), fields.name);
    drawField(painter, QRect(left + columns.date, text.top(), columns.id - columns.date, text.height()), fields.date);
    drawField(painter, QRect(left + columns.id, text.top(), text.right() - left - columns.id, text.height()),
              fields.id);
    painter->restore();
}

}  // namespace gorvane
