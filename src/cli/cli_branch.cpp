// branch FILE OUT ROOT... [--keep-ids]: the branch descended from the given
// root IDs, saved as OUT the way the window's branch commands save it (one
// root: "Save &branch as Gedcom file", several: "Save &multiple branches as
// Gedcom file"), numbered from 1 in branch order or keeping the IDs.
#include <iostream>

#include "cli/batch_prompter.h"
#include "cli/cli_load.h"
#include "cli/command_table.h"
#include "cli/commands.h"
#include "files/branch/branch_save.h"
#include "files/gedcom/gedcom_writer.h"

namespace gorvane::cli {

namespace {

}  // namespace

int branch(const Args& args) {
    bool keepIds = false;
    std::vector<std::string> words;
    for (const std::string& arg : args) {
        if (arg == "--keep-ids") {
            keepIds = true;
        } else {
            words.push_back(arg);
        }
    }
    if (words.size() < 3) return usageError({"branch"});
    std::vector<int> roots;
    for (std::size_t i = 2; i < words.size(); ++i) {
        try {
            std::size_t used = 0;
            roots.push_back(std::stoi(words[i], &used));
            if (used != words[i].size()) return usageError({"branch"});
        } catch (const std::exception&) {
            return usageError({"branch"});
        }
    }

    CliSession session;
    const OpenOutcome opened = openForCli(session, words[0]);
    if (!opened.loaded) {
        std::cerr << loadFailure(opened) << '\n';
        return 1;
    }
    for (int root : roots) {
        if (root < 1 || root > session.database.maxindividual || !session.database.isValidPerson(root)) {
            std::cerr << "no individual " << root << " in " << words[0] << '\n';
            return 2;
        }
    }

    BatchPrompter prompter(words[1], std::cerr);
    BranchSelection selection;
    const bool several = roots.size() > 1;
    BranchSaveRun run{session.database, session.params, prompter, BranchRequest{several, keepIds}, selection,
                      DateOrder::DayFirst, todayMediumDate(), {}, false};
    startBranchSave(run);
    BranchStep step;
    for (int root : roots) {
        step = addBranchRootPick(run, root);
        if (step.ended) break;
    }
    if (!step.ended) step = completeBranches(run);
    const std::optional<SaveResult>& result = step.saved;
    if (!result || !result->saved) return 1;
    std::cout << selection.people.size() << " individuals and " << selection.families.size()
              << " families written to " << result->path << '\n';
    return 0;
}

}  // namespace gorvane::cli
