// Where the file dialogs start. A dialog opens in the folder of the file in
// memory; while the file in memory has no folder of its own (a new file,
// or one made by appending), it opens in the folder last used by any file
// dialog. A name a command proposes ("family.ged", "untitled.ged", a PDF
// named after its title) is placed in that folder, so that pressing Save
// writes beside the file in memory and never into the program's working
// folder by surprise.
#pragma once

#include <string>
#include <string_view>

namespace gorvane {

struct DialogFolders {
    std::string fileFolder;  // folder of the file in memory; empty: it has none
    std::string lastFolder;  // folder of the last file chosen in a file dialog

    // The file in memory now lives at `path` (after an open or a save).
    void fileInMemoryAt(std::string_view path);
    // The file in memory has no folder (a new file, an appended file).
    void fileInMemoryUntitled() { fileFolder.clear(); }
    // A file dialog answered `path`.
    void chosen(std::string_view path);

    // The folder a dialog starts in; empty: the working folder.
    const std::string& startFolder() const { return fileFolder.empty() ? lastFolder : fileFolder; }
    // `proposed` as the dialog should start with it: a bare name is put in
    // the start folder, an empty proposal becomes the start folder itself,
    // a name that already has a folder is kept as it is.
    std::string startPath(std::string_view proposed) const;
};

// The folder part of a path, without the final separator ("" for a bare
// name, "/" for a file in the root).
std::string folderOf(std::string_view path);

// `name` in `folder` ("" leaves the name alone).
std::string inFolder(std::string_view folder, std::string_view name);

}  // namespace gorvane
