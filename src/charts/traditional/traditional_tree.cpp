/*
 * Runs the traditional tree command. runTraditionalTree checks the subject and the printer, then
 * wraps runTree so that memory errors and other exceptions end as a failed run with a cancelled
 * prompt. runTree measures the page when printing and builds the tree with buildTraditionalTree,
 * which walks the descendants and lays out the grid. It then hands the grid either to
 * printTreeGrid or to the showTree hook. Each end of the run calls finish, which calls the
 * finished hook.
 */
#include "charts/traditional/traditional_tree.h"

#include <algorithm>
#include <exception>
#include <new>

#include "charts/traditional/tree_layout.h"
#include "charts/traditional/tree_print_geometry.h"
#include "charts/traditional/tree_printout.h"
#include "charts/traditional/tree_walk.h"
#include "database/text.h"

namespace gorvane {

namespace {

std::string nameOf(const Individual& p) {
    return std::string(trimRight(p.forenames)) + " " + std::string(trimRight(p.surname));
}

void finish(TreeRun& run) {
    if (run.hooks.finished) run.hooks.finished();
}

// finish comes first, so the finished hook runs before busy is cleared, Cancel Print is hidden and
// the display is re-enabled.
void finishFailed(TreeRun& run, bool printing, std::string_view description) {
    finish(run);
    run.prompter.busy(false);
    if (printing && run.hooks.showCancelPrint) run.hooks.showCancelPrint(false);
    if (run.hooks.enableCloseDisplay) run.hooks.enableCloseDisplay();
    run.prompter.prompt(std::string(printing ? "Printing Cancelled " : "Processing Cancelled ") + std::string(description) +
                        " ... please select from the menu or toolbar");
}

void runTree(TreeRun& run, int subject, bool printing, TreeOutcome& outcome) {
    const Individual& who = run.db.person(subject);
    run.prompter.prompt("Processing data for tree starting with.. " + nameOf(who));
    run.prompter.busy(true);
    // The screen subject is recorded before any check can stop the run.
    run.memory.screensubject = subject;
    int maxGenerations = maxGenerationsOption(run.params.num(slot::kTreeGenerations));

    TreeHeight height;
    if (printing) {
        DrawingSurface& s = *run.printer;
        // The chart font is set before measuring, so the height per page matches what will print.
        if (!run.params.text(slot::kChartFont).empty()) s.setFontName(run.params.text(slot::kChartFont));
        height = measureTreeHeight(s, run.params);
        // The probe walks with its own WalkState, leaving run.walk untouched. A probe that fills
        // up leaves the limit as it was. For example, with the option at 10, 4 generations per
        // page and a tree 6 deep, the question is asked about 6 generations.
        if (!run.shownGenerations && height.perPage >= 2 && height.perPage < maxGenerations) {
            // The paper question is for a tree that really is deeper than a
            // page: walk it first, and ask only about generations it has.
            WalkState probe;
            const BuiltTree tried = buildTraditionalTree(run.db, run.params, subject, maxGenerations, probe);
            if (!tried.full && tried.deepest >= 1) maxGenerations = std::min(maxGenerations, tried.deepest);
        }
        // A Stop from the height check ends the run before the real walk.
        if (checkTreeHeight(height, run.shownGenerations, maxGenerations, run.prompter) == CheckOutcome::Stop) {
            finish(run);
            outcome.result = TreeResult::Stopped;
            return;
        }
    }

    // The real walk uses run.walk, so its state carries back to the caller.
    BuiltTree built = buildTraditionalTree(run.db, run.params, subject, maxGenerations, run.walk);
    if (built.full) {
        finishFailed(run, printing, "Too many people to draw in one tree");
        outcome.result = TreeResult::Failed;
        return;
    }
    // With fewer than 2 generations there is no tree, and buildTraditionalTree has not laid out a
    // grid.
    if (built.deepest < 2) {
        run.prompter.message(std::string(trim(who.forenames)) + " " + std::string(trim(who.surname)) +
                                 " has no descendants!",
                             "No tree to display or print!", MessageIcon::Exclamation);
        finish(run);
        if (run.hooks.closeDisplay) run.hooks.closeDisplay();
        run.prompter.busy(false);
        run.prompter.prompt("Please click on a name or select from the menu or toolbar");
        outcome.result = TreeResult::NoDescendants;
        return;
    }
    // The subject is remembered only once a tree exists.
    run.memory.remembered = subject;
    outcome.nodes = std::move(built.nodes);
    outcome.grid = std::move(built.grid);

    if (printing) {
        TreePrintContext context{run.db, run.params, run.prompter, *run.printer, run.cancel, run.today,
                                 run.hooks.showCancelPrint, run.hooks.finished};
        switch (printTreeGrid(context, outcome.grid, height, subject)) {
            case PrintOutcome::Printed: outcome.result = TreeResult::Printed; break;
            case PrintOutcome::Stopped: outcome.result = TreeResult::Stopped; break;
            case PrintOutcome::Cancelled: outcome.result = TreeResult::Cancelled; break;
            case PrintOutcome::Failed: outcome.result = TreeResult::Failed; break;
        }
        // printTreeGrid may set missingFont on the context, so it is copied only after printing.
        outcome.missingFont = context.missingFont;
        finish(run);
        return;
    }

    if (run.hooks.showTree) run.hooks.showTree(outcome.grid, subject);
    run.prompter.busy(false);
    run.prompter.prompt("Family tree for ... " + nameOf(who) + ".  Click on a name or select from menu or toolbar");
    finish(run);
    outcome.result = TreeResult::Shown;
}

}  // namespace

BuiltTree buildTraditionalTree(const Database& db, const Params& params, int subject, int maxGenerations,
                               WalkState& walk) {
    BuiltTree built;
    WalkOptions options;
    options.maxGenerations = maxGenerations;
    options.repeatBranches = params.on(slot::kShowRepeatedBranches);
    WalkResult walked = walkDescendants(db, subject, options, walk);
    // The surnames gathered during the walk are cleared from the walk state on every build.
    walk.clearSurnames();
    built.deepest = walked.deepest;
    built.full = walked.full;
    built.nodes = std::move(walked.nodes);
    // A full or too-shallow walk returns its nodes with an empty grid.
    if (built.full || built.deepest < 2) return built;
    built.grid = layOutTree(built.nodes, built.deepest);
    return built;
}

TreeOutcome runTraditionalTree(TreeRun& run, int subject) {
    TreeOutcome outcome;
    const bool printing = run.output == ChartOutput::Printer;
    // An out-of-range subject ends with the default Failed result and no prompt.
    if (subject <= 0 || subject > run.db.individualBound()) {
        finish(run);
        return outcome;
    }
    if (printing && run.printer == nullptr) {
        finishFailed(run, printing, "No printer");
        return outcome;
    }
    try {
        runTree(run, subject, printing, outcome);
        return outcome;
    } catch (const std::bad_alloc&) {
        run.prompter.message("Not enough memory to complete calculations!", "Insufficient Memory",
                             MessageIcon::Exclamation);
        finishFailed(run, printing, "Out of memory");
    } catch (const std::exception& e) {
        finishFailed(run, printing, e.what());
    }
    // Reached only after a catch; the outcome may already hold the nodes and grid moved in before
    // the failure.
    outcome.result = TreeResult::Failed;
    return outcome;
}

}  // namespace gorvane
