/*
 * Tests the writing side. optionsPathFor swaps a data file's last three characters for gvp.
 * optionsText renders the marker, the slots and the tag lists with CR LF line ends, and
 * writeOptions puts that text on disk. optionsText stores fresh counts in slots 71 and 72 from the
 * tags of persons up to maxindividual, and given a Renumbering it writes each tagged person's new
 * number. writeOptions replaces an existing file; on failure it returns an error text, keeps the
 * old file and leaves only the files that were already there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/file_bytes.h"
#include "options/options_fixture.h"
#include "support/test_paths.h"

namespace gorvane::test {
namespace {

namespace fs = std::filesystem;

// A fresh folder for one test's files.
fs::path scratchFolder(const std::string& name) {
    // remove_all runs first, so files from an earlier run cannot be mistaken for a leftover
    // temporary.
    const fs::path folder = fs::temp_directory_path() / ("gorvane-options-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

TEST(OptionsPath, ReplacesTheLastThreeCharacters) {
    EXPECT_EQ(optionsPathFor("/home/ann/family.ged"), "/home/ann/family.gvp");
    EXPECT_EQ(optionsPathFor("C:\\Trees\\FAMILY.PAF"), "C:\\Trees\\FAMILY.gvp");
    EXPECT_EQ(optionsPathFor("old.bkg"), "old.gvp");
    // Only the last three characters are replaced, with no search for a dot, so a two-character
    // name becomes just gvp.
    EXPECT_EQ(optionsPathFor("ab"), "gvp");
}

TEST(WriteOptions, DefaultsWithTagsMatchTheReferenceFile) {
    // Highlight 3 and 9, hide the descendants of 9.
    OptionsState state;
    state.database.person(3).tagflags = kTagHighlight;
    state.database.person(9).tagflags = kTagHighlight | kTagHideDescendants;

    const std::string text = optionsText(state.database, state.params);

    // The comparison is byte for byte, so number formatting and line ends must match the reference
    // exactly.
    EXPECT_EQ(text, readAll(dataPath("options/defaults_tagged.gvp")));
    const std::vector<std::string> lines = splitCrLf(text);
    // 104 lines: the marker, slots 1 to 100 at their own indices, then two highlight IDs and one
    // hidden ID. splitCrLf yields no empty last line because the text ends in CR LF.
    ASSERT_EQ(lines.size(), 104u);
    EXPECT_EQ(lines[0], "Gorvaneparameterfile");
    EXPECT_EQ(lines[71], "2");
    EXPECT_EQ(lines[72], "1");
    EXPECT_EQ(lines[101], "3");
    EXPECT_EQ(lines[102], "9");
    EXPECT_EQ(lines[103], "9");
    // optionsText also stores the counts it wrote back into slots 71 and 72.
    EXPECT_EQ(state.params.num(71), 2);
    EXPECT_EQ(state.params.num(72), 1);
}

TEST(WriteOptions, EveryLineEndsInCrLf) {
    OptionsState state;
    const std::string text = optionsText(state.database, state.params);
    ASSERT_TRUE(text.ends_with("\r\n"));
    // Each LF must follow a CR and each CR must precede an LF, so no bare line end is written
    // anywhere.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            EXPECT_EQ(text[i - 1], '\r') << "at byte " << i;
        }
        if (text[i] == '\r') {
            EXPECT_EQ(text[i + 1], '\n') << "at byte " << i;
        }
    }
}

TEST(WriteOptions, CountsOnlyIdsUpToMaxIndividual) {
    OptionsState state(5);
    state.database.person(5).tagflags = kTagHighlight;
    state.database.person(6).tagflags = kTagHighlight;  // beyond maxindividual
    state.params[71].set(7);                            // stale count from an earlier read
    const std::vector<std::string> lines = splitCrLf(optionsText(state.database, state.params));
    // Only person 5 is counted and no hidden list follows, so the file ends after a single ID,
    // with 102 lines in all.
    EXPECT_EQ(lines[71], "1");
    ASSERT_EQ(lines.size(), 102u);
    EXPECT_EQ(lines[101], "5");
}

TEST(WriteOptions, CompactedSaveWritesTheNewIds) {
    OptionsState state(9);
    state.database.person(5).tagflags = kTagHighlight;
    state.database.person(7).tagflags = kTagHideDescendants;  // deleted: takes no new number
    state.database.person(9).tagflags = kTagHideDescendants;
    // Person 7 gets no new number here, so it is written as 0 while still listed.
    Renumbering renumber(10, 0);
    renumber[1] = 1;
    renumber[2] = 2;
    renumber[5] = 3;
    renumber[9] = 4;

    const std::vector<std::string> lines = splitCrLf(optionsText(state.database, state.params, &renumber));

    ASSERT_EQ(lines.size(), 104u);
    // In the highlight list 5 becomes 3; in the hidden list 7 becomes 0 and 9 becomes 4, so the
    // counts stay at 1 and 2.
    EXPECT_EQ(lines[101], "3");
    EXPECT_EQ(lines[102], "0");
    EXPECT_EQ(lines[103], "4");
}

TEST(WriteOptions, ShortRenumberingWritesZero) {
    OptionsState state(9);
    state.database.person(9).tagflags = kTagHighlight;
    // A renumbering of size 5 has no entry for ID 9, so 9 is written as 0 rather than the fill
    // value 1.
    const Renumbering renumber(5, 1);
    const std::vector<std::string> lines = splitCrLf(optionsText(state.database, state.params, &renumber));
    EXPECT_EQ(lines[101], "0");
}

TEST(WriteOptions, TextSlotsWithLineBreaksStayOnOneLine) {
    OptionsState state;
    // A CR LF pair becomes two spaces and a lone LF one space, so each break character turns into
    // a space and the slot keeps to one line.
    state.params[27].set("and\r\nalso");
    state.params[52].set("1 High St\nLeeds");
    const std::vector<std::string> lines = splitCrLf(optionsText(state.database, state.params));
    // 101 lines, because no tags are set and nothing follows slot 100.
    ASSERT_EQ(lines.size(), 101u);
    EXPECT_EQ(lines[27], "and  also");
    EXPECT_EQ(lines[52], "1 High St Leeds");
}

TEST(WriteOptions, NumbersAndTextsAsTheyAre) {
    OptionsState state;
    // Numbers go through formatNumber and texts are written as stored, so 1e-9 must come out
    // without an exponent.
    state.params[1].set(0.25);
    state.params[2].set(-1);
    state.params[82].set(1.4);
    state.params[3].set(" .5");  // a slot read from a file keeps its text
    // 1 + 50 is slot 51, the first repeat slot.
    state.params[1 + 50].set("SMITH");
    state.params[4].set(1e-9);
    const std::vector<std::string> lines = splitCrLf(optionsText(state.database, state.params));
    EXPECT_EQ(lines[1], "0.25");
    EXPECT_EQ(lines[2], "-1");
    EXPECT_EQ(lines[82], "1.4");
    EXPECT_EQ(lines[3], " .5");
    EXPECT_EQ(lines[51], "SMITH");
    EXPECT_EQ(lines[4].find('e'), std::string::npos) << lines[4];
}

TEST(WriteOptions, WritesTheFileAndReplacesAnOldOne) {
    const fs::path folder = scratchFolder("write");
    const std::string path = (folder / "family.gvp").string();
    // A file already at the path must be overwritten, not appended to or kept.
    std::ofstream(path) << "old contents";
    OptionsState state;
    state.database.person(2).tagflags = kTagHighlight;

    const OptionsWriteResult result = writeOptions(path, state.database, state.params);

    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(readAll(path), optionsText(state.database, state.params));
    // Only family.gvp may remain in the folder, so any temporary used during the write is gone.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "no temporary left";
}

TEST(WriteOptions, FailureIsReportedAndLeavesTheOldFile) {
    const fs::path folder = scratchFolder("readonly");
    const std::string path = (folder / "family.gvp").string();
    std::ofstream(path) << "old contents";
    // Read and execute only: the folder can be listed, but nothing can be created in it.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    // If a probe file can still be created, the write cannot be made to fail, so rights are
    // restored and the test is skipped.
    if (std::ofstream(folder / "probe")) {
        fs::permissions(folder, fs::perms::owner_all);
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    }
    OptionsState state;

    const OptionsWriteResult result = writeOptions(path, state.database, state.params);

    // Rights are restored before the checks, so a later scratchFolder can remove the folder.
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(readAll(path), "old contents");
}

TEST(WriteOptions, FailureToPutTheFileInPlaceLeavesNoTemporary) {
    // A folder of that name cannot be replaced by the file.
    const fs::path folder = scratchFolder("blocked");
    // The directory is not empty, so it cannot be replaced by the written file.
    fs::create_directories(folder / "family.gvp" / "inside");
    OptionsState state;

    const OptionsWriteResult result = writeOptions((folder / "family.gvp").string(), state.database, state.params);

    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
    EXPECT_TRUE(fs::is_directory(folder / "family.gvp" / "inside"));
    // The directory is the only entry left: the failed write removed whatever it created.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "no temporary left";
}

TEST(WriteOptions, FailureInAMissingFolder) {
    OptionsState state;
    // The folder "no" is never created, so there is nowhere to write.
    const OptionsWriteResult result =
        writeOptions((scratchFolder("missing") / "no" / "such.gvp").string(), state.database, state.params);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
}

TEST(WriteOptions, WhatIsWrittenReadsBack) {
    OptionsState saved;
    saved.params[1].set(1.25);
    saved.params[41].set(1);
    saved.params[51].set("SMITH");
    saved.params[56].set("St Mary's");
    saved.params[13].set(1);
    saved.database.person(3).tagflags = kTagHighlight;
    saved.database.person(9).tagflags = kTagHighlight | kTagHideDescendants;
    // Slots 13 and 41 differ from their defaults, and slot 51 carries the surname repeat value
    // checked after the read.
    const std::string text = optionsText(saved.database, saved.params);

    OptionsState loaded;
    const OptionsResult result = loaded.read(text);

    ASSERT_TRUE(result.applied());
    // text(n) compares each slot's line text; the read keeps lines as text while the saved slots
    // were set as numbers.
    for (int n = 1; n <= 100; ++n) EXPECT_EQ(loaded.params.text(n), saved.params.text(n)) << "slot " << n;
    for (int id = 1; id <= 10; ++id) {
        EXPECT_EQ(loaded.database.person(id).tagflags, saved.database.person(id).tagflags) << "ID " << id;
    }
    EXPECT_FLOAT_EQ(loaded.params.leftmargin, 1.25f);
    EXPECT_EQ(loaded.entry.layout, kForeignNameBase);
    EXPECT_EQ(loaded.entry.repeatValues[kRepeatSurname], "SMITH");
    // and writing it again gives the same file
    EXPECT_EQ(optionsText(loaded.database, loaded.params), text);
}

}  // namespace
}  // namespace gorvane::test
