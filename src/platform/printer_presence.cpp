/*
 * available() answers true without probing until settle(); from then on each call probes.
 */
#include "platform/printer_presence.h"

#include <QPrinterInfo>

namespace gorvane {

bool systemHasPrinter() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

PrinterPresence::PrinterPresence(std::function<bool()> probe) : probe_(std::move(probe)) {
    if (!probe_) probe_ = systemHasPrinter;
}

bool PrinterPresence::available() {
    if (settled_) return probe_();
    answeredUnasked_ = true;
    return true;
}

bool PrinterPresence::settle() {
    if (settled_) return false;
    settled_ = true;
    // True only when an unprobed answer was given and the probe now finds no printer.
    return !probe_() && answeredUnasked_;
}

}  // namespace gorvane
