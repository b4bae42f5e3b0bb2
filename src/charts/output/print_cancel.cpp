/*
 * Cancels a running print once the user confirms, wrapping most steps so that a std::exception
 * skips only that step. The order is: hide the button, then abort the job. Only when the abort
 * returns a positive value do the remaining steps run: end the document, cancel the token, report
 * the end, clear the busy state, prompt and restore the display.
 */
#include "charts/output/print_cancel.h"

#include <exception>

namespace gorvane {

namespace {

// Every step that fails is skipped and the next one carried out.
template <typename Step>
void attempt(Step&& step) {
    // Only exceptions derived from std::exception are swallowed; anything else still propagates.
    try {
        step();
    } catch (const std::exception&) {
    }
}

}  // namespace

bool cancelPrint(CancelPrintContext& ctx) {
    // With no print running, the button is hidden without asking anything.
    if (!ctx.printing) {
        if (ctx.hideCancelButton) attempt(ctx.hideCancelButton);
        return false;
    }
    if (ctx.prompter.message("Cancel Printing?", "Confirm Print Cancelling", MessageIcon::Question,
                             MessageButtons::YesNo) != MessageAnswer::Yes) {
        return false;
    }
    if (ctx.hideCancelButton) attempt(ctx.hideCancelButton);
    int result = 0;
    attempt([&] { result = ctx.job ? ctx.job->abortDocument() : 0; });
    // A null job, a throw and a refused abort all give 0 here: false, with the button already
    // hidden.
    if (result <= 0) return false;
    attempt([&] { ctx.job->endDocument(); });
    // Unlike the other steps, the token's cancel is not wrapped.
    if (ctx.print) ctx.print->cancel();
    if (ctx.printEnded) attempt(ctx.printEnded);
    attempt([&] { ctx.prompter.busy(false); });
    attempt([&] { ctx.prompter.prompt("Printing Cancelled ... please select from the menu or toolbar"); });
    if (ctx.restoreDisplay) attempt(ctx.restoreDisplay);
    return true;
}

}  // namespace gorvane
