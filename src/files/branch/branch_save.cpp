/*
 * Runs a branch-save command. startBranchSave empties the shared selection, and each root pick
 * grows that selection through addBranchRoot. One branch is written as soon as its root is picked,
 * while several wait for completeBranches. Writing builds a WriteSelection from the collected
 * people and families and passes it to runSave as a Branch save, so the file dialog and the checks
 * are the same as in an ordinary save.
 */
#include "files/branch/branch_save.h"

#include <new>

#include "database/text.h"
#include "files/gedcom/write_selection.h"

namespace gorvane {

namespace {

BranchStep writeBranch(BranchSaveRun& run, int root) {
    // When IDs are not kept, the last argument asks for renumbering. request.branch points at this
    // local selection, so it is valid only during the runSave call below.
    const WriteSelection selection =
        branchSelection(run.database, run.selection.people, run.selection.families, !run.request.keepIds);
    SaveContext context{run.database, run.params, run.prompter, run.dateOrder, run.today, run.askDateOrder};
    SaveRequest request;
    request.kind = SaveKind::Branch;
    request.branch = &selection;
    return BranchStep{true, root, runSave(context, request)};
}

}  // namespace

std::string branchStartPrompt(const BranchRequest& request) {
    if (!request.several) {
        return "Save a GEDCOM file for branch family descended from .. (click on name of root person)  ";
    }
    if (!request.keepIds) {
        return "Save a GEDCOM file for branch families descended from .. (click root names and then on complete)  ";
    }
    return "Save a GEDCOM file for branch families descended from .. (click on root names and then on complete)  ";
}

void startBranchSave(BranchSaveRun& run) {
    run.selection.clear();
    run.prompter.prompt(branchStartPrompt(run.request));
}

BranchStep addBranchRootPick(BranchSaveRun& run, int root) {
    // An ID outside 1..individualBound() gives an empty step: the command has not ended, nothing
    // is saved, and it goes on waiting for a pick.
    if (root < 1 || root > run.database.individualBound()) return {};
    // A single-branch command starts each pick from an empty selection, so only this root's branch
    // is written.
    if (!run.request.several) run.selection.clear();

    const Individual& who = run.database.person(root);
    std::string prompt = "Processing data for branch starting with.. " + std::string(trimRight(who.forenames)) + " " +
                         std::string(trimRight(who.surname));
    prompt += run.request.several ? ".  Click on next root name or on 'complete' or'cancel'"
                                  : ".  Click on a name or select from menu or toolbar";
    run.prompter.prompt(prompt);

    try {
        addBranchRoot(run.database, run.selection, root);
    } catch (const std::bad_alloc&) {
        run.prompter.message(kNoMemoryText, kNoMemoryCaption, MessageIcon::Exclamation);
        run.prompter.busy(false);
        if (run.hooks.enableCloseDisplay) run.hooks.enableCloseDisplay();
        return BranchStep{true, root, std::nullopt};
    }
    // With several roots the pick is only collected, and `ended` stays false until "Complete".
    if (run.request.several) return BranchStep{false, root, std::nullopt};
    return writeBranch(run, root);
}

BranchStep completeBranches(BranchSaveRun& run) {
    if (!run.request.several) return {};
    if (run.selection.people.empty()) {
        // No root yet: nothing to write; the command keeps waiting for one.
        run.prompter.message(kNoRootText, kNoRootCaption, MessageIcon::Exclamation);
        return {};
    }
    run.prompter.prompt(kBranchProcessingPrompt);
    if (run.hooks.hidePickButtons) run.hooks.hidePickButtons();
    // Root 0 is returned because several branches were written and no single root is the subject.
    return writeBranch(run, 0);
}

}  // namespace gorvane
