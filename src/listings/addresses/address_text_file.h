// "Save as Text File" of the address list on the screen: the displayed lines
// written through the shared text-file save, under the heading "Address
// listing for file ...".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "database/tables.h"
#include "files/commands/text_file_save.h"
#include "interfaces/prompter.h"

namespace gorvane {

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
