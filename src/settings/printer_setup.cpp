#include "settings/printer_setup.h"

#include <QKeySequence>
#include <QPrintDialog>
#include <QPrinterInfo>

namespace gorvane {

namespace {

bool runQtDialog(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Printer Setup"));
    // The setup form of the dialog: printer, paper and orientation only.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, false);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace

bool runPrinterSetup(PrinterChoice& choice, QWidget* parent, const PrintDialogRunner& dialog) {
    QPrinter printer(QPrinter::HighResolution);
    if (!choice.printerName.isEmpty() && !QPrinterInfo::printerInfo(choice.printerName).isNull()) {
        printer.setPrinterName(choice.printerName);
    }
    if (choice.layoutChosen) {
        printer.setPageSize(choice.layout.pageSize());
        printer.setPageOrientation(choice.layout.orientation());
    }
    const bool accepted = dialog ? dialog(printer, parent) : runQtDialog(printer, parent);
    if (!accepted) return false;
    choice.printerName = printer.outputFormat() == QPrinter::NativeFormat ? printer.printerName() : QString();
    choice.layout = printer.pageLayout();
    choice.layoutChosen = true;
    return true;
}

}  // namespace gorvane
