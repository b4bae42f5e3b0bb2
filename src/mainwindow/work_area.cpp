/*
 * Stacks every widget in one cell of a grid with no margins or spacing, so each overlay covers the
 * whole background area and the last raised one lies on top.
 */
#include "mainwindow/work_area.h"

#include <QGridLayout>

namespace gorvane {

WorkArea::WorkArea(QWidget* background, QWidget* parent) : QWidget(parent), background_(background) {
    grid_ = new QGridLayout(this);
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setSpacing(0);
    // Every widget shares the one cell: they lie on top of each other.
    grid_->addWidget(background, 0, 0);
}

void WorkArea::addOverlay(QWidget* widget) {
    // Hidden before it is added, so adding an overlay never covers what is on screen.
    widget->hide();
    grid_->addWidget(widget, 0, 0);
}

void WorkArea::showOverlay(QWidget* widget) {
    widget->show();
    widget->raise();
}

bool WorkArea::overlayShown() const {
    for (int i = 0; i < grid_->count(); ++i) {
        QWidget* widget = grid_->itemAt(i)->widget();
        // Any visible widget other than the background is enough for true; grid items with no
        // widget are skipped.
        if (widget && widget != background_ && !widget->isHidden()) return true;
    }
    return false;
}

}  // namespace gorvane
