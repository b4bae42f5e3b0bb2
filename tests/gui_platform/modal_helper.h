// Driving modal dialogs from a test: the action is scheduled before the
// call that opens the dialog, and runs as soon as the dialog is up. A
// waiting action is dropped when its test ends, so that it can never act on
// a later test's dialog.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace gorvane::test {

// Bumped at the end of every test (see main.cpp).
inline int modalGeneration = 0;

namespace detail {
inline void pollForModal(std::function<void(QWidget*)> action, QPointer<QWidget> outer, int generation,
                         int triesLeft) {
    QTimer::singleShot(triesLeft == 500 ? 0 : 10, [action = std::move(action), outer, generation, triesLeft]() mutable {
        if (generation != modalGeneration) return;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != outer && modal->isVisible()) action(modal);
        else if (triesLeft > 0) pollForModal(std::move(action), outer, generation, triesLeft - 1);
    });
}
}  // namespace detail

// Runs `action` on the next modal widget other than `outer`, once it shows.
inline void onModal(std::function<void(QWidget*)> action, QWidget* outer = nullptr) {
    detail::pollForModal(std::move(action), outer, modalGeneration, 500);
}

// A standard button of a message box (nullptr for any other widget).
inline QAbstractButton* boxButton(QWidget* widget, QMessageBox::StandardButton button) {
    auto* box = qobject_cast<QMessageBox*>(widget);
    return box ? box->button(button) : nullptr;
}

}  // namespace gorvane::test
