// The "&Open Gedcom file ..." and "App&end Gedcom file ..." commands, as far
// as the core goes: the file dialog, the load, the file state and (after an
// open) the options file. The application does the rest around them: the
// save-changes question and the pick mode before, the window and the lists
// after.
//
// A load that fails leaves the database, currentfile and datachanged exactly
// as they were: the file is read into fresh tables (an open) or into a copy
// of the tables (an append), which replace the database only on success.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "database/tables.h"
#include "files/options/entry_options.h"
#include "interfaces/font_service.h"
#include "files/gedcom/gedcom_reader.h"
#include "files/options/options_file.h"
#include "files/options/params.h"
#include "interfaces/prompter.h"

namespace gorvane {

inline constexpr std::string_view kOpenPrompt = "Select file for loading  ...  then wait while file is loaded!";
inline constexpr std::string_view kAppendPrompt = "Select file to be appended ...  then wait while file loads!!";
inline constexpr std::string_view kLoadingPrompt = "Data is being loaded .... Please wait!";
inline constexpr std::string_view kUntitledFile = "untitled.ged";
// The caption of the message box repeating a refused file's prompt line.
inline constexpr std::string_view kLoadCancelledCaption = "File not loaded";
// The caption of the report of a load that kept lines it cannot show.
inline constexpr std::string_view kLoadReportCaption = "Gedcom file loaded";
// Qt form of "Gedcom files|*.ged;*.paf|Gedcom backup files|*.bkg|all files (*.*)|*.*"
inline constexpr std::string_view kOpenFilter =
    "Gedcom files (*.ged *.paf);;Gedcom backup files (*.bkg);;all files (*)";

struct OpenContext {
    Database& database;
    Params& params;
    EntryOptions& entry;
    FontService& fonts;
    Prompter& prompter;
    // Offer an import for a file the load would cancel (its numbers are
    // beyond the tables' reach; see import_command.h); Yes sets importChosen.
    bool offerImport = false;
};

enum class LoadMode { Open, Append };

struct OpenOutcome {
    bool loaded = false;           // the database was replaced (open) or extended (append)
    bool dialogCancelled = false;  // no file was chosen
    std::string path;              // the chosen file
    std::string promptLine;        // the prompt line the command ended with
    std::string error;             // why the file was not loaded, when it was not
    std::string fileLine;          // the file line to show, when loaded
    OptionsOutcome options = OptionsOutcome::NotFound;  // after an open
    LoadOutcome load;              // what the reader found
    bool importChosen = false;     // the user chose to import the file instead
    // After an append: the tables as they were before it, for its undo.
    std::shared_ptr<Database> replaced;
};

// The whole command: prompt, file dialog, load.
OpenOutcome openGedcomCommand(OpenContext context, LoadMode mode);

// The load of a chosen file (also for a file named on the command line).
OpenOutcome loadGedcomFile(const std::string& path, OpenContext context, LoadMode mode);

// "Gedcom format file " + currentfile + " now in memory"
std::string fileLineText(std::string_view currentfile);

// The file name without its folder (after the last "\" or "/").
std::string fileNameOnly(std::string_view path);

// Why the file at `path` could not be read (a folder, a pipe or device, or
// unreadable), for the "Load cancelled ... " line: only regular files are read.
std::string unreadableReason(const std::string& path);

// The whole file's bytes; false when it cannot be read.
bool readWholeFile(const std::string& path, std::string& bytes);

}  // namespace gorvane
