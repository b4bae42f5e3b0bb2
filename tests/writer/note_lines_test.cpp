// Long notes cut into a "1 NOTE" line and "2 CONT" and "2 CONC" lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/text.h"
#include "files/gedcom/gedcom_writer_text.h"

namespace gorvane {
namespace {

// Repeats the piece the given number of times; zero or fewer gives an empty string.
std::string rep(const std::string& piece, int times) {
    std::string out;
    for (int k = 0; k < times; ++k) out += piece;
    return out;
}

// The note as the reader puts it back together: a "2 CONT" line joined
// with one space, a "2 CONC" line joined as it is.
std::string joinedBack(const std::vector<NoteLine>& lines) {
    std::string joined;
    for (const NoteLine& line : lines) {
        if (!joined.empty() && !line.concatenated) joined += ' ';
        // Each line is trimmed before joining, so the leading space a CONT line carries is
        // replaced by the single joining space.
        joined += trim(line.text);
    }
    return joined;
}

// A CONT line is joined with a space and a CONC line is joined directly, as the concatenated flag
// says.
NoteLine cont(std::string text) { return NoteLine{std::move(text), false}; }
NoteLine conc(std::string text) { return NoteLine{std::move(text), true}; }

TEST(NoteLines, CutBelowSeventyCharacters) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<NoteLine> lines;
    };
    const std::string a69 = rep("a", 69);
    // A line holds at most 69 characters. A cut falls at the last space among the first 70, and
    // that space starts the next line. With no space, the cut is hard after 69 characters. É
    // counts as one character, not two bytes, so 75 of them make 69 plus 6.
    const Case cases[] = {
        {"69 characters: one line", a69, {cont(a69)}},
        {"70 characters: cut at the last space", rep("a", 60) + " " + rep("b", 9),
         {cont(rep("a", 60)), cont(" " + rep("b", 9))}},
        {"a space as character 70", a69 + " bbb", {cont(a69), cont(" bbb")}},
        {"a space as character 71 is too late", rep("a", 60) + " " + rep("c", 9) + " dd",
         {cont(rep("a", 60)), cont(" " + rep("c", 9) + " dd")}},
        {"no space at all: hard cuts after 69, the rest concatenated", rep("x", 150),
         {cont(rep("x", 69)), conc(rep("x", 69)), conc(rep("x", 12))}},
        {"a long word after a cut", "see " + rep("h", 100),
         {cont("see"), cont(" " + rep("h", 68)), conc(rep("h", 32))}},
        {"characters, not bytes", rep("é", 75), {cont(rep("é", 69)), conc(rep("é", 6))}},
        {"a short note keeps its spaces", "a  b   c", {cont("a  b   c")}},
        {"a long note has single spaces", rep("a", 40) + "    " + rep("b", 40),
         {cont(rep("a", 40)), cont(" " + rep("b", 40))}},
    };
    for (const Case& c : cases) EXPECT_EQ(noteLines(c.text), c.lines) << c.what;
}

TEST(NoteLines, AWebAddressComesBackWithoutASpaceInIt) {
    // The address is longer than a line and has no space, so it must be cut hard. CONC lines
    // neither start nor end with a space, so joining restores it exactly.
    const std::string address = "http://www.example.com/photos/" + rep("jfkp52bw", 8) + ".jpg";
    const std::string note = "Photo at " + address + " taken 1921";
    const std::vector<NoteLine> lines = noteLines(note);
    EXPECT_EQ(joinedBack(lines), note);
    for (const NoteLine& line : lines) {
        EXPECT_LE(charCount(line.text), kNoteLineChars);
        if (line.concatenated) {
            EXPECT_NE(line.text.front(), ' ');
            EXPECT_NE(line.text.back(), ' ');
        }
    }
}

TEST(NoteLines, EveryLineFitsAndTheReaderGetsTheWordsBack) {
    std::string text;
    // Builds about 2000 characters of short words, so every cut can fall at a space and no CONC
    // line is needed.
    for (int k = 0; text.size() < 2000; ++k) text += (k % 7 == 0 ? "Lincolnshire" : "word") + std::to_string(k) + " ";
    const std::string note(trim(text));
    const std::vector<NoteLine> lines = noteLines(note);
    ASSERT_GT(lines.size(), 20u);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        EXPECT_LE(charCount(lines[k].text), kNoteLineChars) << "line " << k;
        EXPECT_FALSE(lines[k].concatenated) << "line " << k;
        if (k > 0) {
            // Each continuation line carries the space it was cut at.
            EXPECT_EQ(lines[k].text.front(), ' ') << "line " << k;
        }
    }
    EXPECT_EQ(joinedBack(lines), note);
}

TEST(NoteLines, WhatTheReaderJoinsIsCutTheSameWayAgain) {
    const std::string texts[] = {
        rep("x", 300),
        "Won the election.  Was reelected in 1864 over George B. McClellan by votes of  2,206,938 to 1,803,787.",
        "see http://www.example.com/" + rep("path/", 30) + " for more    and    " + rep("word ", 40) + "end",
        rep("é", 68) + " " + rep("ü", 140),
    };
    for (const std::string& text : texts) {
        const std::vector<NoteLine> first = noteLines(text);
        // Cutting the joined-back text again must give the very same lines.
        EXPECT_EQ(noteLines(joinedBack(first)), first) << text;
    }
}

TEST(UpperName, CapitalsForAccentedLettersAndNothingElseChanged) {
    // Hyphens and apostrophes stay as they are.
    EXPECT_EQ(upperName("smith-jones o'neill"), "SMITH-JONES O'NEILL");
    EXPECT_EQ(upperName("müller ñúñez ÿ"), "MÜLLER ÑÚÑEZ Ÿ");
    // The dotless ı becomes a plain I.
    EXPECT_EQ(upperName("łódź čapek ıi"), "ŁÓDŹ ČAPEK II");
    EXPECT_EQ(upperName("σοφία иванов"), "ΣΟΦΊΑ ИВАНОВ");
    // ß, CJK characters and ÷ have no capital here and are left unchanged.
    EXPECT_EQ(upperName("straße 元朝 ÷"), "STRAßE 元朝 ÷");
    // A lone invalid byte passes through while the ASCII letters around it are still capitalised.
    EXPECT_EQ(upperName(std::string("bad \xC3 byte")), std::string("BAD \xC3 BYTE"));
}

}  // namespace
}  // namespace gorvane
