/*
 * Builds the panel as a column. On top is a row holding the icon layout, a 12-pixel gap, the
 * button layout and a stretch; below it is a status row with the status label and a hidden
 * progress bar. One hover source owns the status text at a time: setHoverStatus records the
 * control in statusControl_, and setStatus clears that record. A later leave or hide of that
 * control therefore wipes only text it put there. The panel filters events on icons, added buttons
 * and registered clearing widgets.
 */
#include "mainwindow/toolbar_panel.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "mainwindow/tool_icon_button.h"
#include "mainwindow/window_layout.h"

namespace gorvane {

ToolbarPanel::ToolbarPanel(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    // Mouse tracking delivers moves with no button pressed, which mouseMoveEvent needs to clear
    // the line over the background.
    setMouseTracking(true);
    setObjectName("toolbarPanel");

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 2, 4, 0);
    column->setSpacing(0);

    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    icons_ = new QHBoxLayout;
    icons_->setSpacing(1);
    buttons_ = new QHBoxLayout;
    buttons_->setSpacing(4);
    row->addLayout(icons_);
    row->addSpacing(12);
    row->addLayout(buttons_);
    // The stretch takes the spare width, keeping icons and buttons packed on the left.
    row->addStretch(1);
    column->addLayout(row, 1);

    statusRow_ = new QWidget(this);
    auto* statusLayout = new QHBoxLayout(statusRow_);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    status_ = new QLabel(statusRow_);
    status_->setObjectName("statusLine");
    status_->setTextFormat(Qt::PlainText);
    progress_ = new QProgressBar(statusRow_);
    progress_->setRange(0, 100);
    progress_->setMaximumWidth(240);
    progress_->setTextVisible(true);
    // The bar runs from 0 to 100, so its text reads as a percentage once it is shown.
    progress_->hide();
    statusLayout->addWidget(status_, 1);
    statusLayout->addWidget(progress_);
    column->addWidget(statusRow_);

    // The label itself is registered, so entering the status line clears it.
    clearStatusOnEnter(status_);
}

ToolIconButton* ToolbarPanel::addIcon(const QString& picture, const QString& statusText) {
    auto* button = new ToolIconButton(picture, statusText, this);
    button->setIconSize(QSize(28, 28));
    // hovered comes from the icon's enterEvent and puts the icon's fixed text on the line, marking
    // the icon as its owner.
    connect(button, &ToolIconButton::hovered, this, [this, button] { setHoverStatus(button, button->statusText()); });
    // The hint is the icon's while the mouse is over it, and goes with the mouse.
    connect(button, &ToolIconButton::left, this, [this, button] {
        if (statusControl_ == button) setStatus(QString());
    });
    // The filter lets a hidden icon that owns the line clear it.
    button->installEventFilter(this);
    icons_->addWidget(button);
    return button;
}

QPushButton* ToolbarPanel::addButton(const QString& caption, std::function<QString()> statusText) {
    auto* button = new QPushButton(caption, this);
    button->setFocusPolicy(Qt::NoFocus);
    // Buttons start hidden; whoever owns the button shows it.
    button->hide();
    setButtonStatus(button, std::move(statusText));
    button->installEventFilter(this);
    buttons_->addWidget(button);
    return button;
}

void ToolbarPanel::setButtonStatus(QPushButton* button, std::function<QString()> statusText) {
    // A second call for the same button replaces its text function.
    buttonStatus_[button] = std::move(statusText);
}

void ToolbarPanel::setStatus(const QString& text) {
    // Clearing the owner first means a plain message is not wiped later by the leave of whichever
    // control was hovered before.
    statusControl_ = nullptr;
    status_->setText(text);
}

void ToolbarPanel::setHoverStatus(QObject* control, const QString& text) {
    status_->setText(text);
    statusControl_ = control;
}

QString ToolbarPanel::status() const { return status_->text(); }

void ToolbarPanel::setHeights(int panelHeight, int statusHeight) {
    setFixedHeight(panelHeight);
    statusRow_->setFixedHeight(statusHeight + 2);
}

void ToolbarPanel::clearStatusOnEnter(QWidget* widget) {
    clearing_.push_back(widget);
    widget->installEventFilter(this);
}

void ToolbarPanel::mouseMoveEvent(QMouseEvent* event) {
    // Moves over an icon that ignores them arrive here too: only the
    // background itself clears the status line.
    QWidget* under = childAt(event->position().toPoint());
    // childAt gives the deepest child, so null means bare frame or margins. statusRow_ itself
    // appears only in its gaps outside the label and progress bar; the label is covered by its
    // Enter filter.
    if (!under || under == statusRow_) setStatus(QString());
    QFrame::mouseMoveEvent(event);
}

void ToolbarPanel::enterEvent(QEnterEvent* event) {
    if (!childAt(event->position().toPoint())) setStatus(QString());
    QFrame::enterEvent(event);
}

void ToolbarPanel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // The status line starts a little in from the left edge.
    const int indent = static_cast<int>(kStatusLineLeft * width());
    statusRow_->layout()->setContentsMargins(indent, 0, 0, 0);
}

bool ToolbarPanel::eventFilter(QObject* watched, QEvent* event) {
    // A control that goes away takes its hover text with it.
    if ((event->type() == QEvent::Hide || event->type() == QEvent::Leave) && watched == statusControl_) {
        setStatus(QString());
    }
    if (event->type() == QEvent::Enter) {
        auto found = buttonStatus_.find(watched);
        if (found != buttonStatus_.end()) {
            // A registered button's text is computed on each Enter, so it can follow the current
            // state. An empty function shows a blank line but still makes the button the owner.
            setHoverStatus(watched, found->second ? found->second() : QString());
        } else {
            // Icons are not in either map, so they fall through here harmlessly and get their text
            // through the hovered signal instead.
            for (QWidget* widget : clearing_) {
                if (widget == watched) setStatus(QString());
            }
        }
    }
    // The event is always passed on; the filter never consumes it.
    return QFrame::eventFilter(watched, event);
}

}  // namespace gorvane
