/*
 * Adds zoom and pan controls to a scroll area. The controls are a row of three buttons beside the
 * horizontal scroll bar, Ctrl with the wheel, Ctrl with +, = or − or 0, and dragging with the
 * middle button. The Zooming callbacks supply the current zoom and the fitted zoom, and apply a
 * new zoom about a viewport point. The buttons and keys zoom about the viewport's centre, and the
 * wheel about the pointer. One event filter, on both the area and its viewport, sends the events
 * to viewportEvent or keyEvent. Events it does not handle pass through, so plain wheel scrolling
 * and clicks still reach the chart.
 */
#include "mainwindow/charts/chart_navigation.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolButton>
#include <QWheelEvent>
#include <cmath>

namespace gorvane {

namespace {

// The buttons leave the keyboard with the chart.
QToolButton* zoomButton(QWidget* parent, const QString& caption, const QString& tip, const char* name) {
    auto* button = new QToolButton(parent);
    button->setText(caption);
    button->setToolTip(tip);
    button->setObjectName(QString::fromLatin1(name));
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return button;
}

}  // namespace

ChartNavigation::ChartNavigation(QAbstractScrollArea* area, Zooming zooming)
    : QObject(area), area_(area), zooming_(std::move(zooming)) {
    // Beside the horizontal scroll bar, so that they never cover the chart.
    buttons_ = new QFrame;
    buttons_->setObjectName(QStringLiteral("zoomButtons"));
    // Opaque: the charts lie on top of the lists in the work area.
    buttons_->setAutoFillBackground(true);
    // The window's own font, not the zoomed font of a list they sit in.
    QFont font = QApplication::font();
    // Setting the family and size to their own values marks them as explicitly set. The font of a
    // zoomed parent list then does not override them.
    font.setFamily(font.family());
    font.setPointSizeF(font.pointSizeF());
    buttons_->setFont(font);
    auto* row = new QHBoxLayout(buttons_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    QToolButton* out = zoomButton(buttons_, QStringLiteral("\u2212"), QStringLiteral("Zoom out (Ctrl+\u2212)"), "zoomOutButton");
    QToolButton* in = zoomButton(buttons_, QStringLiteral("+"), QStringLiteral("Zoom in (Ctrl++)"), "zoomInButton");
    QToolButton* fit = zoomButton(buttons_, QStringLiteral("Fit to window"),
                                  QStringLiteral("Show the whole chart in the window (Ctrl+0)"), "fitToWindowButton");
    fit_ = fit;
    row->addWidget(out);
    row->addWidget(in);
    row->addWidget(fit);
    connect(out, &QToolButton::clicked, this, [this] { zoomOut(); });
    connect(in, &QToolButton::clicked, this, [this] { zoomIn(); });
    connect(fit, &QToolButton::clicked, this, [this] { fitToWindow(); });
    // The row keeps the width of its size hint, so the scroll bar beside it gets the rest.
    buttons_->setFixedWidth(buttons_->sizeHint().width());
    // The scroll bar is always on because the buttons sit in it; without it they would vanish
    // whenever no horizontal scrolling is needed.
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area_->addScrollBarWidget(buttons_, Qt::AlignRight);

    area_->installEventFilter(this);
    area_->viewport()->installEventFilter(this);
}

QPointF ChartNavigation::centre() const { return QPointF(area_->viewport()->rect().center()); }

// Zoom in multiplies by kZoomStep and zoom out divides by it, so one of each returns to the same
// zoom.
void ChartNavigation::zoomIn() { zooming_.zoomAbout(zooming_.zoom() * kZoomStep, centre()); }

void ChartNavigation::zoomOut() { zooming_.zoomAbout(zooming_.zoom() / kZoomStep, centre()); }

void ChartNavigation::fitToWindow() { zooming_.zoomAbout(zooming_.fitted(), centre()); }

bool ChartNavigation::eventFilter(QObject* watched, QEvent* event) {
    // Viewport events go to the mouse and wheel handling. Only key presses on the area itself are
    // handled.
    if (watched == area_->viewport()) return viewportEvent(event);
    if (watched == area_ && event->type() == QEvent::KeyPress) return keyEvent(event);
    return false;
}

bool ChartNavigation::viewportEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::Wheel: {
            auto* wheel = static_cast<QWheelEvent*>(event);
            if (!(wheel->modifiers() & Qt::ControlModifier)) return false;
            // A notch is 120 units of angle. Example: a delta of 240 is two notches, so the zoom
            // is multiplied by kZoomStep squared, and −120 divides it once. Smaller deltas give
            // fractional steps.
            const double notches = wheel->angleDelta().y() / 120.0;
            if (notches != 0) zooming_.zoomAbout(zooming_.zoom() * std::pow(kZoomStep, notches), wheel->position());
            // A Ctrl+wheel event is consumed even with no vertical turn, so it never scrolls.
            return true;
        }
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::MiddleButton) return false;
            dragging_ = true;
            dragStart_ = mouse->position().toPoint();
            // The pan keeps the press point and the scroll positions at that moment. Each move
            // sets the scroll bars to the start minus the distance moved, so the chart follows the
            // hand. Example: dragging 30 pixels right lowers the horizontal value by 30.
            scrollStart_ = QPoint(area_->horizontalScrollBar()->value(), area_->verticalScrollBar()->value());
            area_->viewport()->setCursor(Qt::ClosedHandCursor);
            return true;
        }
        case QEvent::MouseMove: {
            if (!dragging_) return false;
            const QPoint moved = static_cast<QMouseEvent*>(event)->position().toPoint() - dragStart_;
            area_->horizontalScrollBar()->setValue(scrollStart_.x() - moved.x());
            area_->verticalScrollBar()->setValue(scrollStart_.y() - moved.y());
            return true;
        }
        case QEvent::MouseButtonRelease: {
            // Releases of other buttons, or with no drag under way, pass through untouched.
            if (!dragging_ || static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton) return false;
            dragging_ = false;
            area_->viewport()->unsetCursor();
            return true;
        }
        // Key presses that reach the viewport get the same shortcuts as those on the area.
        case QEvent::KeyPress: return keyEvent(event);
        default: return false;
    }
}

bool ChartNavigation::keyEvent(QEvent* event) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (!(key->modifiers() & Qt::ControlModifier)) return false;
    switch (key->key()) {
        case Qt::Key_Plus:
        // Equal counts too, so Ctrl with the =/+ key zooms in without Shift.
        case Qt::Key_Equal: zoomIn(); return true;
        case Qt::Key_Minus: zoomOut(); return true;
        case Qt::Key_0: fitToWindow(); return true;
        default: return false;
    }
}

}  // namespace gorvane
