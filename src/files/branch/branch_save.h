// Branch save: the descendants of one or several root people, with their
// partners and the families that join them, written to a separate GEDCOM
// file through the ordinary save (file dialog, header form, date checks,
// all-or-nothing replacement of the file and its options file). The
// database in memory is not changed.
//
// A command saves one branch, written at its root's pick, or several,
// written by "Complete" once at least one root is picked; the people are
// numbered from 1 or keep their IDs. Each pick and "Complete" returns what
// it left: whether the command has ended and the save's result.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "database/tables.h"
#include "files/branch/branch_walk.h"
#include "files/commands/save_command.h"
#include "files/dates/date_reader.h"
#include "files/options/params.h"
#include "interfaces/prompter.h"

namespace gorvane {

struct BranchSaveHooks {
    // Hides the "Undo", "Cancel" and "Complete" buttons.
    std::function<void()> hidePickButtons;
    // Enables "&Close Tree Display" after a walk that failed.
    std::function<void()> enableCloseDisplay;
};

struct BranchRequest {
    bool several = false;  // several roots, written by "Complete"
    bool keepIds = false;  // keep the IDs (otherwise number from 1)
};

struct BranchSaveRun {
    Database& database;
    Params& params;
    Prompter& prompter;
    BranchRequest request;
    BranchSelection& selection;
    DateOrder dateOrder = DateOrder::DayFirst;
    std::string today;  // the header date
    BranchSaveHooks hooks;
    bool askDateOrder = true;  // as SaveContext::askDateOrder
};

struct BranchStep {
    bool ended = false;               // the command waits for no more roots
    int root = 0;                     // the root this pick collected (the subject on the screen)
    std::optional<SaveResult> saved;  // the save's result when the writer ran
};

// The prompt of a branch command.
std::string branchStartPrompt(const BranchRequest& request);

// Starts a branch command: an empty selection and its prompt.
void startBranchSave(BranchSaveRun& run);

// A root clicked: its branch is collected; one branch is written at once,
// several wait for "Complete".
BranchStep addBranchRootPick(BranchSaveRun& run, int root);

// "Complete" of a multiple-branch save: writes the branches collected, or
// says that there is no root yet and goes on waiting.
BranchStep completeBranches(BranchSaveRun& run);

inline constexpr const char* kBranchProcessingPrompt = "Branch family data now being processed ... ";
inline constexpr const char* kNoMemoryText = "Not enough memory to complete calculations!";
inline constexpr const char* kNoMemoryCaption = "Insufficient Memory";
inline constexpr const char* kNoRootText = "Please click on the name of at least one root person before 'complete'";
inline constexpr const char* kNoRootCaption = "No branch selected";

}  // namespace gorvane
