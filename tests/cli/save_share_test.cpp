// gorvane-cli save with the sharing and version options.
#include <gtest/gtest.h>

#include "cli/run_program.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"
#include "support/test_paths.h"

namespace gorvane::test {
namespace {

const std::string kCli = GORVANE_CLI_PATH;

TEST(CliSaveShare, LeavingOutTheLivingSaysHowManyAndWritesNoneOfThem) {
    const TempFolder folder;
    const std::string out = folder.file("shared.ged");
    // Standard error is merged so that the summary of what was left out can be checked in `out`.
    const ProgramRun run = runProgram(quoted(kCli) + " save " + quoted(dataPath("sharing/living_and_dead.ged")) + " " +
                                      quoted(out) + " --living exclude --no-notes 2>&1");
    EXPECT_EQ(run.status, 0) << run.out;
    // The counts cover both kinds of record that were dropped: the possibly living and the
    // private.
    EXPECT_NE(run.out.find("3 people who may be living were left out. 1 record marked private was left out."),
              std::string::npos)
        << run.out;
    const std::string text = readAll(out);
    // None of the living people's names, dates or places, nor any NOTE, may reach the file.
    for (const char* word : {"Walter", "Joan", "Kevin", "1925", "Leeds", "NOTE", "Oswin"}) {
        EXPECT_EQ(text.find(word), std::string::npos) << word;
    }
    // The person who is not left out keeps his name, in GEDCOM's slash-marked surname form.
    EXPECT_NE(text.find("George /Harrow/"), std::string::npos);
    // No .gvp file may be written beside the shared GEDCOM.
    EXPECT_FALSE(std::filesystem::exists(folder.file("shared.gvp")));
}

TEST(CliSaveShare, AGedcom7SaveIsGedcom7) {
    const TempFolder folder;
    const std::string out = folder.file("seven.ged");
    const ProgramRun run = runProgram(quoted(kCli) + " save " + quoted(dataPath("sharing/living_and_dead.ged")) + " " +
                                      quoted(out) + " --gedcom7 2>&1");
    EXPECT_EQ(run.status, 0) << run.out;
    const std::string text = readAll(out);
    // A GEDCOM 7 header with CRLF line ends; only the first 400 bytes are shown on failure.
    EXPECT_NE(text.find("1 GEDC\r\n2 VERS 7.0\r\n"), std::string::npos) << text.substr(0, 400);
    // In GEDCOM 7 a note is written as a shared note record.
    EXPECT_NE(text.find("1 SNOTE @N1@"), std::string::npos);
}

TEST(CliSaveShare, WrongOptionsAreUsageErrors) {
    const TempFolder folder;
    // Each of these must exit with 2: a bad --living value, a missing --living value, --compact
    // with --living, both versions, --compact with --gedcom7, and an unknown option.
    for (const char* options : {" --living maybe", " --living", " --compact --living exclude", " --gedcom7 --gedcom5",
                                " --compact --gedcom7", " --unknown"}) {
        const ProgramRun run = runProgram(quoted(kCli) + " save " + quoted(dataPath("sharing/living_and_dead.ged")) +
                                          " " + quoted(folder.file("x.ged")) + options + " 2>&1");
        EXPECT_EQ(run.status, 2) << options << "\n" << run.out;
    }
}

}  // namespace
}  // namespace gorvane::test
