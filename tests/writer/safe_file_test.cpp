// Replacing several files together, all or none.
#include "files/storage/safe_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "writer_support.h"

namespace gorvane {
namespace {

namespace fs = std::filesystem;

// Collects the bare names of the entries directly inside the folder and sorts them, so a test can
// compare the folder's whole contents with an exact list and catch leftover temporary files of any
// name.
std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// One call replaces an existing file and creates a new one. The test then checks that nothing else
// is left beside them.
TEST(SafeFile, ReplacesEveryFileAndLeavesNothingElse) {
    test::ScratchFolder folder;
    test::writeFile(folder.file("a"), "old a");
    ::chmod(folder.file("a").c_str(), 0600);
    // Each entry gives the target path, the new bytes and an empty third field. "b" does not exist
    // yet, so this call creates it.
    const FileResult result = replaceFiles({{folder.file("a"), "new a", {}}, {folder.file("b"), "new b", {}}});
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(test::readAll(folder.file("a")), "new a");
    EXPECT_EQ(test::readAll(folder.file("b")), "new b");
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"a", "b"}));
    struct stat info {};
    ::stat(folder.file("a").c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0600u);  // the replaced file keeps its permissions
}

// The third target "c" is a folder, so its rename fails after "a" and "b" have been handled. The
// test expects "a" to hold its old bytes again and "b", which did not exist before, to be gone.
TEST(SafeFile, AFailedRenamePutsBackTheFilesAlreadyReplaced) {
    test::ScratchFolder folder;
    test::writeFile(folder.file("a"), "old a");
    fs::create_directory(folder.file("c"));
    const FileResult result = replaceFiles(
        {{folder.file("a"), "new a", {}}, {folder.file("b"), "new b", {}}, {folder.file("c"), "new c", {}}});
    EXPECT_FALSE(result.ok);
    // The error text carries the system's message for the failed rename, here the one for renaming
    // a file over a folder.
    EXPECT_NE(result.error.find("Is a directory"), std::string::npos) << result.error;
    EXPECT_EQ(test::readAll(folder.file("a")), "old a");
    // Only the two entries that existed before the call remain: no "b" and no temporary files.
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"a", "c"}));
}

// Replacing through a symbolic link writes the file the link names and leaves the link itself in
// place.
TEST(SafeFile, ALinkIsFollowedToTheFileItNames) {
    test::ScratchFolder folder;
    fs::create_directory(folder.file("real"));
    test::writeFile(folder.file("real/family.ged"), "old");
    fs::create_symlink(folder.file("real/family.ged"), folder.file("family.ged"));
    ASSERT_TRUE(replaceFiles({{folder.file("family.ged"), "new", {}}}).ok);
    EXPECT_TRUE(fs::is_symlink(folder.file("family.ged")));
    EXPECT_EQ(test::readAll(folder.file("real/family.ged")), "new");
    // The target's folder holds only the target afterwards, so nothing is left behind there
    // either.
    EXPECT_EQ(namesIn(folder.file("real")), std::vector<std::string>{"family.ged"});
}

// An entry with empty content and a third path fills its target with the bytes that third file had
// before the call. Here family.bkg must get family.ged's old bytes even though family.ged is
// replaced in the same call.
TEST(SafeFile, ACopyKeepsTheContentTheFileHadBeforeItWasReplaced) {
    test::ScratchFolder folder;
    test::writeFile(folder.file("family.ged"), "old family");
    test::writeFile(folder.file("family.bkg"), "older backup");
    const FileResult result = replaceFiles(
        {{folder.file("family.bkg"), {}, folder.file("family.ged")}, {folder.file("family.ged"), "new family", {}}});
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(test::readAll(folder.file("family.bkg")), "old family");
    EXPECT_EQ(test::readAll(folder.file("family.ged")), "new family");
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"family.bkg", "family.ged"}));
}

// The backup name is itself a link to the saved file. The test expects it to become a plain file
// holding the old bytes, rather than a link that would show real.ged's new content.
TEST(SafeFile, ABackupOfALinkedFileIsACopyOfTheOldBytesAndTheLinkStays) {
    test::ScratchFolder folder;
    test::writeFile(folder.file("real.ged"), "old family");
    test::writeFile(folder.file("older.bkg"), "older backup");
    // Relative link targets resolve against the folder holding the link, so both links point at
    // real.ged in the same folder.
    fs::create_symlink("real.ged", folder.file("family.ged"));
    // A backup left as a link to the saved file by an earlier save.
    fs::create_symlink("real.ged", folder.file("family.bkg"));
    const FileResult result = replaceFiles(
        {{folder.file("family.bkg"), {}, folder.file("family.ged")}, {folder.file("family.ged"), "new family", {}}});
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(fs::is_symlink(folder.file("family.ged")));
    EXPECT_EQ(test::readAll(folder.file("real.ged")), "new family");
    EXPECT_FALSE(fs::is_symlink(folder.file("family.bkg")));
    EXPECT_EQ(test::readAll(folder.file("family.bkg")), "old family");
    // older.bkg is untouched and no temporary files remain.
    EXPECT_EQ(namesIn(folder.path()),
              (std::vector<std::string>{"family.bkg", "family.ged", "older.bkg", "real.ged"}));
}

// The third entry's target is a folder, so the whole call fails after the backup and the saved
// file have been handled. The test expects both links back in place, with the bytes of the files
// they name unchanged.
TEST(SafeFile, AFailedSaveThroughALinkPutsTheLinkedBackupBack) {
    test::ScratchFolder folder;
    test::writeFile(folder.file("real.ged"), "old family");
    test::writeFile(folder.file("kept.bkg"), "older backup");
    fs::create_symlink("real.ged", folder.file("family.ged"));
    fs::create_symlink("kept.bkg", folder.file("family.bkg"));
    fs::create_directory(folder.file("family.gvp"));  // the last rename fails
    const FileResult result = replaceFiles({{folder.file("family.bkg"), {}, folder.file("family.ged")},
                                            {folder.file("family.ged"), "new family", {}},
                                            {folder.file("family.gvp"), "options", {}}});
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(fs::is_symlink(folder.file("family.bkg")));
    // kept.bkg, the file the backup link names, keeps its bytes, so the failed call did not write
    // through that link.
    EXPECT_EQ(test::readAll(folder.file("kept.bkg")), "older backup");
    EXPECT_TRUE(fs::is_symlink(folder.file("family.ged")));
    EXPECT_EQ(test::readAll(folder.file("real.ged")), "old family");
    EXPECT_EQ(namesIn(folder.path()),
              (std::vector<std::string>{"family.bkg", "family.ged", "family.gvp", "kept.bkg", "real.ged"}));
}

// fileState sorts a path into four cases: nonexistent, a zero-length file, a file with content,
// and a path that is no file, here the folder itself.
TEST(SafeFile, FileStateTellsEmptyFromMissing) {
    test::ScratchFolder folder;
    test::writeFile(folder.file("empty"), "");
    test::writeFile(folder.file("full"), "x");
    EXPECT_EQ(fileState(folder.file("missing")), FileState::Missing);
    EXPECT_EQ(fileState(folder.file("empty")), FileState::Empty);
    EXPECT_EQ(fileState(folder.file("full")), FileState::NonEmpty);
    EXPECT_EQ(fileState(folder.path()), FileState::NotAFile);
}

}  // namespace
}  // namespace gorvane
