#include "mainwindow/charts/traditional/tree_grid_view.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <limits>

#include "platform/printing/painter_surface.h"

namespace gorvane {

namespace {

QFont chartFont(const std::string& name) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    const QString family = QString::fromStdString(name).trimmed();
    if (!family.isEmpty() && QFontDatabase::hasFamily(family)) font.setFamily(family);
    font.setPointSizeF(kScreenTreeFontSize);
    return font;
}

// Draws a cell's lines centred from its top, a name wider than the column
// broken onto a further line, and whatever does not fit cut off at the
// cell's bottom (never elided): the last drop line then runs on to the next
// row's sibling bar.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QString text = index.data(Qt::DisplayRole).toString();
        if (text.isEmpty()) return;
        painter->save();
        painter->setClipRect(option.rect);
        const QVariant font = index.data(Qt::FontRole);
        painter->setFont(font.isValid() ? font.value<QFont>() : option.font);
        const QVariant colour = index.data(Qt::ForegroundRole);
        painter->setPen(colour.isValid() ? colour.value<QBrush>().color() : option.palette.color(QPalette::Text));
        QRect area = option.rect;
        area.setHeight(std::numeric_limits<short>::max());
        painter->drawText(area, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text);
        painter->restore();
    }
};

}  // namespace

TreeGridView::TreeGridView(QWidget* parent) : QTableWidget(parent) {
    setObjectName(QStringLiteral("treeGrid"));
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // No selection colours: a cell keeps its own colour when clicked.
    setSelectionMode(QAbstractItemView::NoSelection);
    // A name wider than its column breaks onto a second line of the cell.
    setWordWrap(true);
    setItemDelegate(new CellDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    connect(this, &QTableWidget::cellClicked, this,
            [this](int row, int column) { Q_EMIT cellClickedText(row, column, item(row, column) ? item(row, column)->text() : QString()); });
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        Q_EMIT cellDoubleClickedText(row, column, item(row, column) ? item(row, column)->text() : QString());
    });
}

void TreeGridView::showTree(const ScreenTree& tree) {
    clear();
    const QFont font = chartFont(tree.fontName);
    setFont(font);
    const QFontMetrics metrics(font);
    setRowCount(tree.generations + 1);
    setColumnCount(tree.columns + 1);
    setRowHeight(0, 1);
    setColumnWidth(0, 1);
    const int columnWidth = metrics.horizontalAdvance(QString::fromUtf8(kScreenColumnSample.data(), kScreenColumnSample.size()));
    const int rowHeight = kScreenRowLines * metrics.height();
    for (int c = 1; c <= tree.columns; ++c) setColumnWidth(c, columnWidth);
    for (int g = 1; g <= tree.generations; ++g) {
        setRowHeight(g, rowHeight);
        for (int c = 1; c <= tree.columns; ++c) {
            const ScreenCell& cell = tree.at(g, c);
            auto* item = new QTableWidgetItem(QString::fromStdString(cell.text));
            item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
            item->setForeground(PainterSurface::qcolour(cell.colour));
            item->setFont(font);
            setItem(g, c, item);
        }
    }
    if (tree.generations > 0 && tree.subjectColumn >= 1 && tree.subjectColumn <= tree.columns) {
        setCurrentCell(1, tree.subjectColumn);
        scrollToItem(item(1, tree.subjectColumn), QAbstractItemView::PositionAtCenter);
    }
}

QString TreeGridView::cellText(int g, int c) const {
    const QTableWidgetItem* cell = item(g, c);
    return cell ? cell->text() : QString();
}

}  // namespace gorvane
