// What the command line refuses and what it keeps off standard error: a
// file that is not GEDCOM, an ancestry chart of a number of generations it
// cannot print, and Qt's complaint about a missing run-time folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cli/run_program.h"
#include "support/temp_folder.h"
#include "support/test_paths.h"

namespace gorvane::test {
namespace {

const std::string kCli = GORVANE_CLI_PATH;

TEST(CliRefusals, AFileThatIsNotGedcomIsRefusedWithExitStatusOne) {
    const TempFolder folder;
    const std::string pdf = folder.file("cli-index.pdf");
    std::ofstream(pdf) << "%PDF-1.4\n1 0 obj\n<< >>\nendobj\n%%EOF\n";
    for (const char* command : {" stats ", " dump ", " list --id "}) {
        const ProgramRun run = runProgram(quoted(kCli) + command + quoted(pdf) + " 2>&1");
        EXPECT_EQ(run.status, 1) << command;
        EXPECT_NE(run.out.find("gorvane-cli: " + pdf + ": cli-index.pdf is not a GEDCOM file: it does not begin with "
                               "\"0 HEAD\"\n"),
                  std::string::npos)
            << run.out;
        EXPECT_EQ(run.out.find("please select from the menu or toolbar"), std::string::npos) << run.out;
    }
}

#if GORVANE_WITH_QT
const std::string kSample = std::string(GORVANE_SAMPLES) + "/sample-family.ged";

TEST(CliRefusals, AnAncestryChartOfGenerationsOutsideThreeToSevenIsAUsageError) {
    const TempFolder folder;
    for (const char* generations : {"2", "8", "0", "x", "6.5", "77"}) {
        const ProgramRun run = runProgram("QT_QPA_PLATFORM=offscreen " + quoted(kCli) + " print ancestry " +
                                          quoted(kSample) + " 1 --pdf " + quoted(folder.file("a.pdf")) +
                                          " --generations " + generations + " 2>&1");
        EXPECT_EQ(run.status, 2) << generations;
        EXPECT_NE(run.out.find("--generations takes a number from 3 to 7"), std::string::npos) << run.out;
        EXPECT_FALSE(std::filesystem::exists(folder.file("a.pdf"))) << generations;
    }
    for (const char* generations : {"3", "7"}) {
        const ProgramRun run = runProgram("QT_QPA_PLATFORM=offscreen " + quoted(kCli) + " print ancestry " +
                                          quoted(kSample) + " 1 --pdf " + quoted(folder.file("a.pdf")) +
                                          " --generations " + generations + " 2>/dev/null");
        EXPECT_EQ(run.status, 0) << generations;
    }
}

// Without XDG_RUNTIME_DIR (a root shell, a service) a print command keeps
// standard error for its own messages: Qt does not complain there.
TEST(CliRefusals, APrintCommandWithoutARuntimeFolderKeepsStandardErrorClean) {
    const TempFolder folder;
    std::filesystem::create_directory(folder.file("tmp"));
    for (const std::string command : {" print index " + quoted(kSample), " print ancestry " + quoted(kSample) + " 1"}) {
        const ProgramRun run = runProgram("env -u XDG_RUNTIME_DIR TMPDIR=" + quoted(folder.file("tmp")) +
                                          " QT_QPA_PLATFORM=offscreen " + quoted(kCli) + command + " --pdf " +
                                          quoted(folder.file("out.pdf")) + " 2>&1 >/dev/null");
        EXPECT_EQ(run.status, 0) << command;
        EXPECT_EQ(run.out.find("QStandardPaths"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("XDG_RUNTIME_DIR"), std::string::npos) << run.out;
    }
}
#endif

}  // namespace
}  // namespace gorvane::test
