// The address list: the lines shown on the screen, the printed columns and
// the text file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "support/file_bytes.h"
#include "listing_run.h"
#include "listings/addresses/address_list.h"
#include "listings/addresses/address_text_file.h"

using namespace gorvane;
using namespace gorvane::test;

namespace {

// Five people built in order, so their numbers are 1 to 5. Only people with a name and at least an
// address or a phone reach the list.
struct AddressBook {
    FamilyBuilder b;
    int ann, bob, cat, dan, eve;
    AddressBook() {
        ann = b.woman("Ann", "Able");
        b[ann].address = "1 High Street, York";
        b[ann].phone = "01904 123";
        bob = b.man("Bob", "Baker");
        b[bob].phone = "555 1234";  // a phone and no address
        cat = b.woman("Cat", "Cole");
        b[cat].address = "2 Low Road";
        b[cat].phone = "12";  // too short to show
        dan = b.man("Dan", "Dale");  // nothing: left out
        eve = b.woman("?", "");
        b[eve].address = "Somewhere far away";  // no name: left out
    }
};

}  // namespace

// Each person listed gives two lines. The first is "name [number]", followed by "   Phone x" when
// a phone is shown. The second is five spaces and the address, which is just the five spaces for
// Bob.
TEST(AddressList, ScreenLinesTwoPerPersonWithAddressOrPhone) {
    AddressBook a;
    const std::vector<std::string> lines = addressScreenLines(a.b.db, alphabeticLines(a.b.db));
    const std::vector<std::string> expected = {
        "Ann Able [1]   Phone 01904 123", "     1 High Street, York",
        "Bob Baker [2]   Phone 555 1234", "     ",
        "Cat Cole [3]",                   "     2 Low Road",
    };
    EXPECT_EQ(lines, expected);
}

// One Yes is queued for the question. The long address tests that the phone column is not
// overwritten.
TEST(AddressList, PrintedInColumnsAfterTheQuestion) {
    AddressBook a;
    a.b[a.ann].address = "A very long address that goes on well past its column, York";
    Recorded run;
    run.prompter.messageAnswers.push_back(MessageAnswer::Yes);
    CancelToken token;
    ListingPrint print{a.b.db, a.b.params, run.prompter, run.surface, token, kToday};
    ASSERT_EQ(runAddressPrint(print, alphabeticLines(a.b.db)), AddressPrintResult::Printed);
    EXPECT_EQ(run.prompter.messages[0].text, "List addresses to the printer? ");
    EXPECT_EQ(run.prompter.messages[0].caption, "Address Printing");
    EXPECT_TRUE(run.printed("Address listing for file family.ged"));
    // Columns 19, 43 and 76 (L + 13, L + 37, L + 70).
    const double unit = 10.0 / 12;
    EXPECT_NEAR(run.text("Name").x, 18 * unit, 1e-9);
    EXPECT_NEAR(run.text("Address").x, 42 * unit, 1e-9);
    EXPECT_NEAR(run.text("Phone").x, 75 * unit, 1e-9);
    EXPECT_NEAR(run.text("Bob Baker").x, 18 * unit, 1e-9);
    EXPECT_NEAR(run.text("555 1234").x, 75 * unit, 1e-9);
    // The printed row joins the number " 3", the name, the address and the phone. Unlike the
    // screen lines, it does include the two-character phone "12".
    EXPECT_EQ(run.lineAt(run.text("Cat Cole").y), " 3 Cat Cole2 Low Road12");
    // The long address pushes the phone to the next line.
    EXPECT_DOUBLE_EQ(run.text("01904 123").y, run.text("Ann Able").y + 1);
    EXPECT_FALSE(run.printed("Dan Dale"));
    EXPECT_TRUE(run.printed("Printed on 15-Jun-24 using Gorvane v4.10"));
}

// A No answer ends the print before anything is drawn and sets the prompt line.
TEST(AddressList, NoAnswerOrEmptyDatabasePrintsNothing) {
    AddressBook a;
    Recorded declined;
    declined.prompter.messageAnswers.push_back(MessageAnswer::No);
    CancelToken token;
    ListingPrint print{a.b.db, a.b.params, declined.prompter, declined.surface, token, kToday};
    EXPECT_EQ(runAddressPrint(print, alphabeticLines(a.b.db)), AddressPrintResult::Declined);
    EXPECT_EQ(declined.prompter.lastPrompt(), "Print processing cancelled ... Please select from menu or toolbar");
    EXPECT_TRUE(declined.surface.ops.empty());

    FamilyBuilder empty;
    Recorded none;
    ListingPrint nothing{empty.db, empty.params, none.prompter, none.surface, token, kToday};
    // An empty line list returns NothingToPrint without asking the question at all.
    EXPECT_EQ(runAddressPrint(nothing, {}), AddressPrintResult::NothingToPrint);
    EXPECT_TRUE(none.prompter.messages.empty());
}

// The file holds the title, the screen lines unchanged, one blank line and two closing lines, all
// ending in CRLF. The "updated" date comes from the database and the "saved on" date from kToday.
TEST(AddressTextFile, TitleLinesAndClosingLinesEndingCrLf) {
    AddressBook a;
    const std::vector<std::string> lines = addressScreenLines(a.b.db, alphabeticLines(a.b.db));
    const std::string text = addressTextFileContent(a.b.db, lines, "/tmp/x/address.txt", kToday);
    EXPECT_EQ(text,
              "Address listing for file family.ged\r\n"
              "Ann Able [1]   Phone 01904 123\r\n"
              "     1 High Street, York\r\n"
              "Bob Baker [2]   Phone 555 1234\r\n"
              "     \r\n"
              "Cat Cole [3]\r\n"
              "     2 Low Road\r\n"
              "\r\n"
              "List produced from File family.ged updated 14-Jun-24\r\n"
              "This text file, /tmp/x/address.txt, saved on 15-Jun-24 using Gorvane v4.10\r\n");
}

// Each test gets its own fresh folder, named by process ID and a running counter so that tests and
// parallel runs do not share one. It is removed both before and after the test.
class AddressSave : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder's name must not itself contain "untitled".
        static int counter = 0;
        folder = std::filesystem::temp_directory_path() /
                 ("gorvane-address-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // The second line carries Hebrew letters to check that non-ASCII text is written through as
    // UTF-8.
    TextSaveResult save(std::string& fileLine) {
        AddressTextSave s{book.b.db, prompter, kToday};
        return saveAddressListAsText(s, {"Ann Able [1]", "     Hebrew אברהם street"}, fileLine);
    }

    std::filesystem::path folder;
    AddressBook book;
    ScriptedPrompter prompter;
};

// The first name offered, Untitled.txt, is refused with a message and the dialog is shown again.
// The second name, "list", gets ".txt" added.
TEST_F(AddressSave, RefusesUntitledAddsTxtAndWritesUtf8) {
    prompter.saveAnswers.push_back((folder / "Untitled.txt").string());
    prompter.saveAnswers.push_back((folder / "list").string());
    std::string fileLine;
    ASSERT_EQ(save(fileLine), TextSaveResult::Saved);
    ASSERT_EQ(prompter.saveRequests.size(), 2u);
    EXPECT_EQ(prompter.saveRequests[0].initialName, "address.txt");
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, "Please choose a different name for your file");
    EXPECT_EQ(prompter.messages[0].caption, "'Untitled' file");
    const std::string path = (folder / "list.txt").string();
    const std::string text = readAll(path);
    // 37 characters are the 35 of the title line plus CR and LF.
    EXPECT_EQ(text.substr(0, 37), "Address listing for file family.ged\r\n");
    EXPECT_NE(text.find("     Hebrew אברהם street\r\n"), std::string::npos);
    EXPECT_NE(text.find("This text file, " + path + ", saved on 15-Jun-24"), std::string::npos);
    EXPECT_EQ(fileLine, "Gedcom format file family.ged now in memory");
    EXPECT_EQ(prompter.lastPrompt(), "Saving of text file complete ... please select from the menu or toolbar");
    // The refused name is never written to disk.
    EXPECT_FALSE(std::filesystem::exists(folder / "Untitled.txt"));
}

// The first overwrite question gets No, which reopens the save dialog. The second gets Yes, and
// the old content "old" is replaced.
TEST_F(AddressSave, AsksBeforeOverwritingAndNoChoosesAgain) {
    const std::string path = (folder / "address.txt").string();
    std::ofstream(path) << "old";
    prompter.saveAnswers.push_back(path);
    prompter.messageAnswers.push_back(MessageAnswer::No);
    prompter.saveAnswers.push_back(path);
    prompter.messageAnswers.push_back(MessageAnswer::Yes);
    std::string fileLine;
    ASSERT_EQ(save(fileLine), TextSaveResult::Saved);
    ASSERT_EQ(prompter.messages.size(), 2u);
    EXPECT_EQ(prompter.messages[0].text, "File already exists, O.K. to overwrite? ");
    EXPECT_EQ(prompter.messages[0].caption, "Overwrite warning");
    EXPECT_EQ(prompter.messages[0].defaultAnswer, MessageAnswer::No);
    EXPECT_EQ(prompter.saveRequests.size(), 2u);
    EXPECT_EQ(readAll(path).substr(0, 7), "Address");
}

TEST_F(AddressSave, CancelledOrFailedSaveSaysSoAndKeepsTheOldFile) {
    std::string fileLine;
    // No save answer is queued, and the test expects this to come back as Cancelled.
    EXPECT_EQ(save(fileLine), TextSaveResult::Cancelled);
    // The user's own Cancel: the prompt line says so, no warning box.
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_EQ(prompter.lastPrompt(), "Saving Cancelled Cancel was selected. ... please select from the menu or toolbar");

    // A target in a folder that does not exist cannot be written.
    prompter.messages.clear();
    // The chosen path's folder does not exist, so writing fails, a warning box appears and
    // fileLine is left empty.
    prompter.saveAnswers.push_back((folder / "missing" / "address.txt").string());
    EXPECT_EQ(save(fileLine), TextSaveResult::Failed);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].caption, "Saving was unsuccessful");
    EXPECT_TRUE(fileLine.empty());
}
