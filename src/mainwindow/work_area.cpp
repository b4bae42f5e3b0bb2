#include "mainwindow/work_area.h"

#include <QGridLayout>

namespace gorvane {

WorkArea::WorkArea(QWidget* background, QWidget* parent) : QWidget(parent) {
    grid_ = new QGridLayout(this);
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setSpacing(0);
    // Every widget shares the one cell: they lie on top of each other.
    grid_->addWidget(background, 0, 0);
}

void WorkArea::addOverlay(QWidget* widget) {
    widget->hide();
    grid_->addWidget(widget, 0, 0);
}

void WorkArea::showOverlay(QWidget* widget) {
    widget->show();
    widget->raise();
}

}  // namespace gorvane
