// Files that are not GEDCOM at all (a PDF, a picture, random bytes, prose)
// are refused before the parse with the reason, through "Load cancelled ... "
// by Open, Append and the import, and nothing in memory changes; every real
// GEDCOM file of the collection passes the check.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "files/commands/import_command.h"
#include "files/commands/open_command.h"
#include "files/gedcom/database_dump.h"
#include "files/gedcom/gedcom_structure.h"
#include "files/options/options_file.h"
#include "reader_support.h"
#include "realworld_expectations.h"
#include "support/fake_fonts.h"
#include "support/realworld_files.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"
#include "support/temp_folder.h"

using namespace gorvane;
using gorvane::test::gedcom;

namespace {

// The start of a PNG picture, NUL bytes and all.
constexpr char kPng[] = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10";

// The reason expected for most inputs that are not GEDCOM; it begins with the name handed to
// notGedcomReason, which every case gives as "x.ged".
const std::string kNoHead = "x.ged is not a GEDCOM file: it does not begin with \"0 HEAD\"";

std::string randomBytes(std::size_t count) {
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 generator(2026);
    std::string bytes;
    // Only the low byte of each generator output is kept.
    for (std::size_t i = 0; i < count; ++i) bytes += static_cast<char>(generator() & 0xFF);
    return bytes;
}

// Widens ASCII text to UTF-16 little-endian by following each byte with a NUL; with `mark` it is
// led by the byte order mark FF FE.
std::string utf16le(std::string_view ascii, bool mark) {
    std::string bytes = mark ? "\xFF\xFE" : "";
    for (char c : ascii) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

struct StructureCase {
    const char* name;
    std::string bytes;
    std::string reason;  // "" for a GEDCOM file
};

class GedcomStructure : public ::testing::TestWithParam<StructureCase> {};

// An empty expected reason means the bytes must be accepted as GEDCOM.
TEST_P(GedcomStructure, RefusesWhatIsNotGedcomAndSaysWhy) {
    EXPECT_EQ(notGedcomReason(GetParam().bytes, "x.ged"), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Reader, GedcomStructure,
    ::testing::Values(
        StructureCase{"Pdf", "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<< /Type /Catalog >>\nendobj\n", kNoHead},
        StructureCase{"Png", std::string(kPng, sizeof kPng - 1), kNoHead},
        StructureCase{"RandomBytes", randomBytes(200000), kNoHead},
        StructureCase{"Empty", "", "x.ged is not a GEDCOM file: it is empty"},
        StructureCase{"OnlyBlankLines", "\r\n  \r\n\t\r\n", kNoHead},
        StructureCase{"Prose", "Dear cousin,\nhere is the family.\n", kNoHead},
        StructureCase{"RecordsWithoutAHeader", gedcom({"0 @I1@ INDI", "1 NAME Ann /Lee/"}), kNoHead},
        StructureCase{"HeaderFollowedByProse", gedcom({"0 HEAD", "1 CHAR ANSI", "Dear cousin,", "0 TRLR"}),
                      "x.ged is not a GEDCOM file: line 3 is not of the form \"level [xref] tag [value]\""},
        StructureCase{"ProseAfterBlankLinesCountsTheirLines", "0 HEAD\n\n\n1 SOUR X\n%%EOF\n",
                      "x.ged is not a GEDCOM file: line 5 is not of the form \"level [xref] tag [value]\""},
        StructureCase{"TheProgramsOwnHeader",
                      gedcom({"0 HEAD", "1 SOUR GOR", "2 VERS 4.10", "1 CHAR IBMPC", "1 SUBM @SUBM@", "1 GEDC",
                              "2 VERS 5", "0 @SUBM@ SUBM", "1 NAME ", "0 @I1@ INDI", "0 TRLR"}),
                      ""},
        StructureCase{"ByteOrderMarkBlankLinesAndTrailingSpaces", "\xEF\xBB\xBF\r\n\r\n0 HEAD \r\n1 CHAR UTF-8\r\n", ""},
        StructureCase{"LowerCaseHeadAndCarriageReturnsOnly", "0 head\r1 char ANSI\r0 TRLR\r", ""},
        StructureCase{"Utf16WithMark", utf16le("0 HEAD\r\n1 CHAR UNICODE\r\n0 TRLR\r\n", true), ""},
        StructureCase{"Utf16WithoutMark", utf16le("0 HEAD\r\n1 CHAR UNICODE\r\n0 TRLR\r\n", false), ""},
        StructureCase{"OnlyTheHeaderIsChecked", gedcom({"0 HEAD", "0 @N1@ NOTE", "<p>a note's HTML</p>"}), ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Leading spaces, two-digit levels, pointers with spaces or mixed case, underscore tags and values
// with extra spaces are all accepted.
TEST(GedcomLineForm, LevelPointerTagAndValue) {
    for (const char* line : {"0 HEAD", "1 CHAR UTF-8", "0 @I1@ INDI", "2 _MYTAG", "10 CONC text", "  1 NAME Ann /Lee/",
                             "0 @NoTe ref@ NOTE", "1 NOTE  two spaces kept"}) {
        EXPECT_TRUE(hasGedcomLineForm(line)) << line;
    }
    // Refused here: a missing level or tag, a three-digit level, an empty pointer, a pointer with
    // no tag, no space after the pointer or the level, and a hyphen in the tag.
    for (const char* line : {"HEAD", "0", "0 ", "123 TAG", "x HEAD", "0 @@ INDI", "0 @I1@", "0 @I1@INDI", "1 NA-ME x",
                             "%PDF-1.4", "0HEAD"}) {
        EXPECT_FALSE(hasGedcomLineForm(line)) << line;
    }
}

// Every file from other programs has the structure, except the one that
// has no header at all.
TEST(GedcomStructureOfRealFiles, EveryFileOfTheCollectionPassesButTheOneWithoutAHeader) {
    const std::vector<std::string> files = test::realworldFiles();
    // Without this guard an empty list would let the loop pass without checking anything.
    ASSERT_FALSE(files.empty()) << "the real-world collection is missing";
    for (const std::string& name : files) {
        std::string bytes;
        ASSERT_TRUE(readWholeFile(test::realworldPath(name), bytes)) << name;
        // The reason names the bare file name, so the expected reasons in notGedcomFiles do not
        // depend on where the collection lies; files absent from that map must give an empty
        // reason.
        const std::string reason = notGedcomReason(bytes, fileNameOnly(name));
        const auto refused = test::notGedcomFiles().find(name);
        EXPECT_EQ(reason, refused == test::notGedcomFiles().end() ? std::string() : refused->second) << name;
    }
}

// Memory as a user might have it before opening a file: one person, a current file "earlier.ged"
// and unsaved changes. A refused load must leave all of it as it was.
struct Session {
    Database db;
    Params params;
    EntryOptions entry;
    test::FakeFonts fonts;
    test::ScriptedPrompter prompter;

    Session() {
        setProgramDefaults(params, fonts, entry);
        db.createEmpty(0, 0);
        db.person(1).setForenames("Earlier");
        db.person(1).sex = "F";
        // Set by hand because createEmpty(0, 0) leaves the count at its own value, not at the one
        // person added.
        db.maxindividual = 1;
        db.currentfile = "earlier.ged";
        db.datachanged = true;
    }
    OpenContext context() {
        OpenContext c{db, params, entry, fonts, prompter};
        // Import offers are switched on, so the test can show that a refused file is still offered
        // none.
        c.offerImport = true;
        return c;
    }
};

// The reason wraps the file's own name in the same "Load cancelled ... please select" frame that
// other load failures use.
const std::string kPdfRefusal = "Load cancelled ... cli-index.pdf is not a GEDCOM file: it does not begin with "
                                "\"0 HEAD\" ... please select from the menu or toolbar";

class NotGedcomFile : public ::testing::TestWithParam<LoadMode> {};

TEST_P(NotGedcomFile, IsRefusedByOpenAndAppendAndNothingChanges) {
    test::TempFolder folder;
    const std::string path = folder.write("cli-index.pdf", "%PDF-1.4\n1 0 obj\n<< >>\nendobj\n%%EOF\n");
    Session s;
    // Tables and parameters are dumped before the load so that any change at all shows as a
    // differing dump.
    const std::string before = dumpAll(s.db, s.params);

    const OpenOutcome outcome = loadGedcomFile(path, s.context(), GetParam());

    EXPECT_FALSE(outcome.loaded);
    EXPECT_FALSE(outcome.importChosen);
    EXPECT_EQ(outcome.promptLine, kPdfRefusal);
    EXPECT_EQ(s.prompter.lastPrompt(), kPdfRefusal);
    // Said once, in a box, and no import is offered for it.
    ASSERT_EQ(s.prompter.messages.size(), 1u);
    EXPECT_EQ(s.prompter.messages[0].text, kPdfRefusal);
    EXPECT_EQ(s.prompter.messages[0].caption, "File not loaded");
    EXPECT_EQ(dumpAll(s.db, s.params), before);
    EXPECT_EQ(s.db.currentfile, "earlier.ged");
    EXPECT_TRUE(s.db.datachanged);
    // Any busy indicator started during the load was ended again.
    EXPECT_EQ(s.prompter.busyDepth, 0);
}

INSTANTIATE_TEST_SUITE_P(Reader, NotGedcomFile, ::testing::Values(LoadMode::Open, LoadMode::Append));

TEST(NotGedcomFile, IsRefusedByTheImportAndNothingChanges) {
    test::TempFolder folder;
    const std::string path = folder.write("cli-index.pdf", "%PDF-1.4\n1 0 obj\n<< >>\nendobj\n%%EOF\n");
    Session s;
    const std::string before = dumpAll(s.db, s.params);
    // The import goes through the same check and must also leave memory untouched.
    const ImportOutcome outcome = importGedcomFile(path, s.context(), LoadMode::Open);
    EXPECT_FALSE(outcome.imported);
    EXPECT_EQ(outcome.promptLine, kPdfRefusal);
    EXPECT_EQ(dumpAll(s.db, s.params), before);
    EXPECT_EQ(s.prompter.busyDepth, 0);
}

}  // namespace
