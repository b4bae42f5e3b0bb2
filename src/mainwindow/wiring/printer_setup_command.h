// "Printer Set&up ... " in the Settings menu (Ctrl+U) and the printer icon.
#pragma once

#include <functional>

#include "platform/printing/printer_choice.h"

namespace gorvane {

class MainWindow;

// `printerChanged` runs after a new choice (the font lists are rebuilt from it).
void installPrinterSetup(MainWindow& window, PrinterChoice& choice, std::function<void()> printerChanged = {});

}  // namespace gorvane
