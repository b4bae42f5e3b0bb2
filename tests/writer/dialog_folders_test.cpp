#include "files/commands/dialog_folders.h"

#include <gtest/gtest.h>

namespace gorvane {
namespace {

TEST(DialogFolders, FolderOfAPath) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/home/ann/family.ged", "/home/ann"},
        {"C:\\Family\\smith.ged", "C:\\Family"},
        {"family.ged", ""},
        {"/family.ged", "/"},
        {"dir/sub/", "dir/sub"},
    };
    for (const auto& [path, folder] : cases) EXPECT_EQ(folderOf(path), folder) << path;
    EXPECT_EQ(inFolder("/home/ann", "a.ged"), "/home/ann/a.ged");
    EXPECT_EQ(inFolder("/", "a.ged"), "/a.ged");
    EXPECT_EQ(inFolder("", "a.ged"), "a.ged");
}

TEST(DialogFolders, DialogsStartBesideTheFileInMemory) {
    DialogFolders folders;
    // Nothing opened yet: the working folder.
    EXPECT_EQ(folders.startPath("untitled.ged"), "untitled.ged");

    folders.fileInMemoryAt("/data/kin/family.ged");
    EXPECT_EQ(folders.startPath("family.ged"), "/data/kin/family.ged");
    EXPECT_EQ(folders.startPath(""), "/data/kin");
    // A PDF saved elsewhere does not move the next save of the file.
    folders.chosen("/tmp/out/tree.pdf");
    EXPECT_EQ(folders.startPath("family.ged"), "/data/kin/family.ged");
    // A proposal with its own folder is left alone.
    EXPECT_EQ(folders.startPath("/else/x.ged"), "/else/x.ged");
}

TEST(DialogFolders, UntitledFileStartsInTheFolderLastUsed) {
    DialogFolders folders;
    folders.fileInMemoryAt("/data/kin/family.ged");
    folders.fileInMemoryUntitled();  // a new file
    EXPECT_EQ(folders.startPath("untitled.ged"), "/data/kin/untitled.ged");
    folders.chosen("/media/stick/other.ged");  // an append from elsewhere
    EXPECT_EQ(folders.startPath("untitled.ged"), "/media/stick/untitled.ged");
    // A file saved into a new folder makes that the file's folder.
    folders.fileInMemoryAt("/home/ann/saved.ged");
    EXPECT_EQ(folders.startPath("saved.ged"), "/home/ann/saved.ged");
}

}  // namespace
}  // namespace gorvane
