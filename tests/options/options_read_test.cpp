/*
 * Tests reading an options file into an OptionsState: a marker line, 100 slot lines, then the IDs
 * to highlight and the IDs whose descendants are hidden, with their counts taken from slots 71 and
 * 72. Files are built with optionsFile, which starts from the program defaults and replaces chosen
 * slots. They are fed through OptionsState::read or through readOptions with a path. An accepted
 * read clears earlier tags and sets the listed ones. A refused file leaves slots, tags and
 * prompter as they were and returns the plain prompt.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "options/options_fixture.h"
#include "support/test_paths.h"

namespace gorvane::test {
namespace {

// The options in force before a read, to see that a refused file leaves them.
void expectUntouched(const OptionsState& state) {
    // Slots 1, 27 and 11 hold program defaults, and person 4 carries the highlight set by
    // stateWithOptionsInForce. Every refused case that has slot lines puts 3 in slot 1, so a
    // partial apply would show there.
    EXPECT_EQ(state.params.text(1), "0.5");
    EXPECT_EQ(state.params.text(27), "m");
    EXPECT_EQ(state.params.text(11), "10");
    EXPECT_EQ(state.database.person(4).tagflags, kTagHighlight);
}

OptionsState stateWithOptionsInForce() {
    OptionsState state;
    state.database.person(4).tagflags = kTagHighlight;
    return state;
}

TEST(ReadOptions, ReadsTheTagListsAfterTheSlots) {
    OptionsState state;
    state.database.person(4).tagflags = kTagHighlight;  // from before: cleared by the read
    state.database.person(5).tagflags = kTagHideDescendants;

    // Slot 71 covers the first two IDs and slot 72 the one after, so 9, listed in both, gets both
    // flags: person 3 ends at 2 and person 9 at 3.
    const OptionsResult result = state.read(optionsFile({{71, "2"}, {72, "1"}}, {"3", "9", "9"}));

    EXPECT_EQ(result.outcome, OptionsOutcome::Applied);
    EXPECT_EQ(result.prompt,
              "Data and option parameters now loaded ... Click on an individual or ... select from the menu or toolbar");
    EXPECT_EQ(state.database.person(3).tagflags, 2);
    EXPECT_EQ(state.database.person(9).tagflags, 3);
    // Persons 4 and 5 are in neither list, so the read cleared the tags they had before.
    EXPECT_EQ(state.database.person(4).tagflags, 0);
    EXPECT_EQ(state.database.person(5).tagflags, 0);
    // An accepted file shows no message, only the longer prompt line.
    EXPECT_TRUE(state.prompter.messages.empty());
}

TEST(ReadOptions, ReadsTheReferenceFile) {
    OptionsState state;
    // This is the reference file that WriteOptions compares its output against, so reading and
    // writing agree on the same bytes.
    const OptionsResult result = readOptions(dataPath("options/defaults_tagged.gvp"), state.context());
    ASSERT_TRUE(result.applied());
    EXPECT_EQ(state.database.person(3).tagflags, kTagHighlight);
    EXPECT_EQ(state.database.person(9).tagflags, kTagHighlight | kTagHideDescendants);
}

TEST(ReadOptions, SlotsHoldTheTextOfTheirLines) {
    OptionsState state;
    // Slots keep their line text. Slot 1 keeps its leading space while leftmargin gets the number
    // it reads as, and slot 9, which the program never sets, still takes its line.
    state.read(optionsFile({{1, " .5"}, {27, "wed"}, {9, "anything"}}));
    EXPECT_FALSE(state.params[27].isNumber);
    EXPECT_EQ(state.params.text(27), "wed");
    EXPECT_EQ(state.params.text(9), "anything");
    EXPECT_EQ(state.params.text(1), " .5");
    EXPECT_FLOAT_EQ(state.params.leftmargin, 0.5f);
}

TEST(ReadOptions, IdsMayHaveSpacesAround) {
    OptionsState state;
    // Spaces on either side of a count or an ID are ignored.
    ASSERT_TRUE(state.read(optionsFile({{71, " 2 "}, {72, "1"}}, {" 3", "7 ", "  10  "})).applied());
    EXPECT_EQ(state.database.person(3).tagflags, kTagHighlight);
    EXPECT_EQ(state.database.person(7).tagflags, kTagHighlight);
    EXPECT_EQ(state.database.person(10).tagflags, kTagHideDescendants);
}

TEST(ReadOptions, IdZeroTagsOnlyTheUnusedSlot) {
    // A compacted save writes 0 for a tagged person that took no new number.
    OptionsState state;
    // ID 0 is a readable line and the read succeeds, yet none of persons 1 to 10 is tagged.
    ASSERT_TRUE(state.read(optionsFile({{71, "1"}}, {"0"})).applied());
    for (int id = 1; id <= 10; ++id) EXPECT_EQ(state.database.person(id).tagflags, 0) << "ID " << id;
}

TEST(ReadOptions, AnIdListedTwiceIsTaggedOnce) {
    OptionsState state;
    // 3 appears twice in the highlight list yet ends with only the highlight flag, and 9 appears
    // twice in the hidden list and ends with only the hide flag.
    ASSERT_TRUE(state.read(optionsFile({{71, "2"}, {72, "2"}}, {"3", "3", "9", "9"})).applied());
    EXPECT_EQ(state.database.person(3).tagflags, kTagHighlight);
    EXPECT_EQ(state.database.person(9).tagflags, kTagHideDescendants);
}

TEST(ReadOptions, AcceptsEveryLineEnding) {
    // LF CR is one line end, as in GEDCOM files: no slot lands one line off.
    for (const std::string lineEnd : {"\n", "\r", "\n\r"}) {
        OptionsState state;
        ASSERT_TRUE(state.read(optionsFile({{71, "1"}, {27, "+"}}, {"6"}, lineEnd)).applied());
        EXPECT_EQ(state.params.text(27), "+");
        EXPECT_EQ(state.database.person(6).tagflags, kTagHighlight);
    }
}

TEST(ReadOptions, TheMarkerMayBeAnywhereInTheFirstLine) {
    OptionsState state;
    std::string text = optionsFile({{27, "+"}});
    text.insert(0, "\xEF\xBB\xBF");  // a byte-order mark an editor left
    // The marker is still found with those bytes ahead of it, and the slots that follow line up.
    ASSERT_TRUE(state.read(text).applied());
    EXPECT_EQ(state.params.text(27), "+");
}

TEST(ReadOptions, ConvertsAnOlderWindowsFileToUtf8) {
    OptionsState state;
    // Slot 54 feeds the birth-place repeat value, so the converted text must reach the individual
    // form as well as the slot.
    ASSERT_TRUE(state.read(optionsFile({{54, "Z\xFCrich"}, {27, "\x80"}})).applied());
    EXPECT_EQ(state.params.text(54), "Z\xC3\xBCrich");
    EXPECT_EQ(state.params.text(27), "\xE2\x82\xAC");
    EXPECT_EQ(state.entry.repeatValues[kRepeatBirthPlace], "Z\xC3\xBCrich");
}

// One refused input: a name for failure messages, the whole file text, and the outcome it should
// give.
struct RefusedFile {
    const char* name;
    std::string text;
    OptionsOutcome outcome;
};

// Files that are not read: the options and tags in force stay, nothing is
// applied, nothing is shown, and the prompt line is the plain one.
TEST(ReadOptions, RefusedFilesChangeNothing) {
    // Only the first 60 slot lines follow the marker, so the file ends well before slot 100.
    std::vector<std::string> fewLines = defaultSlotLines({{1, "3"}});
    fewLines.resize(60);
    std::string truncated = "Gorvaneparameterfile\r\n";
    for (const std::string& line : fewLines) truncated += line + "\r\n";

    // NotFound covers files with no marker in the first line. ReadFailed covers files that have
    // the marker but whose slot lines or tag lists break off or hold an unusable ID or count.
    // substr(22) drops the marker and its CR LF.
    const RefusedFile cases[] = {
        {"empty file", "", OptionsOutcome::NotFound},
        {"no marker", "Someotherfile\r\n" + optionsFile({{1, "3"}}).substr(22), OptionsOutcome::NotFound},
        {"marker in the second line", "\r\n" + optionsFile({{1, "3"}}), OptionsOutcome::NotFound},
        {"too few slot lines", truncated, OptionsOutcome::ReadFailed},
        {"too few tag lines", optionsFile({{1, "3"}, {71, "2"}}, {"3"}), OptionsOutcome::ReadFailed},
        {"hidden list too short", optionsFile({{1, "3"}, {71, "1"}, {72, "2"}}, {"3", "4"}),
         OptionsOutcome::ReadFailed},
        {"unreadable ID", optionsFile({{1, "3"}, {71, "1"}}, {"three"}), OptionsOutcome::ReadFailed},
        {"empty ID line", optionsFile({{1, "3"}, {71, "1"}}, {""}), OptionsOutcome::ReadFailed},
        {"ID beyond the table", optionsFile({{1, "3"}, {71, "1"}}, {"801"}), OptionsOutcome::ReadFailed},
        {"negative ID", optionsFile({{1, "3"}, {71, "1"}}, {"-2"}), OptionsOutcome::ReadFailed},
        {"huge ID", optionsFile({{1, "3"}, {71, "1"}}, {"99999999999999"}), OptionsOutcome::ReadFailed},
        {"huge count", optionsFile({{1, "3"}, {71, "1e300"}}, {"3"}), OptionsOutcome::ReadFailed},
    };
    for (const RefusedFile& c : cases) {
        // Each case gets a fresh state with person 4 highlighted, so one case cannot leak into the
        // next.
        OptionsState state = stateWithOptionsInForce();
        const OptionsResult result = state.read(c.text);
        EXPECT_EQ(result.outcome, c.outcome) << c.name;
        // Refused files get the shorter prompt, without the options part.
        EXPECT_EQ(result.prompt, "Data now loaded ... Click on an individual or ... select from the menu or toolbar")
            << c.name;
        EXPECT_TRUE(state.prompter.messages.empty()) << c.name;
        expectUntouched(state);
    }
}

TEST(ReadOptions, NoFileMeansNoOptions) {
    OptionsState state = stateWithOptionsInForce();
    // A missing path gives NotFound, like a file without the marker, and applied() is false.
    const OptionsResult result = readOptions(dataPath("options/no-such-file.gvp"), state.context());
    EXPECT_EQ(result.outcome, OptionsOutcome::NotFound);
    EXPECT_FALSE(result.applied());
    expectUntouched(state);
}

TEST(ReadOptions, ACountBelowOneReadsNoIds) {
    OptionsState state;
    // Counts of -3 and 0.5 read no IDs, so the junk line after the slots is never parsed and the
    // file still applies.
    ASSERT_TRUE(state.read(optionsFile({{71, "-3"}, {72, "0.5"}}, {"junk"})).applied());
    for (int id = 1; id <= 10; ++id) EXPECT_EQ(state.database.person(id).tagflags, 0);
}

}  // namespace
}  // namespace gorvane::test
