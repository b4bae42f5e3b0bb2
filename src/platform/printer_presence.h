// Whether a printer answers, with the first question put off until the
// main window is on the screen. Asking the system for its printers loads
// the printing libraries, which costs as much as a good part of the
// start-up, and the start-up's default printer font is the only question
// asked before the window shows. Until settle() the answer is "a printer
// answers", without asking; settle() asks and says whether an answer given
// before was wrong, so that what depended on it can be worked out again.
// From then on every question asks, as before.
#pragma once

#include <functional>

namespace gorvane {

// Whether the system has any printer installed.
bool systemHasPrinter();

class PrinterPresence {
public:
    // `probe` asks; by default systemHasPrinter().
    explicit PrinterPresence(std::function<bool()> probe = {});

    bool available();
    // Asks now; true when an answer given before was wrong.
    bool settle();
    bool settled() const { return settled_; }

private:
    std::function<bool()> probe_;
    bool settled_ = false;
    bool answeredUnasked_ = false;
};

}  // namespace gorvane
