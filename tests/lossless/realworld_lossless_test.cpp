// Every real-world file, opened (when the reader takes it) or imported, and
// saved with no edit: every line and every text of the file is found again
// in the save, by the tests' own reader (gedcom_lines.h). Pointers are set
// aside (a save renumbers), and so are the header lines a save writes
// itself; an import may also change the case of names and dates.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/file_bytes.h"
#include "files/commands/import_command.h"
#include "files/commands/open_command.h"
#include "files/commands/save_command.h"
#include "files/gedcom/text_encoding.h"
#include "files/options/options_file.h"
#include "gedcom_lines.h"
#include "reader/realworld_expectations.h"
#include "support/fake_fonts.h"
#include "support/realworld_files.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"
#include "support/test_paths.h"

namespace gorvane {
namespace {

struct Session {
    Database database;
    Params params;
    EntryOptions entry;
    test::FakeFonts fonts;
    test::ScriptedPrompter prompter;

    Session() { setProgramDefaults(params, fonts, entry); }
    OpenContext context() { return OpenContext{database, params, entry, fonts, prompter}; }
    SaveResult save(const std::string& path) {
        prompter.saveAnswers = {path};
        return runSave(SaveContext{database, params, prompter, DateOrder::DayFirst, "13-Dec-26"}, SaveRequest{});
    }
};

// The lines of `original` the save does not hold, at most a few of them.
std::string missingLines(const std::string& original, const std::string& saved, test::SignatureOptions options) {
    const auto before = test::signatures(test::parseGedcom(decodeToUtf8(original)), options);
    const auto after = test::signatures(test::parseGedcom(decodeToUtf8(saved)), options);
    std::string missing;
    int count = 0;
    for (const auto& [line, times] : before) {
        const auto found = after.find(line);
        const int kept = found == after.end() ? 0 : found->second;
        if (kept >= times) continue;
        count += times - kept;
        if (missing.size() < 2000) missing += "  " + line + " (" + std::to_string(times - kept) + " missing)\n";
    }
    return count == 0 ? std::string() : std::to_string(count) + " lines lost:\n" + missing;
}

class RealWorldLossless : public ::testing::TestWithParam<std::string> {};

TEST_P(RealWorldLossless, AnOpenAndASaveKeepEveryLine) {
    const std::string path = test::realworldPath(GetParam());
    Session session;
    if (!loadGedcomFile(path, session.context(), LoadMode::Open).loaded) GTEST_SKIP() << "the reader refuses the file";
    test::TempFolder folder;
    const std::string saved = folder.file("saved.ged");
    ASSERT_TRUE(session.save(saved).saved);
    EXPECT_EQ(missingLines(test::readAll(path), test::readAll(saved), {}), "");
}

TEST_P(RealWorldLossless, AnImportAndASaveKeepEveryLine) {
    const std::string path = test::realworldPath(GetParam());
    Session session;
    const bool imported = importGedcomFile(path, session.context(), LoadMode::Open).imported;
    if (test::notGedcomFiles().count(GetParam())) {
        EXPECT_FALSE(imported) << "a file that is not GEDCOM is refused before the import";
        return;
    }
    ASSERT_TRUE(imported);
    test::TempFolder folder;
    const std::string saved = folder.file("saved.ged");
    ASSERT_TRUE(session.save(saved).saved);
    test::SignatureOptions options;
    options.caseOfNamesAndDates = true;
    EXPECT_EQ(missingLines(test::readAll(path), test::readAll(saved), options), "");
}

INSTANTIATE_TEST_SUITE_P(Files, RealWorldLossless, ::testing::ValuesIn(test::realworldFiles()),
                         [](const auto& info) { return test::caseName(info.param); });

}  // namespace
}  // namespace gorvane
