// The traditional family tree in the main window: the commands of the
// "Produce traditional family tree" submenu, the tree and print-tree icons,
// the pick routines of `pickmode` 29 (show) and 21 (print), the tree on the
// screen (drawn as on paper, in a chart view that scrolls and zooms) with
// its "Close Tree" and "Print Tree" buttons, and "Cancel Print" while a
// tree prints. Everything is installed through the window's
// public API; the object lives as long as the window.
#pragma once

#include <QObject>
#include <optional>

#include "charts/walk/walk_state.h"
#include "platform/printing/printer_choice.h"

class QAction;
class QPushButton;

namespace gorvane {

class CancelPrintButton;
class MainWindow;
class TreeChartView;

class TreeCommands : public QObject {
    Q_OBJECT
public:
    TreeCommands(MainWindow& window, PrinterChoice& printer);

    TreeChartView* grid() const { return grid_; }
    QPushButton* closeTreeButton() const { return closeTree_; }
    QPushButton* printTreeButton() const { return printTree_; }
    CancelPrintButton& cancelPrint() const { return *cancelPrint_; }
    QAction* displayAction() const { return display_; }
    QAction* printAction() const { return print_; }

    // "Display on &screen": waits for a name.
    void displayCommand();
    // "Send to &printer": prints the tree on screen, else waits for a name.
    void printCommand();
    // The tree icon's click: closes the display first.
    void treeIconClick();
    // The tree icon's double click: the last tree shown, again.
    void redisplayLast();
    // The print-tree icon's double click: the last tree printed, again.
    void reprintLast();
    // "Print Tree" (and the print-tree icon's click).
    void printTreeButtonCommand();
    // "Close Tree".
    void closeTree();

    // The pick routines.
    void showTree(int subject);
    void printTree(int subject);

    bool treeShown() const;

private:
    MainWindow& window_;
    PrinterChoice& printer_;
    WalkState walk_;
    TreeChartView* grid_ = nullptr;
    QPushButton* closeTree_ = nullptr;
    QPushButton* printTree_ = nullptr;
    CancelPrintButton* cancelPrint_ = nullptr;
    QAction* display_ = nullptr;
    QAction* print_ = nullptr;
};

}  // namespace gorvane
