// The ancestry chart in the main window: the commands of the "Produce
// &ancestry chart" submenu, the ancestry and print-ancestry icons, the pick
// routines of `pickmode` 25 (show) and 24 (print), the chart picture with
// its name labels and its "Close Chart", "Print Chart" and "Save as Bitmap
// File" buttons, and "Cancel Print" while a chart prints. Everything is
// installed through the window's public API; the object lives as long as
// the window.
#pragma once

#include <QObject>

#include "charts/ancestry/ancestry_tables.h"
#include "platform/printing/printer_choice.h"

class QAction;
class QPushButton;

namespace gorvane {

class AncestryPicture;
class CancelPrintButton;
class MainWindow;

class AncestryCommands : public QObject {
    Q_OBJECT
public:
    AncestryCommands(MainWindow& window, PrinterChoice& printer);

    AncestryPicture* picture() const { return picture_; }
    QPushButton* closeChartButton() const { return closeChart_; }
    QPushButton* printChartButton() const { return printChart_; }
    QPushButton* saveBitmapButton() const { return saveBitmap_; }
    CancelPrintButton& cancelPrint() const { return *cancelPrint_; }
    QAction* displayAction() const { return display_; }
    QAction* printAction() const { return print_; }
    const AncestryTables& tables() const { return tables_; }

    // "Display on &screen" (and the ancestry icon's click): waits for a name.
    void displayCommand();
    // "Send to &printer": prints the chart on screen, else waits for a name.
    void printCommand();
    // The ancestry icon's double click: the last chart shown, again.
    void redisplayLast();
    // The print-ancestry icon's double click: the last chart printed, again.
    void reprintLast();
    // "Print Chart" (and the print-ancestry icon's click).
    void printChartButtonCommand();
    // "Save as Bitmap File".
    void saveBitmap();

    // The pick routines.
    void showChart(int subject);
    void printChart(int subject);

    // Draws the chart on screen again (after tags or options changed);
    // nothing when no ancestry chart is shown.
    void redraw();

    bool chartShown() const;

private:
    void hideOtherDisplays();
    void repaintPicture();
    void hidePicture();

    MainWindow& window_;
    PrinterChoice& printer_;
    AncestryTables tables_;
    AncestryPicture* picture_ = nullptr;
    QPushButton* closeChart_ = nullptr;
    QPushButton* printChart_ = nullptr;
    QPushButton* saveBitmap_ = nullptr;
    CancelPrintButton* cancelPrint_ = nullptr;
    QAction* display_ = nullptr;
    QAction* print_ = nullptr;
};

}  // namespace gorvane
