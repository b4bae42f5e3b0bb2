// Long notes cut into a "1 NOTE" line and "2 CONT" lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/text.h"
#include "files/gedcom/gedcom_writer_text.h"

namespace gorvane {
namespace {

std::string rep(const std::string& piece, int times) {
    std::string out;
    for (int k = 0; k < times; ++k) out += piece;
    return out;
}

std::vector<std::string> pieces(const std::string& text) { return noteLines(text); }

TEST(NoteLines, CutBelowSeventyCharacters) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> lines;
    };
    const std::string a69 = rep("a", 69);
    const Case cases[] = {
        {"69 characters: one line", a69, {a69}},
        {"70 characters: cut at the last space", rep("a", 60) + " " + rep("b", 9),
         {rep("a", 60), " " + rep("b", 9)}},
        {"a space as character 70", a69 + " bbb", {a69, " bbb"}},
        {"a space as character 71 is too late", rep("a", 60) + " " + rep("c", 9) + " dd",
         {rep("a", 60), " " + rep("c", 9) + " dd"}},
        {"no space at all: hard cuts at 69, continued after a space", rep("x", 150),
         {rep("x", 69), " " + rep("x", 68), " " + rep("x", 13)}},
        {"a long word after a cut", "see " + rep("h", 100), {"see", " " + rep("h", 68), " " + rep("h", 32)}},
        {"characters, not bytes", rep("é", 75), {rep("é", 69), " " + rep("é", 6)}},
        {"a short note keeps its spaces", "a  b   c", {"a  b   c"}},
        {"a long note has single spaces", rep("a", 40) + "    " + rep("b", 40),
         {rep("a", 40), " " + rep("b", 40)}},
    };
    for (const Case& c : cases) EXPECT_EQ(pieces(c.text), c.lines) << c.what;
}

TEST(NoteLines, EveryLineFitsAndTheReaderGetsTheWordsBack) {
    std::string text;
    for (int k = 0; text.size() < 2000; ++k) text += (k % 7 == 0 ? "Lincolnshire" : "word") + std::to_string(k) + " ";
    const std::string note(trim(text));
    const std::vector<std::string> lines = noteLines(note);
    ASSERT_GT(lines.size(), 20u);
    std::string joined;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        EXPECT_LE(charCount(lines[k]), kNoteLineChars) << "line " << k;
        if (k > 0) {
            EXPECT_EQ(lines[k].front(), ' ') << "line " << k;
            joined += ' ';
        }
        joined += trim(lines[k]);
    }
    EXPECT_EQ(joined, note);
}

TEST(NoteLines, WhatTheReaderJoinsIsCutTheSameWayAgain) {
    const std::string texts[] = {
        rep("x", 300),
        "Won the election.  Was reelected in 1864 over George B. McClellan by votes of  2,206,938 to 1,803,787.",
        "see http://www.example.com/" + rep("path/", 30) + " for more    and    " + rep("word ", 40) + "end",
        rep("é", 68) + " " + rep("ü", 140),
    };
    for (const std::string& text : texts) {
        const std::vector<std::string> first = noteLines(text);
        std::string joined;
        for (const std::string& line : first) {
            if (!joined.empty()) joined += ' ';
            joined += trim(line);
        }
        EXPECT_EQ(noteLines(joined), first) << text;
    }
}

TEST(UpperName, CapitalsForAccentedLettersAndNothingElseChanged) {
    EXPECT_EQ(upperName("smith-jones o'neill"), "SMITH-JONES O'NEILL");
    EXPECT_EQ(upperName("müller ñúñez ÿ"), "MÜLLER ÑÚÑEZ Ÿ");
    EXPECT_EQ(upperName("łódź čapek ıi"), "ŁÓDŹ ČAPEK II");
    EXPECT_EQ(upperName("σοφία иванов"), "ΣΟΦΊΑ ИВАНОВ");
    EXPECT_EQ(upperName("straße 元朝 ÷"), "STRAßE 元朝 ÷");
    EXPECT_EQ(upperName(std::string("bad \xC3 byte")), std::string("BAD \xC3 BYTE"));
}

}  // namespace
}  // namespace gorvane
