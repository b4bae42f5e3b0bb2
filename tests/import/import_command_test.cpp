// The import command's file state, and Open and Append offering an import
// for a file they would cancel or whose people's IDs they cannot keep.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "files/commands/import_command.h"
#include "files/options/options_file.h"
#include "import_support.h"
#include "support/fake_fonts.h"
#include "support/scripted_prompter.h"

using namespace gorvane;

namespace {

// Holds everything an OpenContext is built from. The constructor applies the program defaults
// before any context is made.
struct Session {
    Database db;
    Params params;
    EntryOptions entry;
    test::FakeFonts fonts;
    test::ScriptedPrompter prompter;

    Session() { setProgramDefaults(params, fonts, entry); }
    // Builds a context from this session's members. offerImport lets Open and Append offer the
    // import instead of only cancelling.
    OpenContext context(bool offerImport = false) {
        OpenContext c{db, params, entry, fonts, prompter};
        c.offerImport = offerImport;
        return c;
    }
};

// A file in the system temp directory whose name includes the process id, so separate test
// processes do not collide. It is removed when the object goes out of scope.
class TempFile {
public:
    TempFile(const std::string& name, const std::string& bytes)
        : path_(std::filesystem::temp_directory_path() / ("gorvane-import-" + std::to_string(::getpid()) + "-" + name)) {
        // Binary mode keeps line ends such as "\r\n" unchanged in the file.
        std::ofstream(path_, std::ios::binary) << bytes;
    }
    ~TempFile() { std::filesystem::remove(path_); }
    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

const std::string kOtherProgramsFile = test::lines(
    {"0 HEAD", "1 CHAR UTF-8", "0 @P1@ INDI", "1 NAME Ann /Lee/", "1 SEX F", "1 FAMS @FAM1@", "0 @P2@ INDI",
     "1 NAME Bob /Lee/", "1 SEX M", "1 FAMS @FAM1@", "0 @FAM1@ FAM", "1 HUSB @P2@", "1 WIFE @P1@", "0 TRLR"});

// The prompter's open answer supplies the file to import. Afterwards the database is marked
// changed and named untitled.ged rather than taking the imported file's name.
TEST(ImportCommand, LeavesAnUnsavedDatabaseWithoutAFileName) {
    const TempFile file("other.ged", kOtherProgramsFile);
    Session s;
    s.prompter.openAnswers.push_back(file.path());
    const ImportOutcome outcome = importGedcomCommand(s.context(), LoadMode::Open);
    ASSERT_TRUE(outcome.imported);
    EXPECT_EQ(outcome.report.people, 2);
    EXPECT_TRUE(s.db.datachanged);
    EXPECT_EQ(s.db.currentfile, "untitled.ged");
    EXPECT_EQ(outcome.fileLine, "Gedcom format file untitled.ged now in memory");
    // Ann (P1) and Bob (P2) become persons 1 and 2 in record order, so Bob is husband 2 of family
    // 1.
    EXPECT_EQ(s.db.family(1).husband(), 2);
    EXPECT_EQ(s.prompter.lastPrompt(),
              "Import complete: 2 people, 1 families ... please select from the menu or toolbar");
}

// The database is given a file name first, so the test can show that a failed read leaves it
// untouched.
TEST(ImportCommand, AFileThatCannotBeReadChangesNothing) {
    Session s;
    s.db.createEmpty(0, 0);
    s.db.currentfile = "mine.ged";
    const ImportOutcome outcome = importGedcomFile("/nonexistent/other.ged", s.context(), LoadMode::Open);
    EXPECT_FALSE(outcome.imported);
    EXPECT_EQ(s.db.currentfile, "mine.ged");
    // The message gives only the file's base name, not its directory.
    EXPECT_EQ(outcome.promptLine,
              "Load cancelled ... the file other.ged could not be read ... please select from the menu or toolbar");
}

// Open reads the records of other programs itself, numbered as the import
// numbers them: nothing to offer.
TEST(ImportOffer, OpenReadsOtherProgramsIdsWithoutAnOffer) {
    const TempFile file("ids.ged", kOtherProgramsFile);
    Session s;
    // context(true) allows an offer, yet none is made, because Open reads these IDs itself.
    const OpenOutcome outcome = loadGedcomFile(file.path(), s.context(true), LoadMode::Open);
    EXPECT_FALSE(outcome.importChosen);
    ASSERT_TRUE(outcome.loaded) << outcome.promptLine;
    EXPECT_TRUE(s.prompter.messages.empty());
    EXPECT_EQ(s.db.person(1).forenames, "Ann");
    EXPECT_EQ(s.db.person(2).forenames, "Bob");
    EXPECT_EQ(s.db.family(1).husband(), 2);
    EXPECT_EQ(s.db.family(1).wife(), 1);
    // spousefamilies is indexed from 1, so [1] is Ann's first family.
    EXPECT_EQ(s.db.person(1).spousefamilies[1], 1);
    // numbersKept is false: the records were renumbered rather than keeping the file's P and FAM
    // numbers.
    EXPECT_FALSE(outcome.load.report.numbersKept);
}

// Numbers past the tables' reach still refuse the file; the import, which
// leaves those records out, is offered.
TEST(ImportOffer, AppendOffersAnImportForAFileItWouldCancel) {
    // I40000 is above the highest ID the tables accept, which makes Append refuse the file.
    const TempFile file("big.ged", test::lines({"0 HEAD", "0 @I1@ INDI", "1 NAME Gandalf /Grey/", "0 @I40000@ INDI",
                                                "0 TRLR"}));
    Session s;
    s.db.createEmpty(0, 0);
    // The scripted Yes answers the offer message and chooses the import.
    s.prompter.messageAnswers.push_back(MessageAnswer::Yes);
    const OpenOutcome outcome = loadGedcomFile(file.path(), s.context(true), LoadMode::Append);
    EXPECT_TRUE(outcome.importChosen);
    ASSERT_EQ(s.prompter.messages.size(), 1u);
    // The message begins with the mode and the file's base name, which starts with the TempFile
    // prefix.
    EXPECT_EQ(s.prompter.messages[0].text.rfind("Appending gorvane-import-", 0), 0u) << s.prompter.messages[0].text;
    EXPECT_NE(s.prompter.messages[0].text.find("above the highest number allowed"), std::string::npos);
}

// A file with only in-range I-numbered IDs loads directly and shows no message.
TEST(ImportOffer, TheProgramsOwnFilesAreNotOffered) {
    const TempFile file("own.ged", test::lines({"0 HEAD", "0 @I1@ INDI", "1 NAME Ann /Lee/", "1 SEX F", "0 TRLR"}));
    Session s;
    const OpenOutcome outcome = loadGedcomFile(file.path(), s.context(true), LoadMode::Open);
    EXPECT_TRUE(outcome.loaded);
    EXPECT_TRUE(s.prompter.messages.empty());
}

// With 30 cases and a limit of 25, cases 0 to 24 are listed, each indented by two spaces. The
// remaining 5 are summed up in a "... and 5 more" line.
TEST(ImportReportText, TheMessageListsAFewCasesAndCountsTheRest) {
    import::ImportReport report;
    for (int k = 0; k < 30; ++k) report.cases.push_back("case " + std::to_string(k));
    const std::string text = reportForMessage(report, 25);
    EXPECT_NE(text.find("  case 24\n"), std::string::npos);
    // "case 25\n" is searched for without its indentation, so any listing of it would be found.
    EXPECT_EQ(text.find("case 25\n"), std::string::npos);
    EXPECT_NE(text.find("... and 5 more"), std::string::npos);
}

}  // namespace
