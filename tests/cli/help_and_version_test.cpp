/*
 * Checks the command-line program's --help and --version, and its exit status for an unknown
 * command or no command at all. When built with Qt, it also checks that the window program answers
 * --help and --version with no display. It checks too that a print command given to gorvane-cli is
 * carried out and writes a PDF. Every check runs the built program through runProgram and compares
 * its output and status.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cli/run_program.h"
#include "gorvane_version.h"
#include "support/test_paths.h"

namespace gorvane::test {
namespace {

const std::string kCli = GORVANE_CLI_PATH;

TEST(CliOptions, HelpListsEveryCommandAndExitsZero) {
    const ProgramRun run = runProgram(quoted(kCli) + " --help");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("Usage: gorvane-cli COMMAND", 0), 0u) << run.out;
    // Each entry is the start of a command's synopsis line, matched anywhere in the output.
    for (const char* command : {"stats FILE", "save IN OUT", "tree FILE ID", "print tree FILE ID"}) {
        EXPECT_NE(run.out.find(command), std::string::npos) << command;
    }
    EXPECT_NE(run.out.find("--version"), std::string::npos);
}

TEST(CliOptions, VersionIsOneLineInTheGnuForm) {
    const ProgramRun run = runProgram(quoted(kCli) + " --version");
    EXPECT_EQ(run.status, 0);
    // GORVANE_VERSION must be a string literal here, since it is joined to the text around it at
    // compile time.
    EXPECT_EQ(run.out, "gorvane-cli (Gorvane) " GORVANE_VERSION "\n");
}

TEST(CliOptions, AnUnknownCommandIsAUsageError) {
    EXPECT_EQ(runProgram(quoted(kCli) + " frobnicate 2>/dev/null").status, 2);
    EXPECT_EQ(runProgram(quoted(kCli) + " 2>/dev/null").status, 2);
}

#if GORVANE_WITH_QT
TEST(CliOptions, TheWindowProgramAnswersHelpAndVersionWithoutADisplay) {
    const std::string app = GORVANE_APP_PATH;
    // DISPLAY and WAYLAND_DISPLAY are removed while xcb is required, so this passes only if --help
    // is answered before any connection to a display.
    const ProgramRun help = runProgram("env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb " + quoted(app) + " --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: gorvane [OPTION]... [FILE]", 0), 0u) << help.out;
    const ProgramRun version = runProgram(quoted(app) + " --version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "gorvane (Gorvane) " GORVANE_VERSION "\n");
}

TEST(CliPrint, APrintCommandRunsInThePrintProgramAndWritesThePdf) {
    const std::filesystem::path pdf = std::filesystem::temp_directory_path() / "gorvane-cli-forward-test.pdf";
    // A PDF left from an earlier run is removed so that the size check below can only see this
    // run's file.
    std::filesystem::remove(pdf);
    const std::string sample = std::string(GORVANE_SAMPLES) + "/sample-family.ged";
    // The offscreen platform lets the print run without a display; 1 is the person's ID.
    const ProgramRun run = runProgram("QT_QPA_PLATFORM=offscreen " + quoted(kCli) + " print tree " + quoted(sample) +
                                      " 1 --pdf " + quoted(pdf.string()) + " --title Test 2>/dev/null");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("wrote "), std::string::npos) << run.out;
    // More than 1000 bytes is taken as a sign that a real chart was written, not an empty file.
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
    std::filesystem::remove(pdf);
}
#endif

}  // namespace
}  // namespace gorvane::test
