/*
 * Runs the printer setup dialog seeded with the caller's choice, and copies the dialog's choice
 * back only when O.K. was pressed.
 */
#include "settings/printer_setup.h"

#include "settings/printer_setup_dialog.h"

namespace gorvane {

bool runPrinterSetup(PrinterChoice& choice, QWidget* parent, const PrinterSetupAnswer& answer) {
    PrinterSetupDialog dialog(parent);
    dialog.setChoice(choice);
    const bool accepted = answer ? answer(dialog) : dialog.exec() == QDialog::Accepted;
    if (!accepted) return false;
    choice = dialog.choice();
    return true;
}

}  // namespace gorvane
