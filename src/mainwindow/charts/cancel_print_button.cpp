#include "mainwindow/charts/cancel_print_button.h"

#include <QPushButton>

#include "charts/output/print_cancel.h"
#include "mainwindow/main_window.h"

namespace gorvane {

CancelPrintButton::CancelPrintButton(MainWindow& window) : QObject(&window), window_(window) {
    button_ = window.addPanelButton(QStringLiteral("Cancel Print"),
                                    QStringLiteral("Cancel current print job .... you will be asked to confirm"), false);
    button_->setObjectName(QStringLiteral("cancelPrintButton"));
    button_->hide();
    connect(button_, &QPushButton::clicked, this, [this] { press(); });
}

void CancelPrintButton::setJob(DrawingSurface* job) {
    job_ = job;
    // While a job prints, only this button may act in the window.
    window_.setPrintRunning(job != nullptr, button_);
}

void CancelPrintButton::setVisible(bool on) { button_->setVisible(on); }

void CancelPrintButton::press() {
    CancelPrintContext context{window_.prompter(), job_, window_.state().pickmode, [this] { button_->hide(); },
                               [this] { window_.showBackgroundLists(); }};
    cancelPrint(context);
}

}  // namespace gorvane
