// Every file dialog starts beside the file in memory, wherever the program
// was started from.
#include <QDir>
#include <QFileInfo>

#include "mainwindow/file_commands.h"
#include "gui_support/window_harness.h"

namespace gorvane::test {
namespace {

// Gives the absolute path of the copy's temporary folder, the form in which the dialogs' initial
// names are compared.
std::string folderPath(const TempCopy& copy) { return QDir(copy.dir.path()).absolutePath().toStdString(); }

// The file is opened by path with openNamedFile, not through the dialog. Save As must still
// propose the file's full path, its folder plus family.ged. The nullopt answer cancels the dialog.
TEST(DialogFolders, SaveOfAFileNamedAtStartUpStartsInItsFolder) {
    WindowHarness h;
    TempCopy copy(smallFamily());
    ASSERT_TRUE(openNamedFile(*h.window, copy.path));
    h.state.database.datachanged = true;
    h.prompter.saveAnswers.push_back(std::nullopt);
    h.trigger(MenuPlace::SaveAs);

    ASSERT_EQ(h.prompter.saveRequests.size(), 1u);
    EXPECT_EQ(h.prompter.saveRequests[0].initialName, folderPath(copy) + "/family.ged");
}

// Accepting the proposed name means saving over the file in memory, so the overwrite warning comes
// first. Yes lets the save go ahead, which keeps the old contents as family.bkg and clears
// datachanged.
TEST(DialogFolders, SaveAsOnTheFileInMemoryOverwritesItAfterAsking) {
    WindowHarness h;
    TempCopy copy(smallFamily());
    ASSERT_TRUE(openNamedFile(*h.window, copy.path));
    h.state.database.datachanged = true;
    // The user presses Save on the name the dialog proposes.
    h.prompter.saveAnswers.push_back(folderPath(copy) + "/family.ged");
    h.prompter.messageAnswers.push_back(MessageAnswer::Yes);
    h.trigger(MenuPlace::SaveAs);

    ASSERT_FALSE(h.prompter.messages.empty());
    EXPECT_EQ(h.prompter.messages[0].caption, "Overwrite Warning");
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(copy.file("family.bkg"))));
    EXPECT_FALSE(h.state.database.datachanged);
}

// No answers are queued, so both dialogs are cancelled. Each still records the folder it would
// start in: the file's folder, with no file name added.
TEST(DialogFolders, OpenAndAppendStartInTheFolderOfTheFileInMemory) {
    WindowHarness h;
    TempCopy copy(smallFamily());
    ASSERT_TRUE(openNamedFile(*h.window, copy.path));
    h.trigger(MenuPlace::AppendFile);  // cancelled
    h.trigger(MenuPlace::OpenFile);    // cancelled
    ASSERT_EQ(h.prompter.openRequests.size(), 2u);
    EXPECT_EQ(h.prompter.openRequests[0].initialName, folderPath(copy));
    EXPECT_EQ(h.prompter.openRequests[1].initialName, folderPath(copy));
}

// After an append the file in memory is untitled.ged, which has no folder of its own. Save
// therefore proposes untitled.ged in the folder the appended file was chosen from.
TEST(DialogFolders, AnUntitledFileStartsInTheFolderLastUsed) {
    WindowHarness h;
    TempCopy copy(smallFamily());
    TempCopy other(smallFamily(), "other.ged");
    h.open(copy.path);
    // Appending makes the file in memory untitled; the append's folder was used last.
    h.prompter.openAnswers.push_back(other.path);
    h.trigger(MenuPlace::AppendFile);
    ASSERT_EQ(h.state.database.currentfile, "untitled.ged");
    h.trigger(MenuPlace::SaveFile);  // cancelled
    ASSERT_EQ(h.prompter.saveRequests.size(), 1u);
    EXPECT_EQ(h.prompter.saveRequests[0].initialName, folderPath(other) + "/untitled.ged");
}

// Saving as moved.ged in another folder renames the file in memory and moves it there. The next
// Save As then starts in that folder with the new name.
TEST(DialogFolders, ASaveElsewhereMovesTheFileInMemory) {
    WindowHarness h;
    TempCopy copy(smallFamily());
    TempCopy elsewhere(smallFamily(), "unused.ged");
    h.open(copy.path);
    h.prompter.saveAnswers.push_back(elsewhere.file("moved.ged"));
    h.trigger(MenuPlace::SaveAs);
    ASSERT_EQ(h.state.database.currentfile, "moved.ged");
    h.trigger(MenuPlace::SaveAs);  // cancelled
    ASSERT_EQ(h.prompter.saveRequests.size(), 2u);
    EXPECT_EQ(h.prompter.saveRequests[1].initialName, folderPath(elsewhere) + "/moved.ged");
}

}  // namespace
}  // namespace gorvane::test
