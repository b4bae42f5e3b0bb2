// Choosing the file a save writes: the save-file dialog, repeated until the
// name is accepted. A name containing "untitled" is refused, so is a folder
// (a path ending in "/" or naming an existing folder), a name without an
// extension gets ".ged", and an existing file is overwritten only when the
// user agrees, its old content then becoming the "bkg" backup. A read-only
// file is replaced only when the user says so once more (No by default);
// the new file stays read-only.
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

inline constexpr const char* kReadOnlyCaption = "Read-only file";
// "<file name> is read-only. Save anyway?"
std::string readOnlyQuestion(const std::string& path);

// nullopt when the dialog was cancelled. `proposedName` is preset in the dialog.
std::optional<ChosenSaveFile> chooseSaveFile(Prompter& prompter, const std::string& proposedName);

// `name` less its last three characters, plus `extension` ("a.ged", "bkg" -> "a.bkg").
std::string replaceLastThree(std::string_view name, std::string_view extension);

}  // namespace gorvane
