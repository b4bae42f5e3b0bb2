/*
 * Checks that splitLines and LineSplitter break text on any of the four line ends CRLF, LF, CR and
 * LFCR. A CR and LF pair in either order counts as one end, while a lone CR or LF is an end of its
 * own. Blank lines are kept, and text with no final end still yields its last line. A
 * byte-at-a-time splitter is compared with the real one over many line lengths.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/gedcom/line_splitter.h"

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

// "a\n\r\n\rb" pairs each LF with the CR after it, giving "a", "", "b". A lone "\r\n" gives one
// empty line, and empty text gives none.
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

// The same rules, one byte at a time.
std::vector<std::string> splitSlowly(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t end = i;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
        lines.push_back(text.substr(i, end - i));
        i = end;
        if (i < text.size()) {
            // The ending byte is taken, and the next is swallowed too only when it is the other of
            // CR and LF. So "\r\r" is two ends with an empty line between them.
            const char first = text[i++];
            if (i < text.size() && ((first == '\r' && text[i] == '\n') || (first == '\n' && text[i] == '\r'))) ++i;
        }
    }
    return lines;
}

TEST(LineSplitter, LineEndsAtEveryOffsetAndAmongHighBytes) {
    const std::string ends[] = {"\n", "\r", "\r\n", "\n\r"};
    for (std::size_t length = 0; length < 20; ++length) {
        for (const std::string& end : ends) {
            std::string text;
            for (std::size_t k = 0; k < 5; ++k) {
                // Every third byte is 0x8D, which has its high bit set, so a high byte must never
                // be taken for a line end. Each of the five lines is one byte longer than the one
                // before.
                for (std::size_t c = 0; c < length + k; ++c) text += static_cast<char>(c % 3 == 0 ? '\x8D' : 'a' + c % 26);
                text += end;
            }
            // "\n\r" and then "\r\n" are two ends, so this tail splits as "tail", "", "x".
            text += "tail\x0A\x0D\x0D\x0Ax";
            const std::vector<std::string_view> found = splitLines(text);
            EXPECT_EQ(std::vector<std::string>(found.begin(), found.end()), splitSlowly(text)) << length;
        }
    }
}

TEST(LineSplitter, PositionFollowsTheLines) {
    LineSplitter splitter("ab\r\ncd\n");
    std::string_view line;
    ASSERT_TRUE(splitter.next(line));
    // The position is the byte offset just after the line end: "ab\r\n" is 4 bytes, and after
    // "cd\n" it is 7, the end of the text.
    EXPECT_EQ(splitter.position(), 4u);
    ASSERT_TRUE(splitter.next(line));
    EXPECT_EQ(line, "cd");
    EXPECT_EQ(splitter.position(), 7u);
    EXPECT_FALSE(splitter.next(line));
}

}  // namespace
