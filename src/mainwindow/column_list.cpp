/*
 * Wraps a list widget so that, with more than one column, its lines flow top to bottom and wrap
 * into equal columns that are refit on each resize; clicks, double-clicks and Enter come out as
 * row numbers.
 */
#include "mainwindow/column_list.h"

#include <QKeyEvent>

namespace gorvane {

// A column count below 1 is taken as 1, which leaves an ordinary single-column list.
ColumnList::ColumnList(int columns, QWidget* parent) : QListWidget(parent), columns_(columns < 1 ? 1 : columns) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    if (columns_ > 1) {
        setFlow(QListView::TopToBottom);
        setWrapping(true);
        setResizeMode(QListView::Adjust);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { Q_EMIT lineClicked(row(item)); });
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { Q_EMIT lineDoubleClicked(row(item)); });
}

void ColumnList::resizeEvent(QResizeEvent* event) {
    QListWidget::resizeEvent(event);
    fitColumns();
}

void ColumnList::fitColumns() {
    if (columns_ <= 1) return;
    // Each cell gets an equal share of the viewport: 600 pixels over 3 columns gives 200-pixel
    // cells, one text line plus 2 pixels high.
    const int width = viewport()->width() / columns_;
    const int height = fontMetrics().height() + 2;
    if (width > 0) setGridSize(QSize(width, height));
}

void ColumnList::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentRow() >= 0) {
        Q_EMIT enterPressed(currentRow());
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

}  // namespace gorvane
