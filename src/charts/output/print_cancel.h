// "Cancel Print": confirms, discards the running print job through its
// surface and sets `pickmode` to 0, which the printing routine notices at
// its next yield. A job the printer refuses to abort goes on to its end.
#pragma once

#include <cstdint>
#include <functional>

#include "interfaces/drawing_surface.h"
#include "interfaces/prompter.h"

namespace gorvane {

struct CancelPrintContext {
    Prompter& prompter;
    DrawingSurface* job;  // the running print job; null when none
    int16_t& pickmode;
    std::function<void()> hideCancelButton;
    // Hides the chart displays and shows the background list of `currentlist`.
    std::function<void()> restoreDisplay;
};

// True when the job was discarded.
bool cancelPrint(CancelPrintContext& context);

}  // namespace gorvane
