// gorvane-cli relate --all: the same lines as the window's list, one per
// line, nearest first, and the exit status of relate.
#include <gtest/gtest.h>

#include "cli/run_program.h"
#include "support/test_paths.h"

namespace gorvane::test {
namespace {

const std::string kCli = GORVANE_CLI_PATH;

// The path is quoted once here, so every command line built from it stays one shell word.
std::string smallFamily() { return quoted(dataPath("gui_mainwindow/small-family.ged")); }

TEST(CliRelateAll, PrintsEveryLinkOneALine) {
    // IDs 6 and 3 are the niece and the uncle; the whole explanation comes back as one line.
    const ProgramRun uncle = runProgram(quoted(kCli) + " relate --all " + smallFamily() + " 6 3");
    EXPECT_EQ(uncle.status, 0);
    EXPECT_EQ(uncle.out,
              "Common ancestors John Smith and Mary Jones are parents of Peter Smith and grandparents of Lucy Brown; "
              "Peter Smith and Lucy Brown are thus uncle and niece.\n");

    const ProgramRun married = runProgram(quoted(kCli) + " relate --all " + smallFamily() + " 4 5");
    EXPECT_EQ(married.status, 0);
    EXPECT_EQ(married.out, "Anne Smith and George Brown are married/partners.\n");

    // Giving the same ID twice is not an error: the message is printed and the status is still 0.
    const ProgramRun same = runProgram(quoted(kCli) + " relate --all " + smallFamily() + " 4 4");
    EXPECT_EQ(same.status, 0);
    EXPECT_EQ(same.out, "The same person has been selected twice!  The search is cancelled\n");
}

TEST(CliRelateAll, ExitsAsRelateDoes) {
    // A good pair, an unknown ID, a missing ID and a non-number. For each, --all must exit with
    // the same status as plain relate.
    for (const std::string& args : {std::string(" 6 3"), std::string(" 6 99"), std::string(" 6"), std::string(" 6 x")}) {
        const std::string tail = smallFamily() + args + " 2>/dev/null";
        EXPECT_EQ(runProgram(quoted(kCli) + " relate --all " + tail).status,
                  runProgram(quoted(kCli) + " relate " + tail).status)
            << args;
    }
    // A file that cannot be read exits with 1, while an unknown ID, as below, is a usage error
    // with 2.
    EXPECT_EQ(runProgram(quoted(kCli) + " relate --all /no/such/file.ged 1 2 2>/dev/null").status, 1);
    EXPECT_EQ(runProgram(quoted(kCli) + " relate --all " + smallFamily() + " 6 99 2>/dev/null").status, 2);
}

}  // namespace
}  // namespace gorvane::test
