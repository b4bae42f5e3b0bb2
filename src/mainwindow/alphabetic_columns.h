// The alphabetic list's lines drawn as three columns: the name field, the
// date field and the ID, each at a position measured in the list's font
// (the width of the characters before it), so that the dates and IDs line
// up under each other whatever script a name is written in. A right-to-left
// name is laid out within its own field and cannot carry the rest of its
// line along with it. The line's text itself is unchanged (clicks read the
// ID from character 36).
#pragma once

#include <QString>
#include <QStyledItemDelegate>

class QFontMetrics;

namespace gorvane {

struct AlphabeticFields {
    QString name;
    QString date;
    QString id;
};

// The fields of an alphabetic line, by the line's character positions.
AlphabeticFields alphabeticFields(const QString& line);

// Where the date and ID fields start, from the left of the line.
struct AlphabeticColumns {
    int date = 0;
    int id = 0;
};
AlphabeticColumns alphabeticColumns(const QFontMetrics& metrics);

class AlphabeticLineDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace gorvane
