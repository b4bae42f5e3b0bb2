// The compact descendants chart in the main window: the commands of the
// "Produce compact &descendants chart" submenu, the compact-chart and
// print-chart icons, the pick routines of `pickmode` 26 (show) and 27
// (print), the compact-chart list with its "Close Chart", "Print Chart" and
// "Save as Text File" buttons, and "Cancel Print" while a chart prints. It
// registers its case with the display refresh. Everything is installed
// through the window's public API; the object lives as long as the window.
#pragma once

#include <QObject>

#include "charts/walk/walk_state.h"
#include "platform/printing/printer_choice.h"

class QAction;
class QPushButton;

namespace gorvane {

class CancelPrintButton;
class CompactListView;
class DisplayRefresh;
class MainWindow;

class CompactCommands : public QObject {
    Q_OBJECT
public:
    CompactCommands(MainWindow& window, PrinterChoice& printer, DisplayRefresh& refresh);

    CompactListView* list() const { return list_; }
    QPushButton* closeChartButton() const { return closeChart_; }
    QPushButton* printChartButton() const { return printChart_; }
    QPushButton* saveTextButton() const { return saveText_; }
    CancelPrintButton& cancelPrint() const { return *cancelPrint_; }
    QAction* displayAction() const { return display_; }
    QAction* printAction() const { return print_; }

    // "Display on &screen" and the icon's click: waits for a name.
    void displayCommand();
    // "Send to &printer": prints the chart on screen, else waits for a name.
    void printCommand();
    // The icon's double click: the last descendants display, again.
    void redisplayLast();
    // The print-chart icon's double click: the last one printed, again.
    void reprintLast();
    // "Print Chart" (and the print-chart icon's click).
    void printChartButtonCommand();
    // "Save as Text File".
    void saveTextCommand();

    // The pick routines.
    void showChart(int subject);
    void printChart(int subject);

    // The compact chart is on the screen (its "Print Chart" is showing).
    bool chartShown() const;

private:
    void hideChartButtons();

    MainWindow& window_;
    PrinterChoice& printer_;
    DisplayRefresh& refresh_;
    WalkState walk_;
    CompactListView* list_ = nullptr;
    QPushButton* closeChart_ = nullptr;
    QPushButton* printChart_ = nullptr;
    QPushButton* saveText_ = nullptr;
    CancelPrintButton* cancelPrint_ = nullptr;
    QAction* display_ = nullptr;
    QAction* print_ = nullptr;
};

}  // namespace gorvane
