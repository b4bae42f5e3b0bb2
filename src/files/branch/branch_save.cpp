#include "files/branch/branch_save.h"

#include <new>

#include "codes/pick_codes.h"
#include "database/text.h"
#include "files/gedcom/write_selection.h"

namespace gorvane {

namespace {

bool severalRoots(int pickmode) { return pickmode > kPickBranchKeepIds; }

std::optional<SaveResult> writeBranch(BranchSaveRun& run) {
    const bool numberFromOne = run.pickmode == kPickBranchFromOne;
    const WriteSelection selection =
        branchSelection(run.database, run.selection.people, run.selection.families, numberFromOne);
    SaveContext context{run.database, run.params, run.prompter, run.dateOrder, run.today};
    SaveRequest request;
    request.kind = SaveKind::Branch;
    request.branch = &selection;
    SaveResult result = runSave(context, request);
    run.pickmode = kPickNone;
    return result;
}

}  // namespace

std::string branchStartPrompt(int pickmode) {
    switch (pickmode) {
        case kPickBranchesFromOne:
            return "Save a GEDCOM file for branch families descended from .. (click root names and then on complete)  ";
        case kPickBranchesKeepIds:
            return "Save a GEDCOM file for branch families descended from .. (click on root names and then on "
                   "complete)  ";
        default: return "Save a GEDCOM file for branch family descended from .. (click on name of root person)  ";
    }
}

void startBranchSave(BranchSaveRun& run, int pickmode) {
    run.selection.clear();
    run.pickmode = static_cast<int16_t>(pickmode);
    run.prompter.prompt(branchStartPrompt(pickmode));
}

std::optional<SaveResult> addBranchRootPick(BranchSaveRun& run, int root) {
    if (run.pickmode < kPickBranchFromOne || run.pickmode > kPickLastBranch) return std::nullopt;
    if (root < 1 || root > run.database.individualBound()) return std::nullopt;
    if (run.pickmode <= kPickBranchesKeepIds) run.selection.clear();

    const Individual& who = run.database.person(root);
    std::string prompt = "Processing data for branch starting with.. " + std::string(trimRight(who.forenames)) + " " +
                         std::string(trimRight(who.surname));
    prompt += severalRoots(run.pickmode) ? ".  Click on next root name or on 'complete' or'cancel'"
                                         : ".  Click on a name or select from menu or toolbar";
    run.prompter.prompt(prompt);
    run.screensubject = root;

    try {
        addBranchRoot(run.database, run.selection, root);
    } catch (const std::bad_alloc&) {
        run.prompter.message(kNoMemoryText, kNoMemoryCaption, MessageIcon::Exclamation);
        run.prompter.busy(false);
        run.pickmode = kPickNone;
        if (run.hooks.enableCloseDisplay) run.hooks.enableCloseDisplay();
        return std::nullopt;
    }

    if (run.pickmode == kPickBranchesFromOne || run.pickmode == kPickBranchesKeepIds) {
        run.pickmode = static_cast<int16_t>(run.pickmode + 2);
        return std::nullopt;
    }
    if (run.pickmode == kPickBranchFromOne || run.pickmode == kPickBranchKeepIds) return writeBranch(run);
    return std::nullopt;
}

std::optional<SaveResult> completeBranches(BranchSaveRun& run) {
    if (run.pickmode == kPickBranchesFromOne || run.pickmode == kPickBranchesKeepIds) {
        // No root yet: nothing to write; the command keeps waiting for one.
        run.prompter.message(kNoRootText, kNoRootCaption, MessageIcon::Exclamation);
        return std::nullopt;
    }
    if (run.pickmode != kPickBranchesFromOne + 2 && run.pickmode != kPickBranchesKeepIds + 2) return std::nullopt;
    run.pickmode = static_cast<int16_t>(run.pickmode - 4);
    run.prompter.prompt(kBranchProcessingPrompt);
    if (run.hooks.hidePickButtons) run.hooks.hidePickButtons();
    return writeBranch(run);
}

}  // namespace gorvane
