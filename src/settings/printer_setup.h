// "Printer Set&up ... ": Qt's print dialog, in which the user picks the
// printer, the paper size and the orientation. The choice becomes the
// printer of every later chart and printout; the dialogs that list printer
// fonts are told to rebuild their lists. Every failure is ignored.
#pragma once

#include <QPrinter>
#include <functional>

#include "platform/printing/printer_choice.h"

class QWidget;

namespace gorvane {

// Shows the dialog on a printer set up as `choice`; false when nothing
// changed. `dialog` replaces Qt's dialog (tests); it answers whether the
// user accepted, leaving the choice in the printer.
using PrintDialogRunner = std::function<bool(QPrinter& printer, QWidget* parent)>;
bool runPrinterSetup(PrinterChoice& choice, QWidget* parent, const PrintDialogRunner& dialog = {});

}  // namespace gorvane
