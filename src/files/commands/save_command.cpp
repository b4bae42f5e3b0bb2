/*
 * Runs a GEDCOM save from start to finish. It picks the target file, quietly for a same-path save
 * and through the dialog otherwise, and takes the originator from the header form. It then writes
 * the selected records as text and passes the backup, the options file and the GEDCOM file to one
 * replaceFiles call. The user's own cancels go through cancelledByUser, which shows no message
 * box; a write failure goes through fail, which also shows a box. Only a successful save that is
 * not a branch save changes currentfile and clears datachanged.
 */
#include "files/commands/save_command.h"

#include <vector>

#include "files/dates/today.h"
#include "files/gedcom/gedcom7/to_gedcom7.h"
#include "files/gedcom/gedcom_writer.h"
#include "files/gedcom/gedcom_writer_dates.h"
#include "files/commands/open_command.h"
#include "files/options/options_companion.h"
#include "files/options/options_file.h"
#include "files/storage/safe_file.h"
#include "files/commands/save_file_name.h"

namespace gorvane {

std::string saveFailedMessage(const std::string& description) {
    return "Saving cancelled ... " + description + " ...  your file has not been saved";
}

std::string saveFailedPrompt(const std::string& description) {
    return "Saving cancelled " + description + " ... please select from the menu or toolbar";
}

namespace {

constexpr const char* kDialogCancelled = "Cancel was selected";
constexpr const char* kUntitledName = "untitled.ged";

// busyShown defaults to true because the only call to fail comes after busy(true). The result
// keeps the path already chosen, so the caller still learns which file was refused.
SaveResult fail(SaveContext& context, SaveResult result, std::string description, bool busyShown = true) {
    result.saved = false;
    result.error = std::move(description);
    context.prompter.prompt(saveFailedPrompt(result.error));
    if (busyShown) context.prompter.busy(false);
    context.prompter.message(saveFailedMessage(result.error), kSaveFailedCaption, MessageIcon::Exclamation);
    return result;
}

// The user's own Cancel (in the file dialog or on the header form): the
// prompt line says so, with no message box to tell the user what he did.
SaveResult cancelledByUser(SaveContext& context, SaveResult result, bool busyShown) {
    result.saved = false;
    result.error = kDialogCancelled;
    context.prompter.prompt(saveFailedPrompt(result.error));
    if (busyShown) context.prompter.busy(false);
    return result;
}

// A branch request without a selection writes a default WriteSelection that has only its branch
// flag set.
WriteSelection selectionFor(const Database& database, const SaveRequest& request) {
    switch (request.kind) {
        case SaveKind::Compacted: return compactedSelection(database);
        case SaveKind::Branch: {
            if (request.branch) return *request.branch;
            WriteSelection nobody;
            nobody.branch = true;
            return nobody;
        }
        case SaveKind::Ordinary: break;
    }
    return ordinarySelection(database);
}

}  // namespace

SaveResult runSave(SaveContext context, const SaveRequest& request) {
    Database& database = context.database;
    Prompter& prompter = context.prompter;
    const bool branch = request.kind == SaveKind::Branch;
    // Copied before anything changes, so the dialog proposes a name built from the loaded file:
    // "tree.paf" becomes "tree.ged".
    const std::string fileInMemory = database.currentfile;
    SaveResult result;

    prompter.prompt(request.kind == SaveKind::Compacted ? kSaveCompactingPrompt : kSavePreparingPrompt);
    // A quiet save skips the dialog and the header form. The old file becomes a backup only when
    // it is non-empty. A path that already ends in "bkg", such as "x.bkg", maps onto itself and
    // gets no backup, since it would be moved onto itself.
    const bool quiet = !branch && !request.samePath.empty() && !isReadOnlyFile(request.samePath);
    std::optional<ChosenSaveFile> chosen;
    if (quiet) {
        chosen = ChosenSaveFile{request.samePath, {}};
        if (fileState(request.samePath) == FileState::NonEmpty) {
            chosen->backupPath = replaceLastThree(request.samePath, "bkg");
            if (chosen->backupPath == chosen->path) chosen->backupPath.clear();
        }
    } else {
        chosen = chooseSaveFile(prompter, branch ? std::string(kUntitledName) : replaceLastThree(fileInMemory, "ged"));
    }
    // busyShown is false because busy(true) has not been called yet.
    if (!chosen) return cancelledByUser(context, result, false);
    result.path = chosen->path;

    const WriteSelection selection = selectionFor(database, request);

    HeaderFields originator{database.originatorname, database.originatoraddress, database.originatorphone};
    // In a quiet save the form is skipped, so the originator fields written back below are the
    // database's own.
    if (!quiet && !prompter.headerForm(originator)) return cancelledByUser(context, result, false);
    database.originatorname = originator.name;
    database.originatoraddress = originator.address;
    database.originatorphone = originator.phone;
    prompter.busy(true);

    // The header names the file written and when; the file date is what
    // the file reads back with.
    GedcomHeader header;
    header.date = context.stamp.date;
    header.time = context.stamp.time;
    header.fileName = fileNameOnly(chosen->path);
    header.originator = originator;
    // filedate takes the header's date, so the database matches the date the file will read back
    // with.
    database.filedate = header.date;

    // The params are passed only when askDateOrder is set, letting the checker ask the user for a
    // date order; with nullptr, dateOrder alone decides.
    DateChecker dates(prompter, context.dateOrder, context.askDateOrder ? &context.params : nullptr);
    GedcomText gedcom = writeGedcomText(database, selection, header, dates, &prompter);
    gedcom.bytes = keepGedcom7(std::move(gedcom.bytes), todayDate());

    // The entries go in this order: the backup, whose content comes from the existing file at
    // chosen->path, then the options file, then the GEDCOM file.
    std::vector<FileReplacement> files;
    if (!chosen->backupPath.empty()) files.push_back({chosen->backupPath, {}, chosen->path});
    // Renumbering is computed only for a renumbering selection, so that the options file's tag
    // numbers follow the renumbered records.
    const std::vector<int16_t> renumbering =
        selection.renumberTags ? tagRenumbering(database, selection) : std::vector<int16_t>{};
    files.push_back({companionOptionsPath(chosen->path),
                     optionsText(database, context.params, selection.renumberTags ? &renumbering : nullptr), {}});
    files.push_back({chosen->path, std::move(gedcom.bytes), {}});
    const FileResult written = replaceFiles(files);
    prompter.progress(0, 0);
    if (!written.ok) return fail(context, result, written.error);

    // A branch save writes part of the data to another file, so the file in memory and its unsaved
    // state stay as they were.
    if (!branch) {
        database.currentfile = fileNameOnly(chosen->path);
        database.datachanged = false;
    }
    result.saved = true;
    // Built from currentfile, so after a branch save the file line still names the file in memory.
    result.fileLine = fileLineText(database.currentfile);
    prompter.prompt(kSaveCompletePrompt);
    prompter.busy(false);
    return result;
}

}  // namespace gorvane
