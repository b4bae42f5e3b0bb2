// gorvane-cli relate over every ordered pair of the sample family prints
// what it printed before the relationship finder returned its answer as a
// value: data/cli/relate-sample-family.txt holds, for each pair, a line
// "== A B", the program's output and its exit status "rc=N".
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <utility>

#include "cli/run_program.h"
#include "support/test_paths.h"

namespace gorvane::test {
namespace {

const std::string kCli = GORVANE_CLI_PATH;
constexpr int kLastId = 45;  // the sample's highest ID (44 is an empty slot)

// Each pair's block of the recorded output, without its "== A B" line.
std::map<std::pair<int, int>, std::string> recordedBlocks() {
    std::ifstream in(dataPath("cli/relate-sample-family.txt"), std::ios::binary);
    std::map<std::pair<int, int>, std::string> blocks;
    std::string line;
    std::pair<int, int> pair{0, 0};
    while (std::getline(in, line)) {
        if (line.starts_with("== ")) {
            std::istringstream ids(line.substr(3));
            ids >> pair.first >> pair.second;
            blocks[pair];
        } else {
            blocks[pair] += line + '\n';
        }
    }
    return blocks;
}

TEST(CliRelate, EveryPairOfTheSampleFamilyPrintsWhatItPrintedBefore) {
    const auto recorded = recordedBlocks();
    ASSERT_EQ(recorded.size(), static_cast<std::size_t>(kLastId * kLastId));
    const std::string sample = quoted(samplePath("sample-family.ged"));
    int differing = 0;
    for (int a = 1; a <= kLastId; ++a) {
        for (int b = 1; b <= kLastId; ++b) {
            const ProgramRun run =
                runProgram(quoted(kCli) + " relate " + sample + " " + std::to_string(a) + " " + std::to_string(b) +
                           " 2>/dev/null");
            const std::string block = run.out + "rc=" + std::to_string(run.status) + '\n';
            const std::string& before = recorded.at({a, b});
            if (block == before) continue;
            ++differing;
            if (differing <= 5) ADD_FAILURE() << "relate " << a << " " << b << "\nnow:\n" << block << "before:\n" << before;
        }
    }
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace gorvane::test
