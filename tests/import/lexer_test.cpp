// The import's lexer: levels, IDs, tags and values however the lines are
// written, continuation lines joined as GEDCOM defines them.
#include <gtest/gtest.h>

#include <string>

#include "files/gedcom/import/gedcom_lexer.h"
#include "import_support.h"

using namespace gorvane;
using namespace gorvane::import;

namespace {

TEST(ImportLexer, SplitsLevelIdTagAndValue) {
    const std::string text = test::lines({"0 HEAD", "  1 CHAR UTF-8", "0 @I1@ INDI", "\t1 NAME John /Smith/",
                                          "0 @NoTe ref@ NOTE shared text", "1 _UID 12 34"});
    const LexedGedcom lexed = lexGedcom(text);
    ASSERT_EQ(lexed.lines.size(), 6u);
    EXPECT_EQ(lexed.lines[1].level, 1);
    EXPECT_EQ(lexed.lines[1].tag(), "CHAR");
    EXPECT_EQ(lexed.lines[1].value, "UTF-8");
    ASSERT_EQ(lexed.records.size(), 3u);
    EXPECT_EQ(lexed.records[1].line, 2);
    EXPECT_EQ(lexed.records[1].xref, "@I1@");
    EXPECT_EQ(lexed.records[1].tag, "INDI");
    EXPECT_EQ(lexed.lines[3].value, "John /Smith/");
    EXPECT_EQ(lexed.records[2].xref, "@NoTe ref@");
    EXPECT_EQ(lexed.lines[4].value, "shared text");
    EXPECT_EQ(lexed.lines[5].value, "12 34");
    EXPECT_EQ(lexed.lines[0].end, 2);  // HEAD holds CHAR
    EXPECT_EQ(lexed.lines[2].end, 4);
}

// A line ending used to join the test lines.
struct LineEndCase {
    const char* name;
    const char* end;
};

class ImportLineEnds : public ::testing::TestWithParam<LineEndCase> {};

// TRLR is not among the lexed lines, so four input lines give three. Every ending, including the
// LF CR pair, must give the same split with no malformed lines.
TEST_P(ImportLineEnds, EveryLineEndSplitsTheSame) {
    const std::string text = test::lines({"0 HEAD", "0 @I1@ INDI", "1 NAME Ann /Lee/", "0 TRLR"}, GetParam().end);
    const LexedGedcom lexed = lexGedcom(text);
    ASSERT_EQ(lexed.lines.size(), 3u);
    EXPECT_EQ(lexed.lines[2].value, "Ann /Lee/");
    EXPECT_EQ(lexed.malformedLines, 0);
}

INSTANTIATE_TEST_SUITE_P(Import, ImportLineEnds,
                         ::testing::Values(LineEndCase{"CrLf", "\r\n"}, LineEndCase{"Lf", "\n"},
                                           LineEndCase{"Cr", "\r"}, LineEndCase{"LfCr", "\n\r"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct JoinCase {
    const char* name;
    std::string text;
    const char* value;  // of the line after HEAD
};

class ImportContinuations : public ::testing::TestWithParam<JoinCase> {};

// Only lines[1] is checked, because continuation lines are folded into its value rather than kept
// as lines of their own.
TEST_P(ImportContinuations, JoinAsGedcomSays) {
    const LexedGedcom lexed = lexGedcom(GetParam().text);
    ASSERT_GE(lexed.lines.size(), 2u);
    EXPECT_EQ(lexed.lines[1].value, GetParam().value);
}

// CONC adds no space but keeps spaces on either side. CONT adds a newline, and an empty CONT gives
// an empty line, so "one", "two", "", "x" becomes "one\ntwo\nx". A doubled at sign becomes a
// single one.
INSTANTIATE_TEST_SUITE_P(
    Import, ImportContinuations,
    ::testing::Values(
        JoinCase{"ConcInsideAWord", test::lines({"0 HEAD", "1 NOTE http://example.org/jfkp52", "2 CONC bw.jpg"}),
                 "http://example.org/jfkp52bw.jpg"},
        JoinCase{"ConcKeepsTrailingSpace", test::lines({"0 HEAD", "1 NOTE one ", "2 CONC two"}), "one two"},
        JoinCase{"ConcKeepsLeadingSpace", test::lines({"0 HEAD", "1 NOTE one", "2 CONC  two"}), "one two"},
        JoinCase{"ContStartsANewLine", test::lines({"0 HEAD", "1 NOTE one", "2 CONT two", "2 CONT", "2 CONC x"}),
                 "one\ntwo\nx"},
        JoinCase{"ContOnARecordLine", test::lines({"0 HEAD", "0 @N1@ NOTE first", "1 CONT second"}),
                 "first\nsecond"},
        JoinCase{"DoubledAtSign", test::lines({"0 HEAD", "1 NOTE mail me@@example.org", "2 CONC  @@home"}),
                 "mail me@example.org @home"}),
    [](const auto& info) { return std::string(info.param.name); });

// A 100000-character value shows that line length has no fixed limit; the CONC is still joined to
// it.
TEST(ImportLexer, LinesOfAnyLength) {
    const std::string longValue(100000, 'x');
    const std::string text = test::lines({"0 HEAD", "1 NOTE " + longValue, "2 CONC y"});
    const LexedGedcom lexed = lexGedcom(text);  // its lines point into `text`
    ASSERT_EQ(lexed.lines.size(), 2u);
    EXPECT_EQ(lexed.lines[1].value, longValue + "y");
}

// Two of the three odd lines between HEAD and INDI count as malformed, and none becomes a lexed
// line. Nothing after TRLR is read, so I2 is not a record and only HEAD and INDI remain as lines.
TEST(ImportLexer, CountsWhatItCannotReadAndStopsAtTrailer) {
    const std::string text =
        test::lines({"0 HEAD", "no level here", "", "2 CONC stray", "0 @I1@ INDI", "0 TRLR", "0 @I2@ INDI"});
    const LexedGedcom lexed = lexGedcom(text);  // its lines point into `text`
    EXPECT_EQ(lexed.malformedLines, 2);
    ASSERT_EQ(lexed.lines.size(), 2u);
    EXPECT_EQ(lexed.records.back().xref, "@I1@");
}

// A pointer is a whole value that starts and ends with @ and has something between. A calendar
// escape followed by text, a pointer after text and a bare "@@" are not pointers.
TEST(ImportLexer, PointersAndEscapes) {
    EXPECT_TRUE(isPointer("@S1@"));
    EXPECT_TRUE(isPointer("@NoTe ref@"));
    EXPECT_FALSE(isPointer("@#DJULIAN@ 1 JAN 1700"));
    EXPECT_FALSE(isPointer("text @S1@"));
    EXPECT_FALSE(isPointer("@@"));
}

}  // namespace
