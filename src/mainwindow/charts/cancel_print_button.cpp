/*
 * Creates the hidden "Cancel Print" panel button and hands it the running print. setJob records
 * the job and its token and tells the window whether a print is running. press passes them to
 * cancelPrint, with callbacks that hide the button, end the pick mode and show the background
 * lists again.
 */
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

void CancelPrintButton::setJob(DrawingSurface* job, CancelToken* token) {
    job_ = job;
    // With no job, any token passed is dropped too.
    token_ = job ? token : nullptr;
    // While a job prints, only this button may act in the window.
    window_.setPrintRunning(job != nullptr, button_);
}

void CancelPrintButton::setVisible(bool on) { button_->setVisible(on); }

void CancelPrintButton::press() {
    AppState& state = window_.state();
    // The third field tells cancelPrint whether a pick mode is still active when the button is
    // pressed.
    CancelPrintContext context{window_.prompter(), job_, state.pickmode != PickMode::None, token_,
                               [this] { button_->hide(); },
                               [&state] { state.pickmode = PickMode::None; },
                               [this] { window_.showBackgroundLists(); }};
    cancelPrint(context);
}

}  // namespace gorvane
