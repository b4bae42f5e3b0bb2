// The "Cancel Print" button of the toolbar panel, shown while a chart is
// printing. Pressing it confirms and discards the running job (through its
// surface), cancels the print's token, which the printing routine notices
// at its next item, and ends the pick mode.
#pragma once

#include <QObject>

#include "interfaces/cancel_token.h"
#include "interfaces/drawing_surface.h"

class QPushButton;

namespace gorvane {

class MainWindow;

class CancelPrintButton : public QObject {
    Q_OBJECT
public:
    explicit CancelPrintButton(MainWindow& window);

    // The job now printing, or null when none. While a job is set the
    // window holds off every other command (MainWindow::setPrintRunning).
    void setJob(DrawingSurface* job, CancelToken* token = nullptr);
    void setVisible(bool on);
    QPushButton* button() const { return button_; }

    // The button's command.
    void press();

private:
    MainWindow& window_;
    QPushButton* button_ = nullptr;
    DrawingSurface* job_ = nullptr;
    CancelToken* token_ = nullptr;
};

}  // namespace gorvane
