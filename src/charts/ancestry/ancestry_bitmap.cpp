#include "charts/ancestry/ancestry_bitmap.h"

#include <exception>
#include <optional>

#include "charts/ancestry/ancestry_entry.h"
#include "charts/ancestry/ancestry_screen.h"
#include "charts/traditional/tree_printout.h"
#include "database/text.h"
#include "files/commands/open_command.h"
#include "files/commands/save_file_name.h"
#include "files/storage/safe_file.h"
#include "interfaces/palette.h"

namespace gorvane {

namespace {

constexpr std::string_view kSavingPrompt = "Chart is being processed for saving as bitmap file on disc";
constexpr std::string_view kSavedPrompt = "Saving of bitmap file complete ... please select from the menu or toolbar";

// The file name chosen in the dialog, asked again until it is acceptable;
// nullopt when the dialog was cancelled. Only the file's own name counts
// for "untitled" and for the extension: a folder may be called either.
std::optional<std::string> chooseBitmapFile(Prompter& prompter, const std::string& proposed) {
    FileDialogRequest request;
    request.caption = "Save chart as bitmap file";
    request.filter = "Bitmap files (*.bmp)";
    request.initialName = proposed;
    for (;;) {
        std::optional<std::string> answer = prompter.saveFileName(request);
        if (!answer || answer->empty()) return std::nullopt;
        std::string path = *answer;
        if (containsNoCase(fileNameOnly(path), "UNTITLED")) {
            prompter.message("Please choose a different name for your file", "'Untitled' file",
                             MessageIcon::Exclamation);
            continue;
        }
        if (fileNameOnly(path).find('.') == std::string_view::npos) path += ".bmp";
        if (fileState(path) != FileState::Missing) {
            const MessageAnswer overwrite =
                prompter.messageWithDefault("File already exists, O.K. to overwrite? ", "Overwrite warning",
                                            MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No);
            if (overwrite != MessageAnswer::Yes) continue;
        }
        return path;
    }
}

BitmapOutcome failed(AncestryBitmapRun& run, const std::string& description) {
    run.prompter.prompt("Saving Cancelled " + description + " ... please select from the menu or toolbar");
    run.prompter.busy(false);
    run.prompter.message("Saving Cancelled ... " + description + " ...  Your chart has NOT been saved to disk",
                         "Saving was unsuccessful", MessageIcon::Exclamation);
    return description.empty() ? BitmapOutcome::Cancelled : BitmapOutcome::Failed;
}

void redrawOn(AncestryBitmapRun& run, int background) {
    run.picture.setBackColour(background);
    if (run.redraw) run.redraw();
}

}  // namespace

std::string proposedBitmapName(const Individual& subject, const std::string& currentfile) {
    const std::string name = ancestryName(subject);
    if (charCount(name) < 4) return replaceLastThree(currentfile, "BMP");
    return name + ".bmp";
}

void drawBitmapTitles(const Database& db, const Individual& subject, DrawingSurface& s) {
    s.moveTo(0, 0);
    s.printLine("Ancestry chart for ... " + ancestryName(subject));
    s.print("Produced using " + std::string(kProgramVersionText));
    s.setCurrentX(0);
    s.setCurrentY(s.pageHeight() - s.textHeight("XXX"));
    s.printLine("Data from file " + db.currentfile + " updated " + db.filedate);
}

BitmapOutcome saveAncestryBitmap(AncestryBitmapRun& run) {
    run.prompter.prompt(kSavingPrompt);
    if (run.subject < 1 || run.subject > run.db.individualBound()) return failed(run, "");
    const Individual& subject = run.db.person(run.subject);
    const std::optional<std::string> path =
        chooseBitmapFile(run.prompter, proposedBitmapName(subject, run.db.currentfile));
    if (!path) {
        // The user's own Cancel: the prompt line only.
        run.prompter.prompt("Saving Cancelled  ... please select from the menu or toolbar");
        run.prompter.busy(false);
        return BitmapOutcome::Cancelled;
    }

    run.prompter.busy(true);
    bool written = false;
    try {
        redrawOn(run, kWhite);
        drawBitmapTitles(run.db, subject, run.picture);
        written = run.picture.saveImage(*path);
    } catch (const std::exception& error) {
        redrawOn(run, kAncestryPictureBackground);
        return failed(run, error.what());
    }
    // The chart goes back on its green background whether or not the file
    // was written, so the screen shows the highlighting again.
    redrawOn(run, kAncestryPictureBackground);
    if (!written) return failed(run, "The file " + *path + " could not be written");

    if (run.setFileLine) run.setFileLine("Gedcom format file " + run.db.currentfile + " now in memory");
    run.prompter.prompt(kSavedPrompt);
    run.prompter.busy(false);
    return BitmapOutcome::Saved;
}

}  // namespace gorvane
