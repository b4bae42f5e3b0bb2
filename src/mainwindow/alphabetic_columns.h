// The alphabetic list's lines drawn as three columns: the name field, the
// date field and the ID, each at a position measured in the list's font
// (the width of the characters before it), so that the dates and IDs line
// up under each other whatever script a name is written in. A right-to-left
// name is laid out within its own field and cannot carry the rest of its
// line along with it. The line's text itself is unchanged (clicks read the
// ID from character 36). Where the list's column has room for more than the
// line's 20 characters of name, the name field is drawn as wide as the room
// allows, from the person's record, so that a long name is not cut short.
#pragma once

#include <QString>
#include <QStyledItemDelegate>
#include <functional>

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
// `nameWidth`: the characters the name field is drawn in.
AlphabeticColumns alphabeticColumns(const QFontMetrics& metrics, int nameWidth = 20);

// The characters of name field that a line `width` pixels wide has room
// for beside the date and ID fields: 20 at least, and no more than the
// longest name there can be.
int alphabeticNameRoom(const QFontMetrics& metrics, int width);

class AlphabeticLineDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The name field of person `id` in `width` characters ("" when there is
    // no such person); without it the line's own 20 characters are drawn.
    using NameField = std::function<QString(int id, int width)>;
    void setNameField(NameField nameField) { nameField_ = std::move(nameField); }

private:
    NameField nameField_;
};

}  // namespace gorvane
