#include "mainwindow/alphabetic_columns.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "listings/list_lines.h"

namespace gorvane {

namespace {

constexpr int kNameWidth = static_cast<int>(kAlphabeticNameWidth);
constexpr int kDateStart = kNameWidth + 1;  // after the name field and a space
constexpr int kIdStart = static_cast<int>(kAlphabeticIdColumn) - 1;
// The longest name field there can be: surname, space, forenames.
constexpr int kWholeName = static_cast<int>(kSurnameWidth + 1 + kForenamesWidth);
// The date and ID fields and the spaces before them.
constexpr int kAfterName = static_cast<int>(kAlphabeticDateWidth + kAlphabeticIdWidth) + 2;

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

AlphabeticColumns alphabeticColumns(const QFontMetrics& metrics, int nameWidth) {
    // The list's font is fixed-pitch: any character measures a column.
    const int character = metrics.horizontalAdvance(QLatin1Char('M'));
    const int wider = std::max(0, nameWidth - kNameWidth);
    return {(kDateStart + wider) * character, (kIdStart + wider) * character};
}

int alphabeticNameRoom(const QFontMetrics& metrics, int width) {
    const int character = std::max(1, metrics.horizontalAdvance(QLatin1Char('M')));
    return std::clamp(width / character - kAfterName, kNameWidth, kWholeName);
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

    AlphabeticFields fields = alphabeticFields(line);
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &background, widget);
    const QFontMetrics metrics(background.font);
    int nameWidth = kNameWidth;
    const int room = alphabeticNameRoom(metrics, text.width());
    if (nameField_ && room > kNameWidth) {
        // Every line of the column gets the same width, so that the dates line up.
        nameWidth = room;
        bool number = false;
        const int id = fields.id.trimmed().toInt(&number);
        const QString wide = number ? nameField_(id, room) : QString();
        if (!wide.isEmpty()) fields.name = wide;
    }
    const AlphabeticColumns columns = alphabeticColumns(metrics, nameWidth);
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
