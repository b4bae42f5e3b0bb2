// "Save as Text File" of the address list on the screen: asks for a file
// name (refusing "untitled" names, adding ".txt" to a name without a dot,
// asking before an existing file is overwritten), then writes the title,
// the displayed lines and two closing lines, each ending CR LF, in UTF-8.
// The file is written beside the target and renamed into place, so a
// failure leaves any old file as it was.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "database/tables.h"
#include "interfaces/prompter.h"

namespace gorvane {

enum class TextSaveResult { Saved, Cancelled, Failed };

struct AddressTextSave {
    const Database& db;
    Prompter& prompter;
    std::string today;  // the medium date form
};

// Writes the prompt lines and the failure box itself. `fileLine` receives
// the file line to show after a save ("Gedcom format file ... now in memory").
TextSaveResult saveAddressListAsText(AddressTextSave& save, const std::vector<std::string>& displayedLines,
                                     std::string& fileLine);

// The whole text of the file, for the chosen path.
std::string addressTextFileContent(const Database& db, const std::vector<std::string>& displayedLines,
                                   std::string_view path, std::string_view today);

}  // namespace gorvane
