// "Save as Text File" end to end on disc: the proposed name, the checks on
// the chosen name, the overwrite question, the file's lines (CR LF, UTF-8,
// names in any script kept), and a failed save leaving what was there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/file_bytes.h"
#include "charts/output/chart_text_file.h"
#include "family_builder.h"
#include "support/temp_folder.h"
#include "support/scripted_prompter.h"

using namespace gorvane;
using namespace gorvane::test;

namespace {

// Holds everything one save needs. John Smith is married to Mary Brown, the prompter's answers are
// queued by each test, a folder takes the files, and fileLines collects the texts the save hands
// back through its callback.
struct TextSave {
    FamilyBuilder b;
    ScriptedPrompter prompter;
    TempFolder folder;
    std::vector<std::string> fileLines;
    int subject = 0;

    TextSave() {
        subject = b.man("John", "Smith");
        const int mary = b.woman("Mary", "Brown");
        b.marry(subject, mary);
    }

    // The default lines are three chart lines, the first empty. Each call saves them for the
    // subject and collects the callback's texts into fileLines.
    TextSaveResult save(std::vector<std::string> lines = {"", "|- John Smith [1] ", "   m Mary Brown [2] "}) {
        ChartTextSave s{b.db, prompter, subject, std::move(lines), "15-Jun-24",
                        [this](const std::string& text) { fileLines.push_back(text); }};
        return saveChartAsText(s);
    }
};

}  // namespace

TEST(ChartTextFile, ProposedNames) {
    struct Case {
        const char* forenames;
        const char* surname;
        const char* proposed;
    };
    // A two-letter forename and surname still give a name, while one letter each, or nothing,
    // falls back to "family.TXT" with a capital extension. Hebrew names are kept in their own
    // script.
    for (const Case& c : {Case{"John", "Smith", "John Smith.txt"}, Case{"Al", "Bo", "Al Bo.txt"},
                          Case{"A", "B", "family.TXT"}, Case{"", "", "family.TXT"}, Case{"דוד", "כהן", "דוד כהן.txt"}}) {
        FamilyBuilder b;
        const int id = b.man(c.forenames, c.surname);
        EXPECT_EQ(proposedTextFileName(b.db, id), c.proposed) << c.forenames << " " << c.surname;
    }
}

TEST(ChartTextFile, WritesTheHeadingTheLinesAndTheClosingLinesWithCrLf) {
    TextSave t;
    t.prompter.saveAnswers.push_back(t.folder.file("smiths"));  // no dot: ".txt" is added
    ASSERT_EQ(t.save(), TextSaveResult::Saved);
    ASSERT_EQ(t.prompter.saveRequests.size(), 1u);
    // The dialog opens on the proposed name and offers only the text files filter.
    EXPECT_EQ(t.prompter.saveRequests[0].initialName, "John Smith.txt");
    EXPECT_EQ(t.prompter.saveRequests[0].filter, "Text files (*.txt)");
    const std::string path = t.folder.file("smiths.txt");
    // The file holds the heading with the subject's name, a blank line, the lines as given, a
    // blank line, and two closing lines naming the loaded file and the chosen path. Each line ends
    // in CR LF.
    EXPECT_EQ(readAll(path), "Descendants chart for ... John Smith\r\n"
                             "\r\n"
                             "|- John Smith [1] \r\n"
                             "   m Mary Brown [2] \r\n"
                             "\r\n"
                             "Chart produced from File family.ged updated 14-Jun-24\r\n"
                             "This text file, " + path + ", saved on 15-Jun-24 using Gorvane v4.10\r\n");
    EXPECT_EQ(t.prompter.prompts.front(), "Chart is being processed for saving as text file on disc");
    EXPECT_EQ(t.prompter.lastPrompt(), "Saving of text file complete ... please select from the menu or toolbar");
    // The callback fires once after a successful save, with the in-memory line. busyDepth 0 shows
    // that each busy state begun was ended.
    EXPECT_EQ(t.fileLines, std::vector<std::string>{"Gedcom format file family.ged now in memory"});
    EXPECT_EQ(t.prompter.busyDepth, 0);
    EXPECT_TRUE(t.prompter.messages.empty());
}

TEST(ChartTextFile, ANameWithADotAnywhereIsUsedAsItIs) {
    TextSave t;
    std::filesystem::create_directory(t.folder.file("v1.2"));
    // The only dot is in the folder name, yet no ".txt" is added: the file is saved as "chart"
    // exactly.
    const std::string chosen = t.folder.file("v1.2") + "/chart";
    t.prompter.saveAnswers.push_back(chosen);
    ASSERT_EQ(t.save(), TextSaveResult::Saved);
    EXPECT_TRUE(std::filesystem::exists(chosen));
}

TEST(ChartTextFile, UntitledInAnyCaseIsRefusedAndTheDialogComesBack) {
    TextSave t;
    t.prompter.saveAnswers.push_back(t.folder.file("My UnTitled chart.txt"));
    // The first answer contains "UnTitled" in mixed case and is refused with one message. The
    // dialog is asked again, and the second answer is saved.
    t.prompter.saveAnswers.push_back(t.folder.file("chart.txt"));
    ASSERT_EQ(t.save(), TextSaveResult::Saved);
    ASSERT_EQ(t.prompter.messages.size(), 1u);
    EXPECT_EQ(t.prompter.messages[0].text, "Please choose a different name for your file");
    EXPECT_EQ(t.prompter.messages[0].caption, "'Untitled' file");
    EXPECT_EQ(t.prompter.saveRequests.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(t.folder.file("My UnTitled chart.txt")));
    EXPECT_TRUE(std::filesystem::exists(t.folder.file("chart.txt")));
}

TEST(ChartTextFile, OverwritingAnyExistingFileAsksFirst) {
    TextSave t;
    const std::string old = t.folder.write("old.txt", "old chart");
    t.prompter.saveAnswers.push_back(old);
    // No to the overwrite question brings the save dialog back. The second answer names the same
    // file, and Yes lets it be replaced.
    t.prompter.messageAnswers.push_back(MessageAnswer::No);
    t.prompter.saveAnswers.push_back(old);
    t.prompter.messageAnswers.push_back(MessageAnswer::Yes);
    ASSERT_EQ(t.save(), TextSaveResult::Saved);
    ASSERT_EQ(t.prompter.messages.size(), 2u);
    EXPECT_EQ(t.prompter.messages[0].text, "File already exists, O.K. to overwrite? ");
    EXPECT_EQ(t.prompter.messages[0].caption, "Overwrite warning");
    EXPECT_EQ(t.prompter.messages[0].icon, MessageIcon::Question);
    EXPECT_EQ(t.prompter.messages[0].defaultAnswer, MessageAnswer::No);
    // The old content has been replaced by the new chart.
    EXPECT_NE(readAll(old).find("Descendants chart for"), std::string::npos);

    // An empty file is a file too: it is not replaced without asking.
    TextSave empty;
    const std::string nothing = empty.folder.write("empty.txt", "");
    empty.prompter.saveAnswers.push_back(nothing);
    empty.prompter.messageAnswers.push_back(MessageAnswer::No);
    // With no save answer left after No, the dialog counts as cancelled, as in
    // ACancelledDialogSavesNothing, and the empty file is untouched.
    EXPECT_EQ(empty.save(), TextSaveResult::Cancelled);
    ASSERT_EQ(empty.prompter.messages.size(), 1u);
    EXPECT_EQ(empty.prompter.messages[0].text, "File already exists, O.K. to overwrite? ");
    EXPECT_EQ(readAll(nothing), "");
}

TEST(ChartTextFile, AFailedSaveSaysSoAndLeavesWhatWasThere) {
    TextSave t;
    // A folder named chart.txt, with a file inside it, sits where the chart should go, so writing
    // there fails.
    std::filesystem::create_directory(t.folder.file("chart.txt"));
    t.folder.write("chart.txt/keep", "kept");
    t.prompter.saveAnswers.push_back(t.folder.file("chart.txt"));
    EXPECT_EQ(t.save(), TextSaveResult::Failed);
    ASSERT_EQ(t.prompter.messages.size(), 1u);
    EXPECT_EQ(t.prompter.messages[0].caption, "Saving was unsuccessful");
    // rfind from position 0 only matches at the start, so these checks test that the texts begin
    // with the given prefix.
    EXPECT_EQ(t.prompter.messages[0].text.rfind("Saving Cancelled ... ", 0), 0u) << t.prompter.messages[0].text;
    EXPECT_NE(t.prompter.messages[0].text.find(" ...  Your chart has NOT been saved to disk"), std::string::npos);
    EXPECT_EQ(t.prompter.lastPrompt().rfind("Saving Cancelled ", 0), 0u);
    EXPECT_EQ(readAll(t.folder.file("chart.txt/keep")), "kept");
    int entries = 0;
    // The folder's entries are counted; only the chart.txt folder may be there.
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(t.folder.file("."))) ++entries;
    EXPECT_EQ(entries, 1);  // no temporary file left behind
    // The callback is not called when the save fails.
    EXPECT_TRUE(t.fileLines.empty());
    EXPECT_EQ(t.prompter.busyDepth, 0);
}

TEST(ChartTextFile, ACancelledDialogSavesNothing) {
    TextSave t;
    // With no save answer queued, the dialog is cancelled: there is no message, only the
    // cancelling prompt.
    EXPECT_EQ(t.save(), TextSaveResult::Cancelled);
    EXPECT_TRUE(t.prompter.messages.empty());
    EXPECT_EQ(t.prompter.lastPrompt(), "Saving Cancelled ... please select from the menu or toolbar");
}

TEST(ChartTextFile, NamesInAnyScriptAreSavedWhole) {
    TextSave t;
    // The subject's forenames are changed so the heading itself carries Greek, and the lines add
    // Hebrew.
    t.b[t.subject].setForenames("Ἀλέξανδρος");
    t.prompter.saveAnswers.push_back(t.folder.file("greek.txt"));
    ASSERT_EQ(t.save({"", "|- Ἀλέξανδρος Smith [1] ", "   m דבורה כהן [2] "}), TextSaveResult::Saved);
    const std::string bytes = readAll(t.folder.file("greek.txt"));
    // The heading and the Hebrew line come back byte for byte, each followed by CR LF.
    EXPECT_EQ(bytes.rfind("Descendants chart for ... Ἀλέξανδρος Smith\r\n", 0), 0u);
    EXPECT_NE(bytes.find("\r\n   m דבורה כהן [2] \r\n"), std::string::npos);
}
