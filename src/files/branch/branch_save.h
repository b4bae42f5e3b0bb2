// Branch save: the descendants of one or several root people, with their
// partners and the families that join them, written to a separate GEDCOM
// file through the ordinary save (file dialog, header form, date checks,
// all-or-nothing replacement of the file and its options file). The
// database in memory is not changed.
//
// The pick modes: 31 one branch numbered from 1, 32 one branch keeping the
// IDs, 33 / 34 several branches (the same two numberings), which become
// 35 / 36 after the first root and are written by "Complete".
#pragma once

#include <cstdint>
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

struct BranchSaveRun {
    Database& database;
    Params& params;
    Prompter& prompter;
    int16_t& pickmode;
    int& screensubject;
    BranchSelection& selection;
    DateOrder dateOrder = DateOrder::DayFirst;
    std::string today;  // the header date
    BranchSaveHooks hooks;
};

// The prompt of a branch command (pick modes 31 to 34).
std::string branchStartPrompt(int pickmode);

// Starts a branch command: an empty selection, the pick mode and its prompt.
void startBranchSave(BranchSaveRun& run, int pickmode);

// A root clicked in modes 31 to 36: its branch is collected; one branch is
// written at once, several wait for "Complete". Returns the save's result
// when the writer ran.
std::optional<SaveResult> addBranchRootPick(BranchSaveRun& run, int root);

// "Complete" of a multiple-branch save (modes 35, 36); likewise.
std::optional<SaveResult> completeBranches(BranchSaveRun& run);

inline constexpr const char* kBranchProcessingPrompt = "Branch family data now being processed ... ";
inline constexpr const char* kNoMemoryText = "Not enough memory to complete calculations!";
inline constexpr const char* kNoMemoryCaption = "Insufficient Memory";
inline constexpr const char* kNoRootText = "Please click on the name of at least one root person before 'complete'";
inline constexpr const char* kNoRootCaption = "No branch selected";

}  // namespace gorvane
