// "Produce addre&ss list": the address list shown in the main window's work
// area (a click on a name line picks that person), printed, and saved as a
// text file, with the "Close Display", "Save as Text File" and "Print
// Addresses" buttons and the address icon. The list scrolls and zooms as
// the charts do.
#pragma once

#include <QObject>
#include <string>
#include <vector>

#include "platform/printing/printer_choice.h"

class QAction;
class QPushButton;

namespace gorvane {

class ColumnList;
class ListZoom;
class DisplayRefresh;
class MainWindow;

class AddressCommands : public QObject {
    Q_OBJECT
public:
    AddressCommands(MainWindow& window, PrinterChoice& printer, DisplayRefresh& refresh);

    // "Display on &screen" and the address icon.
    void display();
    // "Send to &printer".
    void print();
    // "Print Addresses": printer setup first while "Send to &printer" is disabled.
    void printButton();
    // "Save as Text File".
    void saveAsText();

    bool shown() const;
    std::vector<std::string> lines() const;
    ColumnList* view() const { return view_; }
    QPushButton* closeButton() const { return close_; }
    QPushButton* saveButton() const { return save_; }
    QPushButton* printAddressesButton() const { return printAddresses_; }
    ListZoom& zoom() const { return *zoom_; }
    QAction* printAction() const { return print_; }

private:
    void hide();

    MainWindow& window_;
    PrinterChoice& printer_;
    ColumnList* view_ = nullptr;
    QPushButton* close_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* printAddresses_ = nullptr;
    ListZoom* zoom_ = nullptr;
    QAction* display_ = nullptr;
    QAction* print_ = nullptr;
};

}  // namespace gorvane
