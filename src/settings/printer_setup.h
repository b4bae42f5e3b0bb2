// "Printer Set&up ... ": the printer setup dialog, in which the user picks
// the printer, the paper size and the orientation. The choice becomes the
// printer of every later chart and printout; the dialogs that list printer
// fonts are told to rebuild their lists. Every failure is ignored.
#pragma once

#include <functional>

#include "platform/printing/printer_choice.h"

class QWidget;

namespace gorvane {

class PrinterSetupDialog;

// Shows the dialog set up as `choice`; false when it was cancelled (the
// choice is then unchanged). `answer` replaces the modal run (tests): it
// works the dialog's controls and says whether O.K. was pressed.
using PrinterSetupAnswer = std::function<bool(PrinterSetupDialog& dialog)>;
bool runPrinterSetup(PrinterChoice& choice, QWidget* parent, const PrinterSetupAnswer& answer = {});

}  // namespace gorvane
