// The fan chart of ancestors in the main window: the "Produce &fan chart"
// submenu ("Display on &screen", "Send to &printer"), the pick routines of
// showing and printing, the chart view with its "Close Chart" and "Print
// Chart" buttons. A click on a person in the fan is a name click like any
// other. The generations and the half or full circle are the Tree
// Definition options'.
#pragma once

#include <QObject>

#include "platform/printing/printer_choice.h"

class QAction;
class QPushButton;

namespace gorvane {

class ContractChartView;
class MainWindow;

class FanCommands : public QObject {
    Q_OBJECT
public:
    FanCommands(MainWindow& window, PrinterChoice& printer);

    ContractChartView* view() const { return view_; }
    QAction* displayAction() const { return display_; }
    QAction* printAction() const { return print_; }
    bool chartShown() const;

    void displayCommand();
    void printCommand();
    // The pick routines.
    void showChart(int subject);
    void printChart(int subject);
    // Lays the chart on screen out again (options or tags changed).
    void redraw();

private:
    MainWindow& window_;
    PrinterChoice& printer_;
    ContractChartView* view_ = nullptr;
    QPushButton* closeChart_ = nullptr;
    QPushButton* printChart_ = nullptr;
    QAction* display_ = nullptr;
    QAction* print_ = nullptr;
};

}  // namespace gorvane
