// The open and append commands: dialog, file state, options file, and a
// failed load that leaves everything as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "files/gedcom/database_dump.h"
#include "files/commands/open_command.h"
#include "files/options/options_file.h"
#include "reader_support.h"
#include "support/fake_fonts.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"

using namespace gorvane;
using gorvane::test::gedcom;

namespace {

// Three people and one family that links them: I1 and I2 are the husband and wife of F1, and I3 is
// their child. The file ends with TRLR, and gedcom() joins the lines with CR LF.
const std::string kFamilyFile = gedcom({
    "0 HEAD", "1 CHAR ANSI", "0 @I1@ INDI", "1 NAME John /Smith/", "1 SEX M", "1 FAMS @F1@", "0 @I2@ INDI",
    "1 NAME Mary /Jones/", "1 SEX F", "1 FAMS @F1@", "0 @I3@ INDI", "1 NAME Ann /Smith/", "1 SEX F",
    "1 FAMC @F1@", "0 @F1@ FAM", "1 HUSB @I1@", "1 WIFE @I2@", "1 CHIL @I3@", "0 TRLR",
});

const std::string kBrokenFile = gedcom({"0 HEAD", "0 @I1@ INDI", "1 NAME John /Smith/", "0 @I2@ INDI",
                                        "0 @I40000@ INDI"});

// Holds one program state per test. The scripted prompter records prompts, dialog requests and
// message boxes instead of showing them. context() bundles references to these members, so the
// Session must outlive any OpenContext it hands out.
struct Session {
    Database db;
    Params params;
    EntryOptions entry;
    test::FakeFonts fonts;
    test::ScriptedPrompter prompter;

    // Starts from the defaults the program sets, so every test begins from the same parameters and
    // entry options.
    Session() { setProgramDefaults(params, fonts, entry); }
    OpenContext context() { return OpenContext{db, params, entry, fonts, prompter}; }
};

// A database already in memory, with unsaved changes.
void fillEarlierDatabase(Database& db) {
    db.createEmpty(0, 0);
    db.person(1).setForenames("Earlier");
    db.person(1).sex = "F";
    db.maxindividual = 1;
    // Later tests check this name: it is kept after a failed load and replaced after an open or an
    // append.
    db.currentfile = "earlier.ged";
    // Marks the database as having unsaved edits. A failed load must leave this set, and a
    // successful open clears it.
    db.datachanged = true;
}

TEST(OpenCommand, OpensTheChosenFileAndItsOptions) {
    test::TempFolder folder;
    const std::string path = folder.write("family.ged", kFamilyFile);
    {
        // An options file that highlights person 3.
        Session writer;
        // The writer session holds only what the options file should carry: person 3 with the
        // highlight flag. The file is named family.gvp, after family.ged, so the open finds it.
        writer.db.createEmpty(3, 0);
        writer.db.maxindividual = 3;
        writer.db.person(3).tagflags = kTagHighlight;
        folder.write("family.gvp", optionsText(writer.db, writer.params));
    }
    Session s;
    fillEarlierDatabase(s.db);
    // Set before the open so the test can show that the open does not keep it.
    s.params[51].set("Remembered surname");
    // Queues the answer the scripted dialog returns. With no answer queued, as in
    // CancelledDialogChangesNothing, the dialog counts as cancelled.
    s.prompter.openAnswers.push_back(path);

    // openGedcomCommand goes through the file dialog, while the other tests call loadGedcomFile
    // with a path and skip it.
    const OpenOutcome outcome = openGedcomCommand(s.context(), LoadMode::Open);

    ASSERT_TRUE(outcome.loaded) << outcome.promptLine;
    ASSERT_EQ(s.prompter.openRequests.size(), 1u);
    EXPECT_EQ(s.prompter.openRequests[0].filter, "Gedcom files (*.ged *.paf);;Gedcom backup files (*.bkg);;all files (*)");
    // The first prompt is shown before the dialog and the second while the file is read. The last
    // prompt is the outcome line.
    ASSERT_GE(s.prompter.prompts.size(), 2u);
    EXPECT_EQ(s.prompter.prompts[0], "Select file for loading  ...  then wait while file is loaded!");
    EXPECT_EQ(s.prompter.prompts[1], "Data is being loaded .... Please wait!");
    EXPECT_EQ(outcome.promptLine,
              "Data and option parameters now loaded ... Click on an individual or ... select from the menu or toolbar");
    EXPECT_EQ(s.prompter.lastPrompt(), outcome.promptLine);
    EXPECT_EQ(outcome.fileLine, "Gedcom format file family.ged now in memory");
    EXPECT_EQ(outcome.options, OptionsOutcome::Applied);
    // Every busy indication begun during the load has been ended.
    EXPECT_EQ(s.prompter.busyDepth, 0);

    // The file name is kept without its folder.
    EXPECT_EQ(s.db.currentfile, "family.ged");
    EXPECT_FALSE(s.db.datachanged);
    EXPECT_EQ(s.db.maxindividual, 3);
    EXPECT_EQ(s.db.person(1).forenames, "John");
    EXPECT_EQ(s.db.person(3).tagflags, kTagHighlight);
    // The value set before the open does not survive it.
    EXPECT_EQ(s.params[51].str(), "");
}

// What the tables cannot show is reported as the import reports it, in a
// box the user dismisses; a file whose lines all fit says nothing more.
TEST(OpenCommand, ReportsWhatIsKeptButNotShown) {
    // One person with two FAMC lines, and family F1 with 21 CHIL lines. The tables show 20
    // children and one parent family per person, so one of each is over. The extra CHIL pointers
    // name people the file does not hold.
    std::string lines = "0 HEAD\r\n0 @I1@ INDI\r\n1 NAME Ann /Lee/\r\n1 FAMC @F1@\r\n1 FAMC @F2@\r\n0 @F1@ FAM\r\n";
    for (int k = 1; k <= 21; ++k) lines += "1 CHIL @I" + std::to_string(k) + "@\r\n";
    test::TempFolder folder;
    const std::string path = folder.write("many.ged", lines + "0 TRLR\r\n");
    Session s;
    const OpenOutcome outcome = loadGedcomFile(path, s.context(), LoadMode::Open);
    ASSERT_TRUE(outcome.loaded) << outcome.promptLine;
    // The 21st child is not in the table. The message says it is kept in the file.
    EXPECT_EQ(s.db.family(1).childcount, 20);
    ASSERT_EQ(s.prompter.messages.size(), 1u);
    EXPECT_EQ(s.prompter.messages[0].caption, "Gedcom file loaded");
    EXPECT_EQ(s.prompter.messages[0].icon, MessageIcon::Information);
    const std::string& text = s.prompter.messages[0].text;
    EXPECT_NE(text.find("children beyond the 20 a family can show: 1, kept in the file\n"), std::string::npos) << text;
    EXPECT_NE(text.find("parent families after a person's first: 1, kept in the file\n"), std::string::npos) << text;

    Session plain;
    // A file with nothing beyond the tables' limits brings up no box at all.
    ASSERT_TRUE(loadGedcomFile(folder.write("few.ged", "0 HEAD\r\n0 @I1@ INDI\r\n1 NAME Ann /Lee/\r\n0 TRLR\r\n"),
                               plain.context(), LoadMode::Open)
                    .loaded);
    EXPECT_TRUE(plain.prompter.messages.empty());
}

// With no .gvp beside the file, parameter 11 keeps its value while parameter 51 and the repeat
// flags are cleared.
TEST(OpenCommand, WithoutAnOptionsFileTheOptionsStayButRepeatValuesAreCleared) {
    test::TempFolder folder;
    const std::string path = folder.write("family.ged", kFamilyFile);
    Session s;
    s.params[51].set("Remembered surname");
    s.params[11].set(7);
    s.entry.repeatEnabled.fill(true);
    const OpenOutcome outcome = loadGedcomFile(path, s.context(), LoadMode::Open);
    ASSERT_TRUE(outcome.loaded);
    // With no options file, the prompt leaves out "and option parameters".
    EXPECT_EQ(outcome.promptLine, "Data now loaded ... Click on an individual or ... select from the menu or toolbar");
    EXPECT_EQ(s.params[51].str(), "");
    EXPECT_EQ(s.params.num(11), 7);
    // All the flags were set, but only the first is checked.
    EXPECT_FALSE(s.entry.repeatEnabled[0]);
}

TEST(OpenCommand, CancelledDialogChangesNothing) {
    Session s;
    fillEarlierDatabase(s.db);
    // dumpAll turns the database and parameters into text, so the comparison after the command
    // catches any change to either.
    const std::string before = dumpAll(s.db, s.params);
    const OpenOutcome outcome = openGedcomCommand(s.context(), LoadMode::Open);
    EXPECT_FALSE(outcome.loaded);
    EXPECT_TRUE(outcome.dialogCancelled);
    EXPECT_EQ(outcome.promptLine,
              "Load cancelled ... no file was selected ... please select from the menu or toolbar");
    EXPECT_EQ(s.prompter.lastPrompt(), outcome.promptLine);
    EXPECT_EQ(dumpAll(s.db, s.params), before);
    // Cancelling the dialog is the user's own doing: no message box.
    EXPECT_TRUE(s.prompter.messages.empty());
}

TEST(OpenCommand, MissingFileIsACancelledLoad) {
    test::TempFolder folder;
    Session s;
    fillEarlierDatabase(s.db);
    const std::string before = dumpAll(s.db, s.params);
    // folder.file only builds a path inside the folder; nothing is written there.
    const OpenOutcome outcome = loadGedcomFile(folder.file("nothere.ged"), s.context(), LoadMode::Open);
    EXPECT_FALSE(outcome.loaded);
    EXPECT_EQ(outcome.promptLine,
              "Load cancelled ... the file nothere.ged could not be read ... please select from the menu or toolbar");
    EXPECT_EQ(s.prompter.busyDepth, 0);
    EXPECT_EQ(dumpAll(s.db, s.params), before);
    ASSERT_EQ(s.prompter.messages.size(), 1u);
    // A missing file, unlike a cancelled dialog, is also reported in a message box with the same
    // text as the prompt.
    EXPECT_EQ(s.prompter.messages[0].text, outcome.promptLine);
}

TEST(OpenCommand, OnlyARegularFileIsReadAndAnythingElseIsRefusedAtOnce) {
    test::TempFolder folder;
    std::filesystem::create_directory(folder.file("folder.ged"));
    ASSERT_EQ(::mkfifo(folder.file("pipe.ged").c_str(), 0600), 0);  // opening it for reading would wait for ever
    struct Case {
        std::string path;
        std::string description;
    };
    // A trailing slash still reports the name "folder.ged". /dev/zero is reported by its last
    // part, "zero".
    const Case cases[] = {
        {folder.file("folder.ged"), "folder.ged is a folder, not a file"},
        {folder.file("folder.ged") + "/", "folder.ged is a folder, not a file"},
        {folder.file("pipe.ged"), "pipe.ged is not a file that can be read (a device or a pipe)"},
        {"/dev/zero", "zero is not a file that can be read (a device or a pipe)"},
    };
    // Both modes refuse each case in the same way, before the tables are touched.
    for (const LoadMode mode : {LoadMode::Open, LoadMode::Append}) {
        for (const Case& c : cases) {
            Session s;
            fillEarlierDatabase(s.db);
            const std::string before = dumpAll(s.db, s.params);
            const OpenOutcome outcome = loadGedcomFile(c.path, s.context(), mode);
            EXPECT_FALSE(outcome.loaded) << c.path;
            EXPECT_EQ(outcome.promptLine,
                      "Load cancelled ... " + c.description + " ... please select from the menu or toolbar");
            EXPECT_EQ(s.prompter.busyDepth, 0);
            EXPECT_EQ(dumpAll(s.db, s.params), before) << c.path;
        }
    }
}

// A FIFO named as the options file must not block the load. It is treated as no options file, and
// the GEDCOM data still loads.
TEST(OpenCommand, AnOptionsFileThatIsAPipeIsNotWaitedOn) {
    test::TempFolder folder;
    const std::string path = folder.write("family.ged", kFamilyFile);
    ASSERT_EQ(::mkfifo(folder.file("family.gvp").c_str(), 0600), 0);
    Session s;
    const OpenOutcome outcome = loadGedcomFile(path, s.context(), LoadMode::Open);
    ASSERT_TRUE(outcome.loaded) << outcome.promptLine;
    EXPECT_EQ(outcome.options, OptionsOutcome::NotFound);
}

// Two options files differ only in case. They hold parameter 11 as 7 and as 5, so the value read
// back shows which one was applied: the one whose case matches F.GED.
TEST(OpenCommand, AnOptionsFileNamedInCapitalsIsFound) {
    test::TempFolder folder;
    const std::string path = folder.write("F.GED", kFamilyFile);
    Session writer;
    writer.db.createEmpty(3, 0);
    writer.db.maxindividual = 3;
    writer.db.person(3).tagflags = kTagHighlight;
    writer.params[11].set(7);
    folder.write("F.GVP", optionsText(writer.db, writer.params));
    writer.params[11].set(5);
    folder.write("f.gvp", optionsText(writer.db, writer.params));  // the options of another file, "f.ged"

    Session s;
    const OpenOutcome outcome = loadGedcomFile(path, s.context(), LoadMode::Open);
    ASSERT_TRUE(outcome.loaded) << outcome.promptLine;
    EXPECT_EQ(outcome.options, OptionsOutcome::Applied);
    EXPECT_EQ(s.db.person(3).tagflags, kTagHighlight);
    EXPECT_EQ(s.params.num(11), 7);
}

// Runs the same refusal test once for Open and once for Append.
class FailedLoad : public ::testing::TestWithParam<LoadMode> {};

TEST_P(FailedLoad, LeavesTheDatabaseAndFileStateAsTheyWere) {
    test::TempFolder folder;
    const std::string path = folder.write("broken.ged", kBrokenFile);
    // An options file holding only its first line lies beside the broken file. The dump must still
    // match, so nothing from it is applied when the load fails.
    folder.write("broken.gvp", "Gorvaneparameterfile\r\n");
    Session s;
    fillEarlierDatabase(s.db);
    const std::string before = dumpAll(s.db, s.params);

    const OpenOutcome outcome = loadGedcomFile(path, s.context(), GetParam());

    EXPECT_FALSE(outcome.loaded);
    // In Append the number is shown with " + 1". This matches the one person already in memory,
    // whose number the appended people are moved past (in the append test, I3 becomes person 4).
    EXPECT_EQ(outcome.promptLine,
              std::string("Load cancelled ... line 5: individual number 40000") +
                  (GetParam() == LoadMode::Append ? " + 1" : "") +
                  " is above the highest number allowed, 32767 ... please select from the menu or toolbar");
    EXPECT_EQ(s.prompter.lastPrompt(), outcome.promptLine);
    EXPECT_EQ(s.prompter.busyDepth, 0);
    EXPECT_EQ(dumpAll(s.db, s.params), before);
    EXPECT_EQ(s.db.currentfile, "earlier.ged");
    // The unsaved-changes flag and the file name both stay as they were.
    EXPECT_TRUE(s.db.datachanged);
    // The refusal is also shown in a message box, so it cannot be missed.
    ASSERT_EQ(s.prompter.messages.size(), 1u);
    EXPECT_EQ(s.prompter.messages[0].text, outcome.promptLine);
    EXPECT_EQ(s.prompter.messages[0].caption, "File not loaded");
    EXPECT_EQ(s.prompter.messages[0].icon, MessageIcon::Exclamation);
}

INSTANTIATE_TEST_SUITE_P(Reader, FailedLoad, ::testing::Values(LoadMode::Open, LoadMode::Append));

TEST(AppendCommand, AddsThePeopleAfterThoseInMemoryWithoutReadingOptions) {
    test::TempFolder folder;
    const std::string path = folder.write("more.ged", kFamilyFile);
    // An options file is present so the test can show that an append leaves the parameters alone,
    // which the last check confirms.
    folder.write("more.gvp", "Gorvaneparameterfile\r\n");
    Session s;
    fillEarlierDatabase(s.db);
    // Cleared first, so the later check shows that the append itself sets it.
    s.db.datachanged = false;
    s.params[51].set("Remembered surname");
    const std::string paramsBefore = dumpParams(s.params);
    s.prompter.openAnswers.push_back(path);

    const OpenOutcome outcome = openGedcomCommand(s.context(), LoadMode::Append);

    ASSERT_TRUE(outcome.loaded) << outcome.promptLine;
    EXPECT_EQ(s.prompter.prompts[0], "Select file to be appended ...  then wait while file loads!!");
    EXPECT_EQ(outcome.promptLine, "Data now loaded ... Click on an individual or ... select from the menu or toolbar");
    // After an append the file name is neither the earlier one nor more.ged, but "untitled.ged".
    EXPECT_EQ(outcome.fileLine, "Gedcom format file untitled.ged now in memory");
    EXPECT_EQ(s.db.currentfile, "untitled.ged");
    EXPECT_TRUE(s.db.datachanged);
    // The count is 1 earlier person plus 3 appended, which makes 4. F1 becomes family 1.
    EXPECT_EQ(s.db.maxindividual, 4);
    EXPECT_EQ(s.db.maxfamily, 1);
    EXPECT_EQ(s.db.person(1).forenames, "Earlier");
    // I3 moves to 4 and I1 to 2, one past the earlier person, and the family links are renumbered
    // with them.
    EXPECT_EQ(s.db.person(4).parentfamily, 1);
    EXPECT_EQ(s.db.family(1).husband(), 2);
    EXPECT_EQ(s.db.family(1).child(1), 4);
    // Parameter 51 is still set here, unlike after an open, which clears it.
    EXPECT_EQ(dumpParams(s.params), paramsBefore);
}

TEST(OpenCommand, FileNameIsThePathWithoutItsFolder) {
    // Both backslash and slash count as folder separators, and a bare name comes back unchanged.
    EXPECT_EQ(fileNameOnly("C:\\Family\\smith.ged"), "smith.ged");
    EXPECT_EQ(fileNameOnly("/home/ann/trees/smith.ged"), "smith.ged");
    EXPECT_EQ(fileNameOnly("smith.ged"), "smith.ged");
}

}  // namespace
