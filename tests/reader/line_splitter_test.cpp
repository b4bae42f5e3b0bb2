#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/line_splitter.h"

using namespace gorvane;

namespace {

struct SplitCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

class LineEnds : public ::testing::TestWithParam<SplitCase> {};

TEST_P(LineEnds, SplitIntoTheSameLines) {
    const std::vector<std::string_view> found = splitLines(GetParam().text);
    EXPECT_EQ(std::vector<std::string>(found.begin(), found.end()), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Reader, LineEnds,
    ::testing::Values(SplitCase{"CrLf", "0 HEAD\r\n1 CHAR ANSI\r\n0 TRLR\r\n", {"0 HEAD", "1 CHAR ANSI", "0 TRLR"}},
                      SplitCase{"Lf", "0 HEAD\n1 CHAR ANSI\n0 TRLR\n", {"0 HEAD", "1 CHAR ANSI", "0 TRLR"}},
                      SplitCase{"Cr", "0 HEAD\r1 CHAR ANSI\r0 TRLR\r", {"0 HEAD", "1 CHAR ANSI", "0 TRLR"}},
                      SplitCase{"LfCr", "0 HEAD\n\r1 CHAR ANSI\n\r0 TRLR\n\r", {"0 HEAD", "1 CHAR ANSI", "0 TRLR"}},
                      SplitCase{"NoFinalEnd", "0 HEAD\r\n0 TRLR", {"0 HEAD", "0 TRLR"}},
                      SplitCase{"BlankLinesKept", "a\r\n\r\nb\n\nc\r\rd", {"a", "", "b", "", "c", "", "d"}},
                      SplitCase{"BlankLinesLfCr", "a\n\r\n\rb", {"a", "", "b"}},
                      SplitCase{"BareLfInsideCrLf", "1 NOTE a\nb\r\n2 CONT c\r\n", {"1 NOTE a", "b", "2 CONT c"}},
                      SplitCase{"Empty", "", {}}, SplitCase{"OnlyAnEnd", "\r\n", {""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineSplitter, PositionFollowsTheLines) {
    LineSplitter splitter("ab\r\ncd\n");
    std::string_view line;
    ASSERT_TRUE(splitter.next(line));
    EXPECT_EQ(splitter.position(), 4u);
    ASSERT_TRUE(splitter.next(line));
    EXPECT_EQ(line, "cd");
    EXPECT_EQ(splitter.position(), 7u);
    EXPECT_FALSE(splitter.next(line));
}

}  // namespace
