#include "mainwindow/tool_icon_button.h"

#include <QIcon>
#include <QMouseEvent>

namespace gorvane {

ToolIconButton::ToolIconButton(const QString& picture, const QString& statusText, QWidget* parent)
    : QToolButton(parent), picture_(picture), statusText_(statusText) {
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void ToolIconButton::readPicture() {
    if (picture_.isEmpty()) return;
    setIcon(QIcon(picture_));
    picture_.clear();
}

// Before the layout measures the button.
void ToolIconButton::setVisible(bool visible) {
    if (visible) readPicture();
    QToolButton::setVisible(visible);
}

// An icon that is only ever shown along with its parent.
void ToolIconButton::showEvent(QShowEvent* event) {
    readPicture();
    QToolButton::showEvent(event);
}

void ToolIconButton::mousePressEvent(QMouseEvent* event) {
    pressed_ = true;
    inDoubleClick_ = false;
    Q_EMIT pressedBy(event->button());
    event->accept();
}

void ToolIconButton::mouseMoveEvent(QMouseEvent* event) {
    // Pressed and dragged off, the icon comes up (releasing there does nothing).
    if (pressed_ && !rect().contains(event->position().toPoint())) setDown(false);
    event->accept();
}

void ToolIconButton::mouseReleaseEvent(QMouseEvent* event) {
    const bool wasPressed = pressed_;
    pressed_ = false;
    event->accept();
    if (inDoubleClick_) {
        inDoubleClick_ = false;
        setDown(false);
        return;
    }
    if (wasPressed && rect().contains(event->position().toPoint())) {
        Q_EMIT releasedBy(event->button());
    } else {
        // Released away from the icon: nothing runs, and the icon is drawn up.
        setDown(false);
    }
}

void ToolIconButton::mouseDoubleClickEvent(QMouseEvent* event) {
    inDoubleClick_ = true;
    pressed_ = true;
    event->accept();
    Q_EMIT doubleClicked();
}

void ToolIconButton::enterEvent(QEnterEvent* event) {
    QToolButton::enterEvent(event);
    Q_EMIT hovered();
}

void ToolIconButton::leaveEvent(QEvent* event) {
    QToolButton::leaveEvent(event);
    Q_EMIT left();
}

}  // namespace gorvane
