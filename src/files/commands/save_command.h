// The save commands: "&Save Gedcom file ...", "Save &Compacted Gedcom file
// (no gaps)" and the writing step of the branch saves.
//
// A save asks for the file name (refusing "untitled" names and asking
// before overwriting), shows the header form, writes the selected records
// with every date checked, and puts the GEDCOM file, its options file and
// the backup of the old file in place together: a save that fails leaves
// the chosen file, its backup and its options file as they were, and
// `datachanged` set. The user hears of a failure through the prompter;
// the result says what happened, and the caller ends whatever pick the
// window was waiting for after a compacted or branch save and after any
// failure.
#pragma once

#include <string>

#include "database/tables.h"
#include "files/dates/date_reader.h"
#include "files/options/params.h"
#include "files/dates/today.h"
#include "interfaces/prompter.h"
#include "files/gedcom/write_selection.h"

namespace gorvane {

enum class SaveKind { Ordinary, Compacted, Branch };

struct SaveContext {
    Database& database;
    Params& params;
    Prompter& prompter;
    DateOrder dateOrder = DateOrder::DayFirst;  // the user's regional order for numeric dates
    std::string today;                          // today in the user's medium date form
    // Whether the options' order of numeric dates holds, and an open order is
    // asked of the user; false: `dateOrder` alone (the command line's).
    bool askDateOrder = true;
    GedcomStamp stamp = gedcomStampNow();       // the header's DATE and TIME
};

struct SaveRequest {
    SaveKind kind = SaveKind::Ordinary;
    // SaveKind::Branch: the branch's people and families (see branchSelection).
    const WriteSelection* branch = nullptr;
    // An ordinary save straight to the file in memory (the window's Ctrl+S):
    // no file dialog, no overwrite question and no header form; the old file
    // still becomes the backup. A read-only file goes through the dialog.
    std::string samePath;
};

struct SaveResult {
    bool saved = false;
    std::string path;      // the file chosen in the dialog (empty when none was)
    std::string error;     // why the save failed
    std::string fileLine;  // the file line after a successful save (see fileLineText)
};

SaveResult runSave(SaveContext context, const SaveRequest& request);

// Prompt and message texts of the save.
inline constexpr const char* kSavePreparingPrompt = "Data is being processed for saving to file on disc";
inline constexpr const char* kSaveCompactingPrompt =
    "Data is being processed for saving - renumbering to minimise file size";
inline constexpr const char* kSaveCompletePrompt =
    "Saving of Gedcom file complete ... please select from the menu or toolbar";
inline constexpr const char* kUntitledMessage = "Please choose a different name for your file";
inline constexpr const char* kUntitledCaption = "'untitled' file";
inline constexpr const char* kNoFileNameMessage = "Please give your file a name (a folder was chosen)";
inline constexpr const char* kNoFileNameCaption = "No file name";
inline constexpr const char* kOverwriteQuestion =
    "File already exists, OK to overwrite? (existing file will be converted to a back-up 'bkg' file)";
inline constexpr const char* kOverwriteCaption = "Overwrite Warning";
inline constexpr const char* kSaveFailedCaption = "Saving was unsuccessful";

// "Saving cancelled ... <description> ...  your file has not been saved"
std::string saveFailedMessage(const std::string& description);
// "Saving cancelled <description> ... please select from the menu or toolbar"
std::string saveFailedPrompt(const std::string& description);

}  // namespace gorvane
