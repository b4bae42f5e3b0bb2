/*
 * Saves the ancestry chart as a bitmap. saveAncestryBitmap asks for the file and the fit, collects
 * the ancestors and sets the picture to the chart font on white. It then plans the layout, lets
 * preparePicture size the picture, draws and saves. planAncestryBitmap and drawAncestryBitmap
 * build the same title, produced and footer lines, so the text that is measured is the text that
 * is drawn. Once drawing has begun, both success and failure restore the green background before
 * reporting, and each failure goes through failed.
 */
#include "charts/ancestry/ancestry_bitmap.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "charts/ancestry/ancestry_entry.h"
#include "charts/ancestry/ancestry_screen.h"
#include "charts/traditional/tree_printout.h"
#include "codes/program_version.h"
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
        // An empty name counts as a cancel, the same as no answer.
        if (!answer || answer->empty()) return std::nullopt;
        std::string path = *answer;
        // Any name containing UNTITLED, in any case, is refused and the dialog opens again. A path
        // such as Untitled/tree.bmp passes, because only tree.bmp is checked.
        if (containsNoCase(fileNameOnly(path), "UNTITLED")) {
            prompter.message("Please choose a different name for your file", "'Untitled' file",
                             MessageIcon::Exclamation);
            continue;
        }
        // Only a name with no dot gets the extension: "tree" becomes "tree.bmp", but "tree.png"
        // stays as typed.
        if (fileNameOnly(path).find('.') == std::string_view::npos) path += ".bmp";
        // Any state other than Missing needs confirmation. The default is No, and No reopens the
        // dialog instead of cancelling.
        if (fileState(path) != FileState::Missing) {
            const MessageAnswer overwrite =
                prompter.messageWithDefault("File already exists, O.K. to overwrite? ", "Overwrite warning",
                                            MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No);
            if (overwrite != MessageAnswer::Yes) continue;
        }
        return path;
    }
}

// An empty description marks a cancel and gives Cancelled; any text gives Failed. Either way the
// prompt line and a message tell the user, and the busy state is cleared.
BitmapOutcome failed(AncestryBitmapRun& run, const std::string& description) {
    run.prompter.prompt("Saving Cancelled " + description + " ... please select from the menu or toolbar");
    run.prompter.busy(false);
    run.prompter.message("Saving Cancelled ... " + description + " ...  Your chart has NOT been saved to disk",
                         "Saving was unsuccessful", MessageIcon::Exclamation);
    return description.empty() ? BitmapOutcome::Cancelled : BitmapOutcome::Failed;
}

std::string titleLine(const Individual& subject) { return "Ancestry chart for ... " + ancestryName(subject); }
std::string producedLine() { return "Produced using " + std::string(programVersionText()); }
std::string footerLine(const Database& db) { return "Data from file " + db.currentfile + " updated " + db.filedate; }

// Puts back the screen's background colour and redraws, if a redraw hook is given.
void backToScreen(AncestryBitmapRun& run) {
    run.picture.setBackColour(kAncestryPictureBackground);
    if (run.redraw) run.redraw();
}

}  // namespace

std::string proposedBitmapName(const Individual& subject, const std::string& currentfile) {
    const std::string name = ancestryName(subject);
    // The length is counted in characters, not bytes. An empty forename and surname still give "
    // ", one character, so the name falls back to the data file's name with BMP.
    if (charCount(name) < 4) return replaceLastThree(currentfile, "BMP");
    return name + ".bmp";
}

BitmapFit chooseBitmapFit(Prompter& prompter) {
    ChoiceRequest request;
    request.caption = "Size of the bitmap";
    request.texts = {"The bitmap holds the whole chart.", "Choose how:"};
    request.choices = {"Make the bitmap as large as the chart", "Scale the chart to fit a page-sized bitmap"};
    request.initial = 0;
    // Only the second choice, index 1, scales to a page; any other answer grows the bitmap.
    return prompter.choice(request) == 1 ? BitmapFit::ScaleToPage : BitmapFit::GrowToFit;
}

AncestryBitmapPlan planAncestryBitmap(const Database& db, const Params& params, const AncestryTables& tables,
                                      DrawingSurface& s, double areaWidth, double areaHeight) {
    AncestryBitmapPlan plan;
    const double line = s.textHeight("XXX");
    const double titles = 2.5 * line;  // two lines and a gap
    plan.chart = ancestryLayoutWithin(areaWidth, areaHeight);
    // The chart moves down by the titles' height. With a line height of 2 units that is 5 units:
    // two lines and a half-line gap.
    plan.chart.top += titles;
    const AncestryExtent extent = measureAncestryRows(db, params, tables, s, plan.chart);
    // The footer sits half a line below whichever is lower, the measured rows or the layout's own
    // bottom.
    plan.footerY = std::max(extent.bottom, plan.chart.top + plan.chart.height) + 0.5 * line;
    double right = std::max(extent.right, plan.chart.left + plan.chart.width);
    const int subject = tables.at(1);
    // The title is measured only for a subject within the table, because drawAncestryBitmap prints
    // it only in that case.
    if (subject >= 1 && subject <= db.individualBound()) {
        right = std::max(right, kAncestryMarginX + s.textWidth(titleLine(db.person(subject))));
    }
    right = std::max(right, kAncestryMarginX + s.textWidth(producedLine()));
    right = std::max(right, kAncestryMarginX + s.textWidth(footerLine(db)));
    // The width is the widest of the rows, the layout and the three text lines, plus the right
    // margin. The height adds the footer line and the bottom margin to footerY.
    plan.width = right + kAncestryMarginX;
    plan.height = plan.footerY + line + kAncestryMarginY;
    return plan;
}

void drawAncestryBitmap(const Database& db, const Params& params, const AncestryTables& tables, DrawingSurface& s,
                        const AncestryBitmapPlan& plan) {
    const int subject = tables.at(1);
    // The title goes at the top margin; the produced line starts again at the left margin on the
    // next row. The chart is drawn at plan.chart, which planning has already moved below the
    // titles.
    s.moveTo(kAncestryMarginX, kAncestryMarginY);
    if (subject >= 1 && subject <= db.individualBound()) s.printLine(titleLine(db.person(subject)));
    s.setCurrentX(kAncestryMarginX);
    s.print(producedLine());
    drawAncestryRows(db, params, tables, s, plan.chart, {});
    s.moveTo(kAncestryMarginX, plan.footerY);
    s.printLine(footerLine(db));
}

BitmapOutcome saveAncestryBitmap(AncestryBitmapRun& run) {
    run.prompter.prompt(kSavingPrompt);
    // A subject outside the table ends at once, through failed with no description, so the outcome
    // is Cancelled.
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
    const BitmapFit fit = chooseBitmapFit(run.prompter);

    run.prompter.busy(true);
    bool written = false;
    // Errors thrown while collecting, planning or drawing are reported as Failed with their
    // message, after the background is restored.
    try {
        AncestryTables tables;
        collectAncestors(run.db, run.subject, tables);
        DrawingSurface& s = run.picture;
        const std::string font = run.params.chartFont();
        if (!font.empty()) s.setFontName(font);
        s.setFontSize(kAncestryPictureFontSize);
        s.setBold(false);
        s.setForeColour(kBlack);
        // On white, highlighted ancestors are drawn (and measured) like the others.
        s.setBackColour(kWhite);
        const AncestryBitmapPlan plan = planAncestryBitmap(run.db, run.params, tables, s, run.areaWidth, run.areaHeight);
        // The picture is sized from the plan before it is cleared and drawn on.
        if (run.preparePicture) run.preparePicture(plan.width, plan.height, fit);
        s.clear();
        drawAncestryBitmap(run.db, run.params, tables, s, plan);
        written = s.saveImage(*path);
    } catch (const std::exception& error) {
        backToScreen(run);
        return failed(run, error.what());
    }
    // The chart goes back on its green background whether or not the file
    // was written, so the screen shows the highlighting again.
    backToScreen(run);
    // A write that returns false is reported only after the screen is restored, and the message
    // names the path.
    if (!written) return failed(run, "The file " + *path + " could not be written");

    // The status line goes back to naming the data file in memory.
    if (run.setFileLine) run.setFileLine("Gedcom format file " + run.db.currentfile + " now in memory");
    run.prompter.prompt(kSavedPrompt);
    run.prompter.busy(false);
    return BitmapOutcome::Saved;
}

}  // namespace gorvane
