/*
 * Keeps the two folders that file dialogs start from and builds their start paths. folderOf splits
 * off a path's folder and inFolder joins a folder and a name. lastFolder changes only when a file
 * in memory or a dialog answer has a folder.
 */
#include "files/commands/dialog_folders.h"

namespace gorvane {

namespace {

bool isSeparator(char c) { return c == '/' || c == '\\'; }

}  // namespace

std::string folderOf(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    if (slash == std::string_view::npos) return {};
    // A file in the root keeps its separator as its folder: "/a.ged" gives "/", not "".
    if (slash == 0) return std::string(path.substr(0, 1));
    return std::string(path.substr(0, slash));
}

std::string inFolder(std::string_view folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    std::string path(folder);
    if (!isSeparator(path.back())) path += '/';
    path += name;
    return path;
}

void DialogFolders::fileInMemoryAt(std::string_view path) {
    fileFolder = folderOf(path);
    // A bare name leaves lastFolder as it was, while fileFolder becomes empty.
    if (!fileFolder.empty()) lastFolder = fileFolder;
}

void DialogFolders::chosen(std::string_view path) {
    const std::string folder = folderOf(path);
    if (!folder.empty()) lastFolder = folder;
}

std::string DialogFolders::startPath(std::string_view proposed) const {
    if (proposed.empty()) return startFolder();
    if (proposed.find_first_of("/\\") != std::string_view::npos) return std::string(proposed);
    return inFolder(startFolder(), proposed);
}

}  // namespace gorvane
