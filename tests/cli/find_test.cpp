// gorvane-cli find: the people the find box shows, as alphabetic lines.
#include <gtest/gtest.h>

#include <algorithm>

#include "cli/run_program.h"
#include "support/test_paths.h"

namespace gorvane::test {
namespace {

// The path is used as it stands, unquoted, in each command line of this file.
const std::string kCli = GORVANE_CLI_PATH;

// Runs find on the sample family with `args` as given. Standard error joins standard output, so a
// refusal message also lands in the returned text; the exit status is dropped.
std::string find(const std::string& args) {
    return runProgram(kCli + " find " + quoted(samplePath("sample-family.ged")) + " " + args + " 2>&1").out;
}

TEST(CliFind, PrintsTheMatchesAsAlphabeticLines) {
    // The single quotes make the two words one query for the shell. The output must begin with the
    // match and hold exactly one line.
    const ProgramRun run = runProgram(kCli + " find " + quoted(samplePath("sample-family.ged")) + " 'ashdown harold'");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("ASHDOWN Harold", 0), 0u) << run.out;
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
    // Quoted so the shell does not read # as the start of a comment.
    EXPECT_NE(find("'#21'").find("ASHDOWN Harold"), std::string::npos);
}

TEST(CliFind, BySoundAndTheWrongCommandLines) {
    EXPECT_NE(find("Ashdun --soundex").find("ASHDOWN"), std::string::npos);
    EXPECT_NE(find("Aschdown --dm").find("ASHDOWN"), std::string::npos);
    // A query nothing matches exits with 1, and no query exits with 2.
    EXPECT_EQ(runProgram(kCli + " find " + quoted(samplePath("sample-family.ged")) + " zzzzq").status, 1);
    EXPECT_EQ(runProgram(kCli + " find " + quoted(samplePath("sample-family.ged")) + " 2>/dev/null").status, 2);
    // --soundex and --dm together are refused as a usage error.
    EXPECT_EQ(runProgram(kCli + " find x y --soundex --dm 2>/dev/null").status, 2);
}

}  // namespace
}  // namespace gorvane::test
