/*
 * Adapts the address list to the shared text-file save. Both entry points build the same content:
 * the heading "Address listing for file" with the database's current file name, the lines exactly
 * as displayed, and the word "List". One turns that content straight into the file's text for a
 * given path; the other wraps it with the save dialog's settings and prompt texts in a
 * TextFileSave and hands it to saveTextFile, which reports the outcome and the file line.
 */
#include "listings/addresses/address_text_file.h"

namespace gorvane {

namespace {

TextFileContent addressTextContent(const Database& db, const std::vector<std::string>& displayedLines) {
    // The lines are the displayed ones, not rebuilt from the database, so the file matches the
    // screen.
    return {"Address listing for file " + db.currentfile, displayedLines, "List"};
}

TextFileSave textFileSave(const Database& db, Prompter& prompter, const std::vector<std::string>& displayedLines,
                          std::string_view today) {
    FileDialogRequest dialog;
    dialog.caption = "Save address list as a text file";
    dialog.filter = "Text files (*.txt)";
    dialog.initialName = "address.txt";
    // The values are given by position, so their order must follow the order of TextFileSave's
    // members.
    return {db,
            prompter,
            std::string(today),
            dialog,
            "List is being processed for saving as text file on disc",
            "Saving Cancelled Cancel was selected. ... please select from the menu or toolbar",
            "list",
            addressTextContent(db, displayedLines)};
}

}  // namespace

std::string addressTextFileContent(const Database& db, const std::vector<std::string>& displayedLines,
                                   std::string_view path, std::string_view today) {
    return textFileBytes(db, addressTextContent(db, displayedLines), path, today);
}

TextSaveResult saveAddressListAsText(AddressTextSave& save, const std::vector<std::string>& displayedLines,
                                     std::string& fileLine) {
    // The date comes from the save request and is copied into the TextFileSave along with the
    // dialog and prompts.
    return saveTextFile(textFileSave(save.db, save.prompter, displayedLines, save.today), fileLine);
}

}  // namespace gorvane
