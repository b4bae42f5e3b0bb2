/*
 * Opens or appends a GEDCOM file. loadGedcomFile maps the file, unpacks GEDZIP and refuses data
 * that is not GEDCOM. It reads into a separate Database and replaces the one in memory only after
 * a successful read. An Open then names the file, clears the changed flag and reads the companion
 * options file, converting Hebrew names in that mode. An Append leaves the tables untitled and
 * changed, keeping the old ones for undo. When offerImport is set, a read the reader refuses can
 * become an import, signalled to the caller by importChosen.
 */
#include "files/commands/open_command.h"

#include "files/commands/import_command.h"

#include <fstream>
#include <utility>

#include "files/commands/hebrew_name_codes.h"
#include "files/gedcom/gedcom7/gedzip_open.h"
#include "files/gedcom/gedcom_structure.h"
#include "files/options/options_companion.h"
#include "files/storage/mapped_file.h"
#include "files/storage/safe_file.h"

namespace gorvane {

namespace {

// Same pattern as in the import: the error and prompt line are set, and the filled outcome is
// returned.
OpenOutcome cancelled(OpenOutcome outcome, Prompter& prompter, std::string_view description) {
    outcome.error = std::string(description);
    outcome.promptLine = loadCancelledPrompt(description);
    prompter.prompt(outcome.promptLine);
    return outcome;
}

// A file that could not be read or was refused: the prompt line alone is
// easy to miss, so the same text comes in a message box too.
OpenOutcome refused(OpenOutcome outcome, Prompter& prompter) {
    prompter.message(outcome.promptLine, kLoadCancelledCaption, MessageIcon::Exclamation);
    return outcome;
}


}  // namespace

std::string unreadableReason(const std::string& path) {
    std::string_view trimmed(path);
    while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.remove_suffix(1);
    const std::string name = fileNameOnly(trimmed);
    if (isFolder(path)) return name + " is a folder, not a file";
    if (fileState(path) == FileState::NotAFile) return name + " is not a file that can be read (a device or a pipe)";
    return "the file " + name + " could not be read";
}

std::string fileLineText(std::string_view currentfile) {
    std::string text = "Gedcom format file ";
    text += currentfile;
    text += " now in memory";
    return text;
}

std::string fileNameOnly(std::string_view path) {
    const std::size_t slash = path.find_last_of("\\/");
    // Both separators are accepted, so "C:\a\b.ged" and "/a/b.ged" both give "b.ged".
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool readWholeFile(const std::string& path, std::string& bytes) { return readFileBytes(path, bytes).ok; }

OpenOutcome openGedcomCommand(OpenContext context, LoadMode mode) {
    context.prompter.prompt(mode == LoadMode::Append ? kAppendPrompt : kOpenPrompt);
    FileDialogRequest request;
    request.filter = std::string(kOpenFilter);
    const std::optional<std::string> path = context.prompter.openFileName(request);
    if (!path || path->empty()) {
        OpenOutcome outcome;
        outcome.dialogCancelled = true;
        return cancelled(std::move(outcome), context.prompter, "no file was selected");
    }
    return loadGedcomFile(*path, context, mode);
}

OpenOutcome loadGedcomFile(const std::string& path, OpenContext context, LoadMode mode) {
    OpenOutcome outcome;
    outcome.path = path;
    Prompter& prompter = context.prompter;
    prompter.prompt(kLoadingPrompt);
    prompter.busy(true);

    MappedFile file;
    if (!file.open(path).ok) {
        prompter.busy(false);
        return refused(cancelled(std::move(outcome), prompter, unreadableReason(path)), prompter);
    }
    std::string_view bytes = file.bytes();
    std::string unpacked;  // the GEDCOM file of a .gdz archive
    // True with a reason means an archive that could not be unpacked, and true without one leaves
    // its GEDCOM text in `unpacked`.
    if (std::string reason; unpackGedzip(bytes, path, unpacked, reason)) {
        if (!reason.empty()) {
            prompter.busy(false);
            return refused(cancelled(std::move(outcome), prompter, reason), prompter);
        }
        // From here `bytes` views `unpacked`, which stays in scope through the read below.
        bytes = unpacked;
    }
    if (const std::string reason = notGedcomReason(bytes, fileNameOnly(path)); !reason.empty()) {
        prompter.busy(false);
        return refused(cancelled(std::move(outcome), prompter, reason), prompter);
    }
    Database& db = context.database;
    Database loaded;
    ReadOptions offsets;
    // Parts are given back to the mapping only when the reader works on the mapped bytes; unpacked
    // archive text is not mapped, so no callback is set.
    if (unpacked.empty()) offsets.doneWith = [&file](std::string_view part) { file.giveBack(part); };
    if (mode == LoadMode::Open) {
        // Open starts from new tables. Append starts from a copy of the tables in memory, or from
        // empty ones when nothing is loaded, with new numbers offset by the highest ones.
        loaded.createEmpty(1, 0);
    } else {
        loaded = db;
        if (loaded.empty()) loaded.createEmpty(0, 0);
        offsets.idOffset = loaded.maxindividual;
        offsets.familyOffset = loaded.maxfamily;
        offsets.appending = true;
    }
    outcome.load = readGedcom(bytes, loaded, offsets, &prompter);
    if (!outcome.load.loaded) {
        prompter.busy(false);
        outcome.promptLine = outcome.load.promptLine;
        outcome.error = outcome.load.error;
        // The refusal is said once: in the offer to import, or else in a box.
        if (!context.offerImport) return refused(std::move(outcome), prompter);
        if (askToImportInstead(prompter, cancelledLoadSentence(mode, fileNameOnly(path), outcome.load.error))) {
            outcome.importChosen = true;
        }
        return outcome;
    }

    // Nothing in memory changes before this point, so every failure above leaves the database as
    // it was.
    if (mode == LoadMode::Append) outcome.replaced = std::make_shared<Database>(std::move(db));
    db = std::move(loaded);
    outcome.loaded = true;
    outcome.promptLine = outcome.load.promptLine;
    if (mode == LoadMode::Open) {
        db.currentfile = fileNameOnly(path);
        db.datachanged = false;
        clearRepeatValues(context.params, context.entry);
        // The options are read after the assignment because OptionsContext is given db, which now
        // holds the loaded tables.
        const OptionsResult options = readOptions(
            companionOptionsPath(path),
            OptionsContext{context.params, db, context.fonts, prompter, context.entry});
        outcome.options = options.outcome;
        if (options.hebrewNames) readHebrewNamesOnOpen(db, prompter);
        // On Open, the options file's prompt replaces the reader's prompt line.
        outcome.promptLine = std::string(options.prompt);
        prompter.prompt(outcome.promptLine);
    } else {
        db.currentfile = std::string(kUntitledFile);
        db.datachanged = true;
    }
    outcome.fileLine = fileLineText(db.currentfile);
    prompter.busy(false);
    // What the tables cannot show is said as the import says it, in a box
    // the user dismisses (on the command line, on standard error).
    if (import::anythingNotShown(outcome.load.report)) {
        prompter.message(reportForMessage(outcome.load.report), kLoadReportCaption, MessageIcon::Information,
                         MessageButtons::Ok);
    }
    return outcome;
}

}  // namespace gorvane
