// The save command: the file name, the questions, the files it leaves on
// disc, and what a failed save leaves untouched.
#include "files/commands/save_command.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "files/options/options_file.h"
#include "support/scripted_prompter.h"
#include "writer_support.h"

namespace gorvane {
namespace {

namespace fs = std::filesystem;
using test::ScriptedPrompter;

// Passed to every save through the context that run() builds.
constexpr const char* kToday = "09-Mar-24";

// Each test starts with a fresh scratch folder and the small sample family. It also gets fresh
// params and a scripted prompter whose queued answers are returned as the user's replies to
// dialogs and questions, while it records every message, prompt and request it is given.
class SaveCommand : public ::testing::Test {
protected:
    test::ScratchFolder folder;
    Database db = test::smallFamily();
    Params params;
    ScriptedPrompter prompter;

    // These values let tests tell what a save changed from what it left: a failed or cancelled
    // save must keep currentfile as "old.ged", datachanged as true and the old originator name.
    void SetUp() override {
        db.currentfile = "old.ged";
        db.datachanged = true;
        db.originatorname = "Old Name";
        // The family's "3.6.1924" reads either way: the options say day first.
        params[slot::kNumericDateOrder].set(1.0);
    }

    // Builds a new context on each call around the same database, params and prompter, with
    // day-first dates and a fixed date and time stamp. A test that calls run() twice therefore
    // sees the first save's effects in the second.
    SaveResult run(SaveKind kind = SaveKind::Ordinary, const WriteSelection* branch = nullptr) {
        SaveContext context{db, params, prompter, DateOrder::DayFirst, kToday, true, {"9 MAR 2024", "14:05:09"}};
        SaveRequest request;
        request.kind = kind;
        request.branch = branch;
        return runSave(context, request);
    }

    // Files in the folder, leftovers of a save included.
    std::vector<std::string> filesInFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path())) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Checks the whole failure report: the exclamation box and the prompt line both quote the same
    // error text, and the database keeps its old file name and its unsaved flag.
    void expectFailureReported(const SaveResult& result) {
        EXPECT_FALSE(result.saved);
        EXPECT_FALSE(result.error.empty());
        ASSERT_FALSE(prompter.messages.empty());
        const test::RecordedMessage& message = prompter.messages.back();
        EXPECT_EQ(message.text, "Saving cancelled ... " + result.error + " ...  your file has not been saved");
        EXPECT_EQ(message.caption, "Saving was unsuccessful");
        EXPECT_EQ(message.icon, MessageIcon::Exclamation);
        EXPECT_EQ(prompter.lastPrompt(),
                  "Saving cancelled " + result.error + " ... please select from the menu or toolbar");
        EXPECT_TRUE(db.datachanged);
        EXPECT_EQ(db.currentfile, "old.ged");
        // A depth of 0 means every busy start was matched by an end, on this path too.
        EXPECT_EQ(prompter.busyDepth, 0);
    }

    // The dialog was finally cancelled: the prompt line says so, no box does.
    void expectCancelledByUser(const SaveResult& result) {
        EXPECT_FALSE(result.saved);
        EXPECT_EQ(result.error, "Cancel was selected");
        // Only the failure box is ruled out; questions asked before the cancel may still appear
        // among the messages.
        for (const test::RecordedMessage& message : prompter.messages) EXPECT_NE(message.caption, "Saving was unsuccessful");
        EXPECT_EQ(prompter.lastPrompt(), "Saving cancelled Cancel was selected ... please select from the menu or toolbar");
        EXPECT_TRUE(db.datachanged);
        EXPECT_EQ(db.currentfile, "old.ged");
        EXPECT_EQ(prompter.busyDepth, 0);
    }
};

// An ordinary save asks for a name with old.ged offered and shows the header form filled from
// memory. It then writes the Gedcom file and an options file with the same stem, and takes the new
// name, date and originator into the database.
TEST_F(SaveCommand, AnOrdinarySaveWritesTheFileAndItsOptionsFile) {
    const std::string path = folder.file("new.ged");
    prompter.saveAnswers = {path};
    prompter.headerAnswers = {{"New Name", "3 New Road", "0123"}};
    db.person(5).tagflags = kTagHighlight;

    const SaveResult result = run();

    ASSERT_TRUE(result.saved) << result.error;
    EXPECT_EQ(result.path, path);
    ASSERT_EQ(prompter.saveRequests.size(), 1u);
    EXPECT_EQ(prompter.saveRequests[0].initialName, "old.ged");
    EXPECT_EQ(prompter.saveRequests[0].filter, "Gedcom files (*.ged)");
    // The form opens with the originator in memory; the answers given there then replace it (see
    // the checks below).
    EXPECT_EQ(prompter.headersShown.at(0).name, "Old Name");
    EXPECT_EQ(prompter.prompts.front(), "Data is being processed for saving to file on disc");
    EXPECT_EQ(prompter.lastPrompt(), "Saving of Gedcom file complete ... please select from the menu or toolbar");
    EXPECT_EQ(result.fileLine, "Gedcom format file new.ged now in memory");
    EXPECT_EQ(db.currentfile, "new.ged");
    EXPECT_FALSE(db.datachanged);
    EXPECT_EQ(db.filedate, "9 MAR 2024");  // as the file reads back
    EXPECT_EQ(db.originatorname, "New Name");
    EXPECT_EQ(db.originatoraddress, "3 New Road");
    EXPECT_EQ(prompter.busyDepth, 0);
    EXPECT_TRUE(prompter.messages.empty());

    const std::string written = test::readAll(path);
    // Gedcom lines end in CR LF; the header's date and time come from the stamp given in the
    // context.
    EXPECT_NE(written.find("1 DATE 9 MAR 2024\r\n2 TIME 14:05:09\r\n"), std::string::npos);
    EXPECT_NE(written.find("1 FILE new.ged\r\n"), std::string::npos);  // the file written
    // The submitter record carries the header-form answers, with the phone nested under the
    // address.
    EXPECT_NE(written.find("0 @SUBM@ SUBM\r\n1 NAME New Name\r\n1 ADDR 3 New Road\r\n2 PHON 0123\r\n"),
              std::string::npos);
    // The options file must equal what optionsText gives for the database after the save. Its
    // name, new.gvp, keeps the Gedcom file's stem with a .gvp extension.
    EXPECT_EQ(test::readAll(folder.file("new.gvp")), optionsText(db, params));
    EXPECT_EQ(filesInFolder(), (std::vector<std::string>{"new.ged", "new.gvp"}));
}

// Grows the family to 1500 people so the save reports progress. The first report must show some
// work done out of a total of at least 1500, and the last report, (0, 0), ends the progress
// display.
TEST_F(SaveCommand, ALargeSaveReportsItsProgressAndEndsIt) {
    for (int id = 8; id <= 1500; ++id) {
        ASSERT_TRUE(db.makeRoomForIndividual(id));
        db.person(id).setForenames("Person");
        db.person(id).setSurname("Many");
        db.person(id).sex = id % 2 ? "M" : "F";
    }
    db.maxindividual = 1500;
    prompter.saveAnswers.push_back(folder.file("large.ged"));
    ASSERT_TRUE(run().saved);
    ASSERT_GE(prompter.progressCalls.size(), 2u);
    const auto [done, total] = prompter.progressCalls.front();
    EXPECT_GT(done, 0);
    EXPECT_GE(total, 1500);
    EXPECT_EQ(prompter.progressCalls.back(), std::make_pair(0LL, 0LL));
}

// With umask 022 a newly created file gets 0666 masked by 022, which is 0644.
TEST_F(SaveCommand, ANewFileGetsTheUsualPermissions) {
    prompter.saveAnswers = {folder.file("new.ged")};
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(run().saved);
    ::umask(mask);
    struct stat info {};
    ASSERT_EQ(::stat(folder.file("new.ged").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
}

// The refusal matches "untitled" in mixed case here. After the box the dialog is shown a second
// time, and the second name is the one saved.
TEST_F(SaveCommand, UntitledNamesAreRefusedAndTheDialogShownAgain) {
    prompter.saveAnswers = {folder.file("My UnTitled tree.ged"), folder.file("tree.ged")};
    const SaveResult result = run();
    ASSERT_TRUE(result.saved);
    EXPECT_EQ(result.path, folder.file("tree.ged"));
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, "Please choose a different name for your file");
    EXPECT_EQ(prompter.messages[0].caption, "'untitled' file");
    EXPECT_EQ(prompter.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(prompter.saveRequests.size(), 2u);
    // Nothing is written under the refused name.
    EXPECT_FALSE(fs::exists(folder.file("My UnTitled tree.ged")));
}

// A folder called untitled.folder neither triggers the untitled refusal nor counts as the file's
// extension. The bare name "family" gets ".ged" added, and its options file sits beside it.
TEST_F(SaveCommand, OnlyTheFileNameCountsForUntitledAndTheExtension) {
    fs::create_directories(folder.file("untitled.folder"));
    prompter.saveAnswers = {folder.file("untitled.folder/family")};
    const SaveResult result = run();
    ASSERT_TRUE(result.saved) << result.error;
    EXPECT_EQ(result.path, folder.file("untitled.folder/family.ged"));
    EXPECT_TRUE(fs::exists(folder.file("untitled.folder/family.gvp")));
    EXPECT_EQ(db.currentfile, "family.ged");
}

// The first No to the overwrite question sends the user back to the dialog. The second answer,
// Yes, overwrites, and the file's previous bytes become family.bkg, replacing the older backup.
TEST_F(SaveCommand, OverwritingAsksFirstAndKeepsTheOldFileAsBackup) {
    const std::string path = folder.file("family.ged");
    test::writeFile(path, "old file");
    test::writeFile(folder.file("family.bkg"), "older backup");
    prompter.saveAnswers = {path, path};
    prompter.messageAnswers = {MessageAnswer::No, MessageAnswer::Yes};

    const SaveResult result = run();

    ASSERT_TRUE(result.saved) << result.error;
    EXPECT_EQ(prompter.saveRequests.size(), 2u);
    ASSERT_EQ(prompter.messages.size(), 2u);
    EXPECT_EQ(prompter.messages[0].text,
              "File already exists, OK to overwrite? (existing file will be converted to a back-up 'bkg' file)");
    EXPECT_EQ(prompter.messages[0].caption, "Overwrite Warning");
    EXPECT_EQ(prompter.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(prompter.messages[0].defaultAnswer, MessageAnswer::No);  // Enter keeps the old file
    EXPECT_EQ(test::readAll(folder.file("family.bkg")), "old file");
    // Gedcom output begins with the HEAD record, so these eight bytes show the new content
    // replaced the old text.
    EXPECT_EQ(test::readAll(path).substr(0, 8), "0 HEAD\r\n");
    EXPECT_EQ(filesInFolder(), (std::vector<std::string>{"family.bkg", "family.ged", "family.gvp"}));
}

// Two saves are made through the same link. Afterwards the backup is a plain file holding exactly
// the first save's output, and the link still names real.ged, which holds the second save.
TEST_F(SaveCommand, SavingThroughALinkKeepsARealBackupAndTheLink) {
    test::writeFile(folder.file("real.ged"), "old file");
    fs::create_symlink("real.ged", folder.file("family.ged"));
    prompter.saveAnswers = {folder.file("family.ged"), folder.file("family.ged")};
    prompter.messageAnswers = {MessageAnswer::Yes, MessageAnswer::Yes};

    ASSERT_TRUE(run().saved);
    // Kept so the second save's backup can be compared with it; the forename change makes the
    // second output differ from the first.
    const std::string firstSave = test::readAll(folder.file("real.ged"));
    db.person(1).setForenames("Changed");
    ASSERT_TRUE(run().saved);

    EXPECT_TRUE(fs::is_symlink(folder.file("family.ged")));
    EXPECT_EQ(test::readAll(folder.file("real.ged")).substr(0, 8), "0 HEAD\r\n");
    EXPECT_FALSE(fs::is_symlink(folder.file("family.bkg")));
    EXPECT_EQ(test::readAll(folder.file("family.bkg")), firstSave);
    EXPECT_NE(test::readAll(folder.file("real.ged")), firstSave);
}

// A single save through a link leaves a plain-file backup of the old target bytes, keeps the link,
// and creates no other file besides the options file.
TEST_F(SaveCommand, OneSaveThroughALinkBacksUpTheOldBytes) {
    test::writeFile(folder.file("real.ged"), "old file");
    fs::create_symlink("real.ged", folder.file("family.ged"));
    prompter.saveAnswers = {folder.file("family.ged")};
    prompter.messageAnswers = {MessageAnswer::Yes};
    ASSERT_TRUE(run().saved);
    EXPECT_FALSE(fs::is_symlink(folder.file("family.bkg")));
    EXPECT_EQ(test::readAll(folder.file("family.bkg")), "old file");
    EXPECT_TRUE(fs::is_symlink(folder.file("family.ged")));
    EXPECT_EQ(filesInFolder(), (std::vector<std::string>{"family.bkg", "family.ged", "family.gvp", "real.ged"}));
}

// Three answers name folders: one with a trailing slash, one whose name ends in .ged, and ".".
// Each one gets the "No file name" box and the dialog again; the fourth request finds no answer
// left and ends as Cancel.
TEST_F(SaveCommand, AFolderIsNoFileNameAndIsAskedAgain) {
    fs::create_directory(folder.file("dir"));
    fs::create_directory(folder.file("old.ged"));
    prompter.saveAnswers = {folder.file("dir/"), folder.file("old.ged"), folder.file(".")};
    const SaveResult result = run();
    expectCancelledByUser(result);
    // Three refused answers plus the final cancelled request make four dialogs.
    EXPECT_EQ(prompter.saveRequests.size(), 4u);
    ASSERT_GE(prompter.messages.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(prompter.messages[k].text, "Please give your file a name (a folder was chosen)");
        EXPECT_EQ(prompter.messages[k].caption, "No file name");
    }
    EXPECT_TRUE(fs::is_empty(folder.file("dir")));
    EXPECT_EQ(filesInFolder(), (std::vector<std::string>{"dir", "old.ged"}));
}

// The existing options file, found as F.GVP, is rewritten under that same name and no lower-case
// copy appears. The backup takes the .bkg extension as written.
TEST_F(SaveCommand, TheOptionsFileIsWrittenBackUnderTheCaseItWasFoundIn) {
    test::writeFile(folder.file("F.GED"), "old file");
    test::writeFile(folder.file("F.GVP"), "old options");
    prompter.saveAnswers = {folder.file("F.GED")};
    prompter.messageAnswers = {MessageAnswer::Yes};
    ASSERT_TRUE(run().saved);
    EXPECT_EQ(test::readAll(folder.file("F.GVP")), optionsText(db, params));
    EXPECT_EQ(filesInFolder(), (std::vector<std::string>{"F.GED", "F.GVP", "F.bkg"}));
}

// An existing zero-length file is replaced with no overwrite question and no backup.
TEST_F(SaveCommand, AnEmptyFileIsReplacedWithoutQuestionOrBackup) {
    const std::string path = folder.file("family.ged");
    test::writeFile(path, "");
    prompter.saveAnswers = {path};
    ASSERT_TRUE(run().saved);
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_FALSE(fs::exists(folder.file("family.bkg")));
}

// The user's own Cancel ends the save on the prompt line, without a
// "Saving cancelled" box to tell the user what he just did.
TEST_F(SaveCommand, ACancelledDialogEndsTheSaveWithoutAWarning) {
    // With no queued save answers the dialog returns Cancel at once.
    const SaveResult result = run();
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(result.error, "Cancel was selected");
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(prompter.lastPrompt(), "Saving cancelled Cancel was selected ... please select from the menu or toolbar");
    EXPECT_TRUE(prompter.headersShown.empty());
    EXPECT_TRUE(db.datachanged);
    EXPECT_EQ(prompter.busyDepth, 0);
}

// Cancel on the header form comes after the overwrite answer but before anything is written. The
// old file, the originator and the file name in memory all stay as they were, and no backup or
// options file appears.
TEST_F(SaveCommand, CancelOnTheHeaderFormCancelsTheSaveAndWritesNothing) {
    const std::string path = folder.file("family.ged");
    test::writeFile(path, "old file");
    prompter.saveAnswers = {path};
    prompter.messageAnswers = {MessageAnswer::Yes};  // overwrite
    prompter.cancelHeaderForm = true;

    const SaveResult result = run();

    EXPECT_FALSE(result.saved);
    EXPECT_EQ(prompter.headersShown.size(), 1u);
    EXPECT_EQ(prompter.messages.size(), 1u);  // only the overwrite question
    EXPECT_EQ(prompter.lastPrompt(), "Saving cancelled Cancel was selected ... please select from the menu or toolbar");
    EXPECT_EQ(test::readAll(path), "old file");
    EXPECT_EQ(filesInFolder(), (std::vector<std::string>{"family.ged"}));
    EXPECT_EQ(db.originatorname, "Old Name");
    EXPECT_EQ(db.currentfile, "old.ged");
    EXPECT_TRUE(db.datachanged);
    EXPECT_EQ(prompter.busyDepth, 0);
}

// A file its owner may not write (mode 444) is replaced only after a second
// question, No by default; No shows the dialog again.
TEST_F(SaveCommand, AReadOnlyFileIsReplacedOnlyWhenTheUserSaysSo) {
    const std::string path = folder.file("family.ged");
    test::writeFile(path, "old file");
    ::chmod(path.c_str(), 0444);
    prompter.saveAnswers = {path, path};
    // Answers in order: overwrite Yes, read-only No (the dialog comes back), then overwrite Yes
    // and read-only Yes on the second pass.
    prompter.messageAnswers = {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Yes, MessageAnswer::Yes};

    const SaveResult result = run();

    ASSERT_TRUE(result.saved) << result.error;
    EXPECT_EQ(prompter.saveRequests.size(), 2u);
    ASSERT_EQ(prompter.messages.size(), 4u);
    EXPECT_EQ(prompter.messages[1].text, "family.ged is read-only. Save anyway?");
    EXPECT_EQ(prompter.messages[1].buttons, MessageButtons::YesNo);
    EXPECT_EQ(prompter.messages[1].defaultAnswer, MessageAnswer::No);
    // The read-only file's old bytes still become the backup.
    EXPECT_EQ(test::readAll(folder.file("family.bkg")), "old file");
    EXPECT_EQ(test::readAll(path).substr(0, 8), "0 HEAD\r\n");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0444u);  // still read-only
}

// A No to the read-only question, with no save answers left, ends as a cancel. The header form is
// never shown and nothing is written.
TEST_F(SaveCommand, NoToTheReadOnlyQuestionLeavesTheFileAlone) {
    const std::string path = folder.file("family.ged");
    test::writeFile(path, "old file");
    ::chmod(path.c_str(), 0444);
    prompter.saveAnswers = {path};  // then the dialog is cancelled
    prompter.messageAnswers = {MessageAnswer::Yes, MessageAnswer::No};

    const SaveResult result = run();

    EXPECT_FALSE(result.saved);
    EXPECT_EQ(test::readAll(path), "old file");
    EXPECT_EQ(filesInFolder(), (std::vector<std::string>{"family.ged"}));
    EXPECT_TRUE(prompter.headersShown.empty());
}

// The missing folder makes the write fail, the report quotes the system's "No such file or
// directory" text, and the scratch folder gains nothing.
TEST_F(SaveCommand, AFolderThatDoesNotExistFailsCleanly) {
    prompter.saveAnswers = {folder.file("gone/family.ged")};
    const SaveResult result = run();
    expectFailureReported(result);
    EXPECT_NE(result.error.find("No such file or directory"), std::string::npos) << result.error;
    EXPECT_TRUE(filesInFolder().empty());
}

// Root ignores folder permission bits, so the test is skipped there. Taking write permission off
// the folder makes creating the new files fail; the bits are put back before the checks, so the
// folder's files can later be deleted.
TEST_F(SaveCommand, AnUnwritableFolderFailsAndLeavesTheOldFilesAlone) {
    if (::geteuid() == 0) GTEST_SKIP() << "folder permissions do not stop root";
    const std::string path = folder.file("family.ged");
    test::writeFile(path, "old file");
    test::writeFile(folder.file("family.bkg"), "older backup");
    ::chmod(folder.path().c_str(), 0555);
    prompter.saveAnswers = {path};
    prompter.messageAnswers = {MessageAnswer::Yes};
    const SaveResult result = run();
    ::chmod(folder.path().c_str(), 0755);
    expectFailureReported(result);
    EXPECT_EQ(test::readAll(path), "old file");
    EXPECT_EQ(test::readAll(folder.file("family.bkg")), "older backup");
    EXPECT_EQ(filesInFolder(), (std::vector<std::string>{"family.bkg", "family.ged"}));
}

TEST_F(SaveCommand, AFolderNoOneMayCreateFilesInFailsCleanly) {
    // sysfs refuses new files even to root, where folder permissions do not.
    if (!fs::is_directory("/sys/kernel")) GTEST_SKIP() << "no /sys here";
    // An absolute path outside the scratch folder, in a place where the write is refused for every
    // user.
    prompter.saveAnswers = {"/sys/kernel/family.ged"};
    const SaveResult result = run();
    expectFailureReported(result);
    EXPECT_FALSE(fs::exists("/sys/kernel/family.ged"));
}

TEST_F(SaveCommand, AFailedRenameAfterTheBackupPutsTheBackupBack) {
    // The options file's name is taken by a folder, so its rename fails
    // after the backup is already in place.
    const std::string path = folder.file("family.ged");
    test::writeFile(path, "old file");
    test::writeFile(folder.file("family.bkg"), "older backup");
    fs::create_directory(folder.file("family.gvp"));
    prompter.saveAnswers = {path};
    prompter.messageAnswers = {MessageAnswer::Yes};

    const SaveResult result = run();

    // The failure report comes after the backup step, yet family.bkg is back to its older bytes
    // and family.ged to its old file.
    expectFailureReported(result);
    EXPECT_EQ(test::readAll(path), "old file");
    EXPECT_EQ(test::readAll(folder.file("family.bkg")), "older backup");
    EXPECT_EQ(filesInFolder(), (std::vector<std::string>{"family.bkg", "family.ged", "family.gvp"}));
}

// A folder under the chosen name is refused as a file name. The script then has no answer left, so
// the save ends as a cancel and the options file beside it is never touched.
TEST_F(SaveCommand, AFolderInPlaceOfTheChosenFileFailsAndLeavesTheOptionsFileAlone) {
    fs::create_directory(folder.file("family.ged"));
    test::writeFile(folder.file("family.gvp"), "old options");
    prompter.saveAnswers = {folder.file("family.ged")};
    const SaveResult result = run();
    expectCancelledByUser(result);  // a folder is no file name; then the dialog was cancelled
    EXPECT_EQ(test::readAll(folder.file("family.gvp")), "old options");
    EXPECT_TRUE(fs::is_directory(folder.file("family.ged")));
    EXPECT_EQ(filesInFolder(), (std::vector<std::string>{"family.ged", "family.gvp"}));
}

// A compacted save announces renumbering on the prompt line. The test pins the options file at 104
// lines and fixes its last three lines after the renumbering.
TEST_F(SaveCommand, TheCompactedSaveRenumbersTheTagListsToo) {
    db.person(5).tagflags = kTagHighlight;                       // written as 3
    db.person(7).tagflags = kTagHighlight | kTagHideDescendants;  // written as 5
    prompter.saveAnswers = {folder.file("compact.ged")};
    ASSERT_TRUE(run(SaveKind::Compacted).saved);
    EXPECT_EQ(prompter.prompts.front(), "Data is being processed for saving - renumbering to minimise file size");
    const std::vector<std::string> lines = test::splitLines(test::readAll(folder.file("compact.gvp")));
    ASSERT_EQ(lines.size(), 104u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 101, lines.end()), (std::vector<std::string>{"3", "5", "5"}));
    EXPECT_NE(test::readAll(folder.file("compact.ged")).find("0 @I5@ INDI\r\n1 NAME ? //"), std::string::npos);
}

// A branch save offers "untitled.ged" as the name and writes only the selection. It leaves the
// database's file name and changed flag as they were.
TEST_F(SaveCommand, ABranchSaveLeavesTheFileInMemoryAsItWas) {
    const WriteSelection branch = branchSelection(db, {5}, {}, true);
    // Tagged after the selection is built; the options file's last line still shows this tag.
    db.person(1).tagflags = kTagHighlight;
    prompter.saveAnswers = {folder.file("ann.ged")};
    const SaveResult result = run(SaveKind::Branch, &branch);
    ASSERT_TRUE(result.saved) << result.error;
    EXPECT_EQ(prompter.saveRequests.at(0).initialName, "untitled.ged");
    EXPECT_EQ(db.currentfile, "old.ged");
    EXPECT_TRUE(db.datachanged);
    const std::string written = test::readAll(folder.file("ann.ged"));
    EXPECT_NE(written.find("1 FILE ann.ged\r\n"), std::string::npos);  // the file written, without its folder
    EXPECT_NE(written.find("0 @I1@ INDI\r\n1 NAME Ann /SMITH/"), std::string::npos);
    const std::vector<std::string> options = test::splitLines(test::readAll(folder.file("ann.gvp")));
    EXPECT_EQ(options.back(), "1");  // the whole database's tags, under the IDs in memory
}

}  // namespace
}  // namespace gorvane
