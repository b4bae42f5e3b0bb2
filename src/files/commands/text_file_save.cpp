/*
 * Saves a displayed list as a text file. chooseName loops on the dialog, textFileBytes builds the
 * whole text, and saveTextFile writes it with a single replaceFiles call and no backup. The user's
 * Cancel changes only the prompt line, while a failed write goes through failed, which clears the
 * busy pointer, sets the prompt and shows a box. Unlike the GEDCOM save, the whole path is checked
 * for "UNTITLED", an empty answer counts as Cancel, and an existing empty file is also asked
 * about.
 */
#include "files/commands/text_file_save.h"

#include <optional>

#include "codes/program_version.h"
#include "database/text.h"
#include "files/storage/safe_file.h"

namespace gorvane {

namespace {

constexpr std::string_view kClosing = " ... please select from the menu or toolbar";

// The chosen name, after the checks; nothing when the dialog was cancelled.
std::optional<std::string> chooseName(const TextFileSave& save) {
    for (;;) {
        const std::optional<std::string> chosen = save.prompter.saveFileName(save.dialog);
        if (!chosen || chosen->empty()) return std::nullopt;
        std::string path = *chosen;
        // The whole path is checked, so a folder named "Untitled" is refused too.
        if (containsNoCase(path, "UNTITLED")) {
            save.prompter.message("Please choose a different name for your file", "'Untitled' file",
                                  MessageIcon::Exclamation);
            continue;
        }
        // The dot is searched for in the whole path, so "my.docs/list" gets no ".txt".
        if (path.find('.') == std::string::npos) path += ".txt";
        // Any file of that name, even an empty one, is asked about; a
        // folder of that name is not a file to overwrite: the write fails.
        const FileState state = fileState(path);
        if ((state == FileState::Empty || state == FileState::NonEmpty) &&
            save.prompter.messageWithDefault("File already exists, O.K. to overwrite? ", "Overwrite warning",
                                             MessageIcon::Question, MessageButtons::YesNo,
                                             MessageAnswer::No) != MessageAnswer::Yes) {
            continue;
        }
        return path;
    }
}

TextSaveResult failed(const TextFileSave& save, const std::string& why) {
    save.prompter.busy(false);
    save.prompter.prompt("Saving Cancelled " + why + std::string(kClosing));
    save.prompter.message("Saving Cancelled ... " + why + " ...  Your " + save.whatIsSaved +
                              " has NOT been saved to disk",
                          "Saving was unsuccessful", MessageIcon::Exclamation);
    return TextSaveResult::Failed;
}

}  // namespace

std::string textFileBytes(const Database& db, const TextFileContent& content, std::string_view path,
                          std::string_view today) {
    std::string bytes;
    // Every line ends in CR LF, including the blank line that separates the displayed lines from
    // the two closing lines and the last line of the file.
    const auto line = [&bytes](const std::string& text) { bytes += text + "\r\n"; };
    line(content.heading);
    for (const std::string& l : content.lines) line(l);
    line("");
    // For producedBy "Chart" and currentfile "tree.ged" this gives "Chart produced from File
    // tree.ged updated " followed by the filedate.
    line(content.producedBy + " produced from File " + db.currentfile + " updated " + db.filedate);
    line("This text file, " + std::string(path) + ", saved on " + std::string(today) + " using " +
         std::string(programVersionText()));
    return bytes;
}

TextSaveResult saveTextFile(const TextFileSave& save, std::string& fileLine) {
    save.prompter.prompt(save.workingPrompt);
    const std::optional<std::string> path = chooseName(save);
    if (!path) {
        // The user's own Cancel: the prompt line only.
        save.prompter.busy(false);
        save.prompter.prompt(save.cancelledPrompt);
        return TextSaveResult::Cancelled;
    }
    save.prompter.busy(true);
    const FileResult written = replaceFiles({FileReplacement{*path, textFileBytes(save.db, save.content, *path, save.today), {}}});
    if (!written.ok) return failed(save, written.error);
    // This is the same text fileLineText gives; it is set only after the write succeeds.
    fileLine = "Gedcom format file " + save.db.currentfile + " now in memory";
    save.prompter.prompt("Saving of text file complete" + std::string(kClosing));
    save.prompter.busy(false);
    return TextSaveResult::Saved;
}

}  // namespace gorvane
