// Every real-world file the reader accepts, whatever the case of its
// extension, is opened, saved, opened again and saved again:
//  - the second open holds the very tables of the first (a save with no
//    edit writes the lines the file held);
//  - it holds the people and families the file's figures say;
//  - the second save is the first byte for byte apart from the header date.
// Files the reader refuses are pinned in realworld_expectations.h.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "support/file_bytes.h"
#include "files/commands/open_command.h"
#include "files/commands/save_command.h"
#include "files/gedcom/database_dump.h"
#include "files/options/options_file.h"
#include "dump_differences.h"
#include "realworld_expectations.h"
#include "support/fake_fonts.h"
#include "support/realworld_files.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"
#include "support/temp_folder.h"

namespace gorvane {
namespace {

namespace fs = std::filesystem;

struct Session {
    Database database;
    Params params;
    EntryOptions entry;
    test::FakeFonts fonts;
    test::ScriptedPrompter prompter;

    Session() { setProgramDefaults(params, fonts, entry); }

    OpenOutcome open(const std::string& path) {
        return loadGedcomFile(path, OpenContext{database, params, entry, fonts, prompter}, LoadMode::Open);
    }
    SaveResult save(const std::string& path, const std::string& today) {
        prompter.saveAnswers = {path};
        return runSave(SaveContext{database, params, prompter, DateOrder::DayFirst, today, true, {today, ""}}, SaveRequest{});
    }
};

// Where two texts part, with the lines there; "" when they are the same.
std::string firstDifference(const std::string& a, const std::string& b) {
    if (a == b) return {};
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    const std::size_t start = a.rfind('\n', at) == std::string::npos ? 0 : a.rfind('\n', at) + 1;
    return "they part at byte " + std::to_string(at) + ":\n  " + a.substr(start, a.find('\n', at) - start) + "\n  " +
           b.substr(start, b.find('\n', at) - start);
}

// The save keeps the file's line ends: the date line is found whatever they are.
std::string withoutHeaderDate(const std::string& bytes) {
    std::size_t date = bytes.find("1 DATE ");
    while (date != std::string::npos && date > 0 && bytes[date - 1] != '\n' && bytes[date - 1] != '\r') {
        date = bytes.find("1 DATE ", date + 1);
    }
    if (date == std::string::npos) return bytes;
    const std::size_t end = bytes.find_first_of("\r\n", date);
    return bytes.substr(0, date) + (end == std::string::npos ? std::string() : bytes.substr(end));
}

class RealWorldRoundTrip : public ::testing::TestWithParam<std::string> {};

TEST_P(RealWorldRoundTrip, SaveThenOpenKeepsEveryPersonAndFamily) {
    const std::string& relative = GetParam();
    if (test::refusals().count(relative)) GTEST_SKIP() << "refused by the reader, as pinned";
    const std::string fileName = fs::path(relative).filename().string();

    Session first;
    const OpenOutcome opened = first.open(test::realworldPath(relative));
    if (const auto refused = test::notGedcomFiles().find(relative); refused != test::notGedcomFiles().end()) {
        EXPECT_FALSE(opened.loaded);
        EXPECT_EQ(opened.promptLine, loadCancelledPrompt(refused->second));
        return;
    }
    ASSERT_TRUE(opened.loaded) << opened.promptLine;
    const int written = test::countPeople(first.database);

    test::TempFolder folder;
    fs::create_directories(folder.file("one"));
    fs::create_directories(folder.file("two"));
    const std::string firstPath = folder.file("one/" + fileName);
    const SaveResult firstSave = first.save(firstPath, "1 JAN 2001");
    ASSERT_TRUE(firstSave.saved) << firstSave.error;

    Session second;
    const OpenOutcome reopened = second.open(firstPath);
    ASSERT_TRUE(reopened.loaded) << reopened.promptLine;
    // The save holds the lines the file held: it reads back to the very tables.
    const auto known = test::roundTripDifferences().find(relative);
    EXPECT_EQ(test::dumpDifferences(dumpDatabase(first.database), dumpDatabase(second.database), "saved", 8),
              known == test::roundTripDifferences().end() ? "" : known->second.dumpLines);
    const test::ManifestFigures figures = test::expectedFigures(relative);
    EXPECT_EQ(test::countPeople(second.database), written);
    EXPECT_EQ(written, figures.individuals - opened.load.report.peopleLeftOut());
    EXPECT_EQ(test::countFamilies(second.database), test::countFamilies(first.database));
    EXPECT_EQ(reopened.load.report.families, figures.families - opened.load.report.familiesLeftOut());

    const std::string secondPath = folder.file("two/" + fileName);
    const SaveResult secondSave = second.save(secondPath, "2 FEB 2002");
    ASSERT_TRUE(secondSave.saved) << secondSave.error;
    const std::string firstBytes = test::readAll(firstPath);
    const std::string secondBytes = test::readAll(secondPath);
    if (known == test::roundTripDifferences().end()) {
        EXPECT_EQ(firstDifference(withoutHeaderDate(firstBytes), withoutHeaderDate(secondBytes)), "");
    }
    EXPECT_NE(firstBytes, secondBytes);  // the header dates differ
    EXPECT_EQ(test::readAll(optionsPathFor(firstPath)), test::readAll(optionsPathFor(secondPath)));
}

INSTANTIATE_TEST_SUITE_P(Reader, RealWorldRoundTrip, ::testing::ValuesIn(test::realworldFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return test::caseName(info.param); });

}  // namespace
}  // namespace gorvane
