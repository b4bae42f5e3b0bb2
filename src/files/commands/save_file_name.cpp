/*
 * Loops on the save-file dialog until a name is accepted or the user cancels. Each refusal (an
 * untitled name, a folder, a declined overwrite, a declined read-only file) reopens the dialog
 * with the same request, so the proposed name stays the same. Only Cancel returns nullopt.
 */
#include "files/commands/save_file_name.h"

#include "database/text.h"
#include "files/commands/open_command.h"
#include "files/storage/safe_file.h"
#include "files/commands/save_command.h"

namespace gorvane {

// Works in characters, not bytes, so multi-byte names are not cut mid-character. For "a.ged" the
// five characters are cut to two, giving "a." + "bkg" = "a.bkg". A name shorter than three
// characters is cut to nothing: "ab" gives "bkg".
std::string replaceLastThree(std::string_view name, std::string_view extension) {
    const std::size_t chars = charCount(name);
    return cutToWidth(name, chars >= 3 ? chars - 3 : 0) + std::string(extension);
}

std::string readOnlyQuestion(const std::string& path) { return fileNameOnly(path) + " is read-only. Save anyway?"; }

std::optional<ChosenSaveFile> chooseSaveFile(Prompter& prompter, const std::string& proposedName) {
    FileDialogRequest request;
    request.caption = "Save Gedcom file";
    request.filter = "Gedcom files (*.ged)";
    request.initialName = proposedName;
    for (;;) {
        std::optional<std::string> answer = prompter.saveFileName(request);
        if (!answer) return std::nullopt;
        ChosenSaveFile chosen{*answer, {}};
        // Only the file's own name counts: a folder may well be called "Untitled" or hold a ".".
        if (containsNoCase(fileNameOnly(chosen.path), "UNTITLED")) {
            prompter.message(kUntitledMessage, kUntitledCaption, MessageIcon::Exclamation);
            continue;
        }
        // A folder is no file name: adding ".ged" to "dir/" would write a hidden "dir/.ged".
        const std::string name = fileNameOnly(chosen.path);
        // "tree" becomes "tree.ged", while "tree.v2" is left unchanged.
        if (name.find('.') == std::string::npos && !name.empty()) chosen.path += ".ged";
        if (name.empty() || name == "." || name == ".." || isFolder(chosen.path)) {
            prompter.message(kNoFileNameMessage, kNoFileNameCaption, MessageIcon::Exclamation);
            continue;
        }
        if (fileState(chosen.path) == FileState::NonEmpty) {
            const MessageAnswer overwrite =
                prompter.messageWithDefault(kOverwriteQuestion, kOverwriteCaption, MessageIcon::Question,
                                            MessageButtons::YesNo, MessageAnswer::No);
            if (overwrite != MessageAnswer::Yes) continue;
            // A chosen "x.bkg" maps onto itself, so it gets no backup.
            chosen.backupPath = replaceLastThree(chosen.path, "bkg");
            if (chosen.backupPath == chosen.path) chosen.backupPath.clear();
        }
        // Asked after the overwrite question; a No to either reopens the dialog.
        if (isReadOnlyFile(chosen.path)) {
            const MessageAnswer anyway =
                prompter.messageWithDefault(readOnlyQuestion(chosen.path), kReadOnlyCaption, MessageIcon::Exclamation,
                                            MessageButtons::YesNo, MessageAnswer::No);
            if (anyway != MessageAnswer::Yes) continue;
        }
        return chosen;
    }
}

}  // namespace gorvane
