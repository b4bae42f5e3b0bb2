// Choosing the file a save writes: the save-file dialog, repeated until the
// name is accepted. A name containing "untitled" is refused, so is a folder
// (a path ending in "/" or naming an existing folder), a name without an
// extension gets ".ged", and an existing file is overwritten only when the
// user agrees, its old content then becoming the "bkg" backup.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "interfaces/prompter.h"

namespace gorvane {

struct ChosenSaveFile {
    std::string path;
    std::string backupPath;  // empty: no backup (a new or empty file)
};

// nullopt when the dialog was cancelled. `proposedName` is preset in the dialog.
std::optional<ChosenSaveFile> chooseSaveFile(Prompter& prompter, const std::string& proposedName);

// `name` less its last three characters, plus `extension` ("a.ged", "bkg" -> "a.bkg").
std::string replaceLastThree(std::string_view name, std::string_view extension);

}  // namespace gorvane
