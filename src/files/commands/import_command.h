// "&Import GEDCOM from another program ...": the file dialog, the import
// (gedcom_import.h) into fresh tables, or after the database in memory when
// it stands in for an append, and the file state after it. The application
// shows the report and brings the window up to date.
//
// An imported database is unsaved: `datachanged` is set and `currentfile`
// is "untitled.ged", so the first save asks for a new name and never
// overwrites the imported file. A failed import (the file cannot be read)
// leaves the database as it was.
//
// Open and Append offer an import for a file they would cancel (records
// numbered beyond the tables' reach, which the import leaves out).
#pragma once

#include <string>
#include <string_view>

#include "files/commands/open_command.h"
#include "files/gedcom/import/import_report.h"

namespace gorvane {

inline constexpr std::string_view kImportPrompt = "Select the file to be imported ...  then wait while it is read!";
inline constexpr std::string_view kImportingPrompt = "Data is being imported .... Please wait!";
inline constexpr std::string_view kImportCaption = "Import GEDCOM";
// Report lines shown in the window's message box; the rest are counted.
inline constexpr int kReportCasesShown = 25;

struct ImportOutcome {
    bool imported = false;
    bool dialogCancelled = false;
    std::string path;
    std::string promptLine;
    std::string error;     // why the file was not imported, when it was not
    std::string fileLine;  // when imported
    import::ImportReport report;
    // After an append: the tables as they were before it, for its undo.
    std::shared_ptr<Database> replaced;
};

// The whole command: prompt, file dialog, import.
ImportOutcome importGedcomCommand(OpenContext context, LoadMode mode);

// The import of a chosen file.
ImportOutcome importGedcomFile(const std::string& path, OpenContext context, LoadMode mode);

// The report for the message box: at most `casesShown` case lines.
std::string reportForMessage(const import::ImportReport& report, int casesShown = kReportCasesShown);

// The sentence for a load that was cancelled with `error`.
std::string cancelledLoadSentence(LoadMode mode, std::string_view fileName, std::string_view error);

// Asks whether to import instead: true for Yes.
bool askToImportInstead(Prompter& prompter, const std::string& sentence);

}  // namespace gorvane
