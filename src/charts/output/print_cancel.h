// "Cancel Print": confirms, discards the running print job through its
// surface and cancels the print's CancelToken, which the printing routine
// asks at its next item. A job the printer refuses to abort goes on to its
// end.
#pragma once

#include <functional>

#include "interfaces/cancel_token.h"
#include "interfaces/drawing_surface.h"
#include "interfaces/prompter.h"

namespace gorvane {

struct CancelPrintContext {
    Prompter& prompter;
    DrawingSurface* job;  // the running print job; null when none
    bool printing;        // a print is running (the window waits for it to end)
    CancelToken* print;   // the running print's token; may be null
    std::function<void()> hideCancelButton;
    // The print is over: the window stops waiting for a name.
    std::function<void()> printEnded;
    // Hides the chart displays and shows the background list of `currentlist`.
    std::function<void()> restoreDisplay;
};

// True when the job was discarded.
bool cancelPrint(CancelPrintContext& context);

}  // namespace gorvane
