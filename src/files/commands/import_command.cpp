/*
 * Imports a GEDCOM file from another program. importGedcomFile reads the whole file, unpacks a
 * GEDZIP archive and refuses data that is not GEDCOM. It then imports into a separate Database and
 * moves that over the one in memory only afterwards. Each early failure goes through `cancelled`,
 * which sets the error and the prompt line and leaves the database untouched. The remaining
 * helpers build the message-box report and the import offer that Open and Append make.
 */
#include "files/commands/import_command.h"

#include <utility>

#include "files/gedcom/gedcom7/gedzip_open.h"
#include "files/gedcom/gedcom_reader_line.h"
#include "files/gedcom/gedcom_structure.h"
#include "files/gedcom/import/gedcom_import.h"
#include "files/gedcom/import/gedcom_lexer.h"
#include "files/gedcom/line_splitter.h"
#include "files/gedcom/text_encoding.h"
#include "files/options/options_file.h"

namespace gorvane {

namespace {

// The outcome is taken by value and returned, so a caller can fill it and finish it in one return
// statement.
ImportOutcome cancelled(ImportOutcome outcome, Prompter& prompter, std::string_view description) {
    outcome.error = std::string(description);
    outcome.promptLine = loadCancelledPrompt(description);
    prompter.prompt(outcome.promptLine);
    return outcome;
}

}  // namespace

ImportOutcome importGedcomCommand(OpenContext context, LoadMode mode) {
    context.prompter.prompt(kImportPrompt);
    FileDialogRequest request;
    request.filter = std::string(kOpenFilter);
    const std::optional<std::string> path = context.prompter.openFileName(request);
    if (!path || path->empty()) {
        ImportOutcome outcome;
        outcome.dialogCancelled = true;
        return cancelled(std::move(outcome), context.prompter, "no file was selected");
    }
    return importGedcomFile(*path, context, mode);
}

ImportOutcome importGedcomFile(const std::string& path, OpenContext context, LoadMode mode) {
    ImportOutcome outcome;
    outcome.path = path;
    Prompter& prompter = context.prompter;
    prompter.prompt(kImportingPrompt);
    prompter.busy(true);
    std::string bytes;
    if (!readWholeFile(path, bytes)) {
        prompter.busy(false);
        return cancelled(std::move(outcome), prompter, unreadableReason(path));
    }
    // True with a reason means an archive that could not be unpacked. True without one replaces
    // the bytes with the archive's GEDCOM text, and false keeps the bytes as read.
    if (std::string gedcom, reason; unpackGedzip(bytes, path, gedcom, reason)) {
        if (!reason.empty()) {
            prompter.busy(false);
            return cancelled(std::move(outcome), prompter, reason);
        }
        bytes = std::move(gedcom);
    }
    if (const std::string reason = notGedcomReason(bytes, fileNameOnly(path)); !reason.empty()) {
        prompter.busy(false);
        return cancelled(std::move(outcome), prompter, reason);
    }

    Database& db = context.database;
    Database imported;
    import::ImportOffsets offsets;
    // An append to non-empty tables starts from a copy of them, with new numbers offset by their
    // highest individual and family numbers; otherwise the import fills empty tables.
    if (mode == LoadMode::Append && !db.empty()) {
        imported = db;
        offsets.idOffset = imported.maxindividual;
        offsets.familyOffset = imported.maxfamily;
    } else {
        imported.createEmpty(0, 0);
    }
    outcome.report = import::importGedcom(bytes, imported, offsets);
    // The old tables go into the outcome only after the import has finished, so the append can be
    // undone; db, moved from here, is reassigned on the next line.
    if (mode == LoadMode::Append) outcome.replaced = std::make_shared<Database>(std::move(db));
    db = std::move(imported);
    db.currentfile = std::string(kUntitledFile);
    db.datachanged = true;
    // Only Open clears the repeat values, and an append keeps them.
    if (mode == LoadMode::Open) clearRepeatValues(context.params, context.entry);

    outcome.imported = true;
    outcome.promptLine = import::reportSummary(outcome.report) + std::string(kMenuClosing);
    outcome.fileLine = fileLineText(db.currentfile);
    prompter.prompt(outcome.promptLine);
    prompter.busy(false);
    return outcome;
}

std::string reportForMessage(const import::ImportReport& report, int casesShown) {
    import::ImportReport shown = report;
    const int total = static_cast<int>(shown.cases.size());
    // For example, 40 cases with casesShown 25 keep the first 25 and add the line "... and 15
    // more".
    if (total > casesShown) {
        shown.cases.resize(static_cast<std::size_t>(casesShown));
        shown.cases.push_back("... and " + std::to_string(total - casesShown) + " more");
    }
    return import::reportText(shown);
}

std::string cancelledLoadSentence(LoadMode mode, std::string_view fileName, std::string_view error) {
    return std::string(mode == LoadMode::Append ? "Appending " : "Opening ") + std::string(fileName) +
           " stopped at " + std::string(error) + ".";
}

bool askToImportInstead(Prompter& prompter, const std::string& sentence) {
    const std::string text = sentence + "\n\nImport it as a GEDCOM file from another program instead?";
    // Only an explicit Yes returns true, and any other answer counts as No.
    return prompter.message(text, kImportCaption, MessageIcon::Question, MessageButtons::YesNo) == MessageAnswer::Yes;
}

}  // namespace gorvane
