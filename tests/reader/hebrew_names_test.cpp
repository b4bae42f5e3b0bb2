// Hebrew names of older files: opened in the Hebrew mode, a name held in the
// codes of a Hebrew font becomes Unicode Hebrew, is saved as UTF-8 and opens
// again the same; names that cannot be read are kept and counted once.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/file_bytes.h"
#include "files/commands/hebrew_name_codes.h"
#include "files/commands/open_command.h"
#include "files/commands/save_command.h"
#include "files/gedcom/database_dump.h"
#include "files/options/options_file.h"
#include "support/fake_fonts.h"
#include "support/hebrew_family.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"
#include "support/temp_folder.h"

using namespace gorvane;
using gorvane::test::kZeev;
using gorvane::test::optionsTextInMode;

namespace {

const std::string kMiriam = "\u05DE\u05E8\u05D9\u05DD";
const std::string kDavid = "\u05D3\u05D5\u05D3";

struct Session {
    Database db;
    Params params;
    EntryOptions entry;
    test::FakeFonts fonts;
    test::ScriptedPrompter prompter;

    Session() { setProgramDefaults(params, fonts, entry); }
    OpenOutcome open(const std::string& path) {
        return loadGedcomFile(path, OpenContext{db, params, entry, fonts, prompter}, LoadMode::Open);
    }
    SaveResult save(const std::string& path) {
        prompter.saveAnswers = {path};
        return runSave(SaveContext{db, params, prompter, DateOrder::DayFirst, "15 Jun 2024"}, SaveRequest{});
    }
};

std::string fixture() { return test::readAll(test::dataPath("reader/hebrew-codes.ged")); }

// The fixture, in UTF-8, with William's name line replaced.
std::string withWilliamsName(const std::string& line) {
    std::string text = fixture();
    const auto replace = [&text](const std::string& from, const std::string& to) {
        text.replace(text.find(from), from.size(), to);
    };
    replace("1 CHAR IBMPC", "1 CHAR UTF-8");
    replace("1 NAMR P}T", line);
    return text;
}

// The dump without the lines a save changes (file name, header date).
std::string tablesOf(const Database& db) {
    std::istringstream in(dumpDatabase(db));
    std::string out;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("file.", 0) != 0) out += line + "\n";
    }
    return out;
}

}  // namespace

TEST(HebrewNames, OldCodesOpenAsUnicodeSaveAsUtf8AndOpenAgainEqual) {
    test::TempFolder folder;
    const std::string path = folder.write("family.ged", fixture());
    folder.write("family.gvp", optionsTextInMode(kForeignNameHebrew));

    Session first;
    ASSERT_TRUE(first.open(path).loaded);
    EXPECT_EQ(first.db.person(1).foreignname, kZeev);
    EXPECT_EQ(first.db.person(2).foreignname, kMiriam);
    EXPECT_EQ(first.db.person(3).foreignname, kDavid);
    EXPECT_TRUE(first.prompter.messages.empty());
    EXPECT_EQ(first.params.otherNameOption(), kForeignNameHebrew);

    const std::string saved = folder.file("saved.ged");
    ASSERT_TRUE(first.save(saved).saved);
    std::string bytes = test::readAll(saved);
    std::erase(bytes, '\r');  // the line ends are the file's
    EXPECT_NE(bytes.find("1 CHAR UTF-8\n"), std::string::npos);
    EXPECT_NE(bytes.find("1 NAMR " + kZeev + "\n"), std::string::npos) << bytes;
    EXPECT_EQ(bytes.find("P}T"), std::string::npos);

    Session again;
    ASSERT_TRUE(again.open(saved).loaded);
    EXPECT_EQ(tablesOf(again.db), tablesOf(first.db));
    EXPECT_TRUE(again.prompter.messages.empty());
}

TEST(HebrewNames, NamesThatCannotBeReadAreKeptAndCountedOnce) {
    struct Case {
        const char* line;    // William's name line
        std::string stored;  // what the table holds after the open
    };
    const Case cases[] = {
        {"1 NAMR P}T 2", "2 " + kZeev},                    // a space and a digit typed before the letters
        {"1 NAMR \u05D6\u05D0\u05D1", kZeev},              // already Hebrew letters
        {"1 NAMR Ze'ev", "Ze'ev"},                         // not in the codes: kept
    };
    for (const Case& c : cases) {
        test::TempFolder folder;
        const std::string path = folder.write("family.ged", withWilliamsName(c.line));
        folder.write("family.gvp", optionsTextInMode(kForeignNameHebrew));
        Session s;
        ASSERT_TRUE(s.open(path).loaded) << c.line;
        EXPECT_EQ(s.db.person(1).foreignname, c.stored) << c.line;
        EXPECT_EQ(s.db.person(2).foreignname, kMiriam) << c.line;
        const bool kept = c.stored == "Ze'ev";
        ASSERT_EQ(s.prompter.messages.size(), kept ? 1u : 0u) << c.line;
        if (kept) EXPECT_EQ(s.prompter.messages[0].text, "1 Hebrew names could not be read and are kept as typed");
    }

    Database db;
    db.createEmpty(3, 0);
    db.maxindividual = 3;
    db.person(1).foreignname = "Ze'ev";
    db.person(2).foreignname = "P}T";
    db.person(3).foreignname = "Miriam!";
    const HebrewNameCodes result = convertHebrewNameCodes(db);
    EXPECT_EQ(result.converted, 1);
    EXPECT_EQ(result.kept, 2);
    EXPECT_EQ(keptHebrewNamesText(result.kept), "2 Hebrew names could not be read and are kept as typed");
}

TEST(HebrewNames, OtherModesKeepTheNamesAsTheyAre) {
    for (const int mode : {kForeignNameNone, kForeignNameBase, kForeignNameOther}) {
        test::TempFolder folder;
        const std::string path = folder.write("family.ged", fixture());
        folder.write("family.gvp", optionsTextInMode(mode));
        Session s;
        ASSERT_TRUE(s.open(path).loaded);
        EXPECT_EQ(s.db.person(1).foreignname, "P}T") << mode;
    }
    // No options file: nothing says the names are Hebrew.
    test::TempFolder folder;
    Session s;
    ASSERT_TRUE(s.open(folder.write("family.ged", fixture())).loaded);
    EXPECT_EQ(s.db.person(1).foreignname, "P}T");
}

TEST(HebrewNames, ReadEvenWhereNoFontHasTheLetters) {
    // The names are the file's, whatever this machine can show: they are
    // read although the option itself is switched off with its message.
    test::TempFolder folder;
    const std::string path = folder.write("family.ged", fixture());
    folder.write("family.gvp", optionsTextInMode(kForeignNameHebrew));
    Session s;
    s.fonts.hebrewFont = std::nullopt;
    ASSERT_TRUE(s.open(path).loaded);
    EXPECT_EQ(s.db.person(1).foreignname, kZeev);
    EXPECT_EQ(s.params.otherNameOption(), kForeignNameNone);
    ASSERT_EQ(s.prompter.messages.size(), 1u);
    EXPECT_EQ(s.prompter.messages[0].caption, "Hebrew font missing");
}
