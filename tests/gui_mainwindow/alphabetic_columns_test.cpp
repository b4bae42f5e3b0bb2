// The alphabetic list draws its date and ID columns at measured positions,
// so that they line up under a Hebrew name as under a Latin one.
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <algorithm>

#include "mainwindow/alphabetic_columns.h"
#include "gui_support/window_harness.h"

namespace gorvane::test {
namespace {

// The leftmost column of `image` between x `from` and `to` in `rows` that
// holds a dark pixel; -1 when none does.
int firstInk(const QImage& image, const QRect& rows, int from, int to) {
    for (int x = std::max(0, from); x < std::min(to, image.width()); ++x) {
        for (int y = std::max(0, rows.top()); y <= std::min(rows.bottom(), image.height() - 1); ++y) {
            if (qGray(image.pixel(x, y)) < 128) return x;
        }
    }
    return -1;
}

TEST(AlphabeticColumns, FieldsComeFromTheLinesCharacterPositions) {
    const QString latin = QStringLiteral("Smith John           b 1 JAN 1900  12   ");
    const AlphabeticFields fields = alphabeticFields(latin);
    EXPECT_EQ(fields.name, QStringLiteral("Smith John          "));
    EXPECT_EQ(fields.date, QStringLiteral("b 1 JAN 1900 "));
    EXPECT_EQ(fields.id, QStringLiteral("12   "));
    const AlphabeticFields hebrew = alphabeticFields(QStringLiteral("כהן אברהם            d 2 FEB 1901  7    "));
    EXPECT_EQ(hebrew.name, QStringLiteral("כהן אברהם           "));
    EXPECT_EQ(hebrew.date, QStringLiteral("d 2 FEB 1901 "));
    EXPECT_EQ(hebrew.id, QStringLiteral("7    "));
}

TEST(AlphabeticColumns, DatesAndIdsLineUpUnderHebrewNames) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hebrew.ged"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("0 HEAD\r\n1 CHAR UTF-8\r\n"
               "0 @I1@ INDI\r\n1 NAME John /Smith/\r\n1 SEX M\r\n1 BIRT\r\n2 DATE 1 JAN 1900\r\n"
               "0 @I2@ INDI\r\n1 NAME \xd7\x90\xd7\x91\xd7\xa8\xd7\x94\xd7\x9d /\xd7\x9b\xd7\x94\xd7\x9f/\r\n"
               "1 SEX M\r\n1 BIRT\r\n2 DATE 1 JAN 1900\r\n0 TRLR\r\n");
    file.close();
    WindowHarness h;
    h.open(path.toStdString());
    ColumnList* list = h.list(NameSource::AlphaList);
    ASSERT_EQ(list->count(), 2);
    QApplication::processEvents();
    const QImage image = list->viewport()->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    // Where the column has room the name field is drawn wider (up to a
    // character less than the item, for the item's margins).
    const QFontMetrics metrics(list->font());
    const int character = metrics.horizontalAdvance(QLatin1Char('M'));
    const QRect first = list->visualItemRect(list->item(0));
    const AlphabeticColumns columns = alphabeticColumns(metrics, alphabeticNameRoom(metrics, first.width()));
    int dateInk[2];
    int idInk[2];
    for (int row = 0; row < 2; ++row) {
        const QRect rect = list->visualItemRect(list->item(row));
        const QRect pixels(QPoint(int(rect.left() * ratio), int(rect.top() * ratio)),
                           QPoint(int(rect.right() * ratio), int(rect.bottom() * ratio)));
        dateInk[row] = firstInk(image, pixels, pixels.left() + int((columns.date - 2 * character) * ratio),
                                pixels.left() + int(columns.id * ratio));
        idInk[row] = firstInk(image, pixels, pixels.left() + int((columns.id - 2 * character) * ratio), pixels.right());
        EXPECT_GE(dateInk[row], 0) << row;
        EXPECT_GE(idInk[row], 0) << row;
    }
    EXPECT_NEAR(dateInk[0], dateInk[1], 1);
    EXPECT_NEAR(idInk[0], idInk[1], 1);
}

}  // namespace
}  // namespace gorvane::test
