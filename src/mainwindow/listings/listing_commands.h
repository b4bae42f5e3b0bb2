// The printed listings of the Actions menu and the individual form: "Print
// index &list" with the index-list icon, and the details page of one person
// (the individual form's "&Print" calls printDetails with the form's ID).
#pragma once

#include <QObject>
#include <string>

#include "platform/printing/printer_choice.h"

class QAction;

namespace gorvane {

class MainWindow;

class ListingCommands : public QObject {
    Q_OBJECT
public:
    ListingCommands(MainWindow& window, PrinterChoice& printer);

    // "Print index &list".
    void printIndex();
    // The index-list icon: printer setup first while the menu item is disabled.
    void indexIcon();
    // The details page of `id`, after the "Confirm Print" question.
    void printDetails(int id);

    QAction* indexAction() const { return index_; }

private:

    MainWindow& window_;
    PrinterChoice& printer_;
    QAction* index_ = nullptr;
};

}  // namespace gorvane
