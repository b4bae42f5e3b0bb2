#include "mainwindow/charts/traditional/tree_grid_view.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

#include "mainwindow/charts/traditional/tree_cell_text.h"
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

// The lines of a cell as set out for its column (see setOutCell).
constexpr int kSetOutRole = Qt::UserRole + 1;

// Draws a cell's set-out lines centred from its top. A cell whose text ends
// with its drop line draws that line on to the cell's bottom, where the next
// row's sibling bar lies, however much taller the row is than the cell.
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
        const QFontMetrics metrics(painter->font());
        const int height = metrics.height();
        QRect line(option.rect.left(), option.rect.top(), option.rect.width(), height);
        for (const QString& text : index.data(kSetOutRole).toStringList()) {
            painter->drawText(line, Qt::AlignHCenter | Qt::AlignTop, text);
            line.translate(0, height);
        }
        if (endsWithDropLine(text)) {
            for (; line.top() < option.rect.bottom(); line.translate(0, height)) {
                painter->drawText(line, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral(" | "));
            }
        }
        painter->restore();
    }
};

// The lines of a cell that say something (not its bars and drop lines): the
// hover text of a cell whose name had to be shortened.
QString spokenLines(const QString& text) {
    QStringList kept;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (std::any_of(line.begin(), line.end(), [](QChar c) { return c.isLetterOrNumber(); })) kept.append(line);
    }
    return kept.join(QLatin1Char('\n'));
}

}  // namespace

TreeGridView::TreeGridView(QWidget* parent) : QTableWidget(parent) {
    setObjectName(QStringLiteral("treeGrid"));
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // No selection colours: a cell keeps its own colour when clicked.
    setSelectionMode(QAbstractItemView::NoSelection);
    // A name wider than its column breaks onto further lines of the cell.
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
    for (int c = 1; c <= tree.columns; ++c) setColumnWidth(c, columnWidth);
    for (int g = 1; g <= tree.generations; ++g) {
        // Every row is at least six lines high, and as high as its tallest cell.
        qsizetype tallest = kScreenRowLines;
        for (int c = 1; c <= tree.columns; ++c) {
            const ScreenCell& cell = tree.at(g, c);
            const QString text = QString::fromStdString(cell.text);
            const CellText setOut = setOutCell(text, metrics, columnWidth);
            auto* item = new QTableWidgetItem(text);
            item->setData(kSetOutRole, setOut.lines);
            if (setOut.shortened) item->setToolTip(spokenLines(text));
            item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
            item->setForeground(PainterSurface::qcolour(cell.colour));
            item->setFont(font);
            setItem(g, c, item);
            tallest = std::max(tallest, setOut.lines.size());
        }
        setRowHeight(g, static_cast<int>(tallest) * metrics.height());
    }
    if (tree.generations > 0 && tree.subjectColumn >= 1 && tree.subjectColumn <= tree.columns) {
        setCurrentCell(1, tree.subjectColumn);
        scrollToItem(item(1, tree.subjectColumn), QAbstractItemView::PositionAtCenter);
    }
}

QStringList TreeGridView::cellLines(int g, int c) const {
    const QTableWidgetItem* cell = item(g, c);
    return cell ? cell->data(kSetOutRole).toStringList() : QStringList();
}

QString TreeGridView::cellText(int g, int c) const {
    const QTableWidgetItem* cell = item(g, c);
    return cell ? cell->text() : QString();
}

}  // namespace gorvane
