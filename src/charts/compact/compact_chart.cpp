/*
 * Runs the compact descendants chart command: it checks the subject and, when printing, the
 * printer, then either builds the screen lines and hands them to showLines or prints through
 * printCompactChart, recording the subject in memory. Each return path goes through finish, so
 * hooks.finished is reached on failure too; finishFailed also clears the walk's surnames, clears
 * the busy state, hides "Cancel Print" when printing and prompts the user to choose again. Out of
 * memory and other exceptions from either path end as a Failed outcome.
 */
#include "charts/compact/compact_chart.h"

#include <exception>
#include <new>

#include "charts/compact/compact_printout.h"
#include "charts/compact/compact_screen.h"
#include "database/text.h"

namespace gorvane {

namespace {

std::string nameOf(const Individual& p) {
    return std::string(trimRight(p.forenames)) + " " + std::string(trimRight(p.surname));
}

// Every hook may be empty, so each is tested before it is called.
void finish(CompactRun& run) {
    if (run.hooks.finished) run.hooks.finished();
}

void finishFailed(CompactRun& run, bool printing, std::string_view description) {
    run.walk.clearSurnames();
    finish(run);
    run.prompter.busy(false);
    if (printing && run.hooks.showCancelPrint) run.hooks.showCancelPrint(false);
    if (run.hooks.enableCloseDisplay) run.hooks.enableCloseDisplay();
    // The description is appended as given, e.g. "Processing Cancelled Out of memory ... please
    // select from the menu or toolbar".
    run.prompter.prompt(std::string(printing ? "Printing Cancelled " : "Processing Cancelled ") +
                        std::string(description) + " ... please select from the menu or toolbar");
}

void showChart(CompactRun& run, int subject, CompactOutcome& outcome) {
    run.prompter.busy(true);
    if (run.hooks.prepareList) run.hooks.prepareList();
    // The subject is recorded both as remembered and as the screen subject; the lines are kept in
    // the outcome as well as passed to showLines.
    run.memory.remembered = subject;
    run.prompter.prompt("Descendants chart for ... " + nameOf(run.db.person(subject)) +
                        ".  Click on a name or select from menu or toolbar");
    run.memory.screensubject = subject;
    outcome.lines = compactScreenLines(run.db, run.params, subject, run.walk);
    if (run.hooks.showLines) run.hooks.showLines(outcome.lines);
    run.prompter.busy(false);
    finish(run);
    outcome.result = CompactResult::Shown;
}

void printChart(CompactRun& run, int subject, CompactOutcome& outcome) {
    run.memory.remembered = subject;
    // When run.cancel is null this local token is passed, so the print context always has a token
    // to ask.
    CancelToken never;
    CompactPrintContext context{run.db,       run.params, run.prompter, *run.printer, run.cancel ? *run.cancel : never,
                                run.walk,     run.today,  run.hooks.showCancelPrint, run.shownLines};
    // Each print outcome maps to the CompactResult of the same name.
    switch (printCompactChart(context, subject)) {
        case CompactPrintOutcome::Printed: outcome.result = CompactResult::Printed; break;
        case CompactPrintOutcome::Stopped: outcome.result = CompactResult::Stopped; break;
        case CompactPrintOutcome::Cancelled: outcome.result = CompactResult::Cancelled; break;
        case CompactPrintOutcome::Failed: outcome.result = CompactResult::Failed; break;
    }
    outcome.missingFont = context.missingFont;
    run.walk.clearSurnames();
    finish(run);
}

}  // namespace

CompactOutcome runCompactChart(CompactRun& run, int subject) {
    CompactOutcome outcome;
    const bool printing = run.output == ChartOutput::Printer;
    // A subject out of range only calls finish: no prompt, and the outcome keeps its default
    // Failed result with no lines.
    if (subject <= 0 || subject > run.db.individualBound()) {
        finish(run);
        return outcome;
    }
    // Checked before the try, so a print with no printer fails with "No printer" without touching
    // the walk.
    if (printing && run.printer == nullptr) {
        finishFailed(run, printing, "No printer");
        return outcome;
    }
    try {
        if (printing) {
            printChart(run, subject, outcome);
        } else {
            showChart(run, subject, outcome);
        }
        return outcome;
    } catch (const std::bad_alloc&) {
        run.prompter.message(printing ? "Not enough memory to complete calculations!"
                                      : "Not enough memory to display complete tree!",
                             "Insufficient Memory", MessageIcon::Exclamation);
        finishFailed(run, printing, "Out of memory");
    } catch (const std::exception& e) {
        finishFailed(run, printing, e.what());
    }
    // Reached only after one of the handlers, since both paths in the try return.
    outcome.result = CompactResult::Failed;
    return outcome;
}

}  // namespace gorvane
