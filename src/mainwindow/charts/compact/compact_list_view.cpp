/*
 * A list widget holding a chart as one item per text line. Clicks are passed on as the row and
 * text of the item, the attached ListZoom zooms the list, and clearWithFont() sets its font at 100
 * % before setLines() appends new lines; lines() reads them back.
 */
#include "mainwindow/charts/compact/compact_list_view.h"

#include "mainwindow/charts/list_zoom.h"

namespace gorvane {

CompactListView::CompactListView(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("compactChartList"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Every row has the same height, so a long chart is laid out without measuring each item.
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { Q_EMIT lineClicked(row(item), item->text()); });
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { Q_EMIT lineDoubleClicked(row(item), item->text()); });
    zoom_ = new ListZoom(this);
}

void CompactListView::clearWithFont(const std::string& fontName) {
    clear();
    QFont chart = zoom_->baseFont();
    const QString family = QString::fromStdString(fontName).trimmed();
    // A blank or whitespace-only name keeps the base font's family.
    if (!family.isEmpty()) chart.setFamily(family);
    zoom_->reset(chart);
}

void CompactListView::setLines(const std::vector<std::string>& lines) {
    QStringList items;
    items.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines) items.push_back(QString::fromStdString(line));
    // addItems() appends, so a new chart needs clearWithFont() first.
    addItems(items);
}

std::vector<std::string> CompactListView::lines() const {
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(count()));
    for (int r = 0; r < count(); ++r) out.push_back(item(r)->text().toStdString());
    return out;
}

void CompactListView::replaceLine(int row, const std::string& text) {
    // A row out of range gives no item, and nothing changes.
    if (QListWidgetItem* line = item(row)) line->setText(QString::fromStdString(text));
}

QString CompactListView::lineText(int row) const {
    const QListWidgetItem* line = item(row);
    return line ? line->text() : QString();
}

}  // namespace gorvane
