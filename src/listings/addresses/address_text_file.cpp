#include "listings/addresses/address_text_file.h"

#include <optional>

#include "charts/traditional/tree_printout.h"
#include "database/text.h"
#include "files/storage/safe_file.h"

namespace gorvane {

namespace {

constexpr std::string_view kCancelledByUser = "Cancel was selected.";

// The chosen name, after the checks; nothing when the dialog was cancelled.
std::optional<std::string> chooseName(Prompter& prompter) {
    FileDialogRequest request;
    request.caption = "Save address list as a text file";
    request.filter = "Text files (*.txt)";
    request.initialName = "address.txt";
    while (true) {
        std::optional<std::string> chosen = prompter.saveFileName(request);
        if (!chosen || chosen->empty()) return std::nullopt;
        std::string name = *chosen;
        if (containsNoCase(name, "UNTITLED")) {
            prompter.message("Please choose a different name for your file", "'Untitled' file",
                             MessageIcon::Exclamation);
            continue;
        }
        if (name.find('.') == std::string::npos) name += ".txt";
        if (fileState(name) != FileState::Missing &&
            prompter.messageWithDefault("File already exists, O.K. to overwrite? ", "Overwrite warning",
                                        MessageIcon::Question, MessageButtons::YesNo,
                                        MessageAnswer::No) != MessageAnswer::Yes) {
            continue;
        }
        return name;
    }
}

TextSaveResult failed(AddressTextSave& save, std::string_view why) {
    save.prompter.busy(false);
    save.prompter.prompt("Saving Cancelled " + std::string(why) + " ... please select from the menu or toolbar");
    save.prompter.message("Saving Cancelled ... " + std::string(why) + " ...  Your list has NOT been saved to disk",
                          "Saving was unsuccessful", MessageIcon::Exclamation);
    return TextSaveResult::Failed;
}

}  // namespace

std::string addressTextFileContent(const Database& db, const std::vector<std::string>& displayedLines,
                                   std::string_view path, std::string_view today) {
    std::string text = "Address listing for file " + db.currentfile + "\r\n";
    for (const std::string& line : displayedLines) text += line + "\r\n";
    text += "\r\n";
    text += "List produced from File " + db.currentfile + " updated " + db.filedate + "\r\n";
    text += "This text file, " + std::string(path) + ", saved on " + std::string(today) + " using " +
            std::string(kProgramVersionText) + "\r\n";
    return text;
}

TextSaveResult saveAddressListAsText(AddressTextSave& save, const std::vector<std::string>& displayedLines,
                                     std::string& fileLine) {
    save.prompter.prompt("List is being processed for saving as text file on disc");
    const std::optional<std::string> path = chooseName(save.prompter);
    if (!path) {
        // The user's own Cancel: the prompt line only.
        save.prompter.busy(false);
        save.prompter.prompt("Saving Cancelled " + std::string(kCancelledByUser) +
                             " ... please select from the menu or toolbar");
        return TextSaveResult::Cancelled;
    }
    save.prompter.busy(true);
    const FileResult written =
        replaceFiles({FileReplacement{*path, addressTextFileContent(save.db, displayedLines, *path, save.today), {}}});
    if (!written.ok) return failed(save, written.error);
    fileLine = "Gedcom format file " + save.db.currentfile + " now in memory";
    save.prompter.prompt("Saving of text file complete ... please select from the menu or toolbar");
    save.prompter.busy(false);
    return TextSaveResult::Saved;
}

}  // namespace gorvane
