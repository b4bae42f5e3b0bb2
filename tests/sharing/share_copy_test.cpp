// The copy safe to share: who may be living, and that nothing of them is
// left in the exported file while the dead keep everything.
#include <gtest/gtest.h>

#include "files/commands/export_command.h"
#include "files/commands/open_command.h"
#include "files/gedcom/sharing/living_people.h"
#include "files/gedcom/sharing/share_copy.h"
#include "files/gedcom/tree/gedcom_tree.h"
#include "support/fake_fonts.h"
#include "support/file_bytes.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"
#include "support/test_paths.h"

namespace gorvane {
namespace {

// A fixed year goes into ShareOptions::currentYear, so the living rule gives the same answers
// whenever the tests run. In the MayBeLiving cases a birth in 1990 counts as possibly living, and
// a birth ABT 1900 does not.
constexpr int kThisYear = 2026;

// What the fixture holds of its living people (Walter, his wife Joan and
// their son Kevin): names, dates, places, the address, the occupation, the
// note and the source only Walter cites.
const std::vector<std::string> kLivingNames = {"Walter", "Joan", "Pell", "Kevin"};
// found and missing match plain substrings with case, so a date written in two letter cases has to
// be listed in both forms to be caught.
const std::vector<std::string> kLivingDetails = {"1925",      "1950",     "Leeds",          "Lark Lane", "Shipwright",
                                                 "Skipton",   "Otley",    "navy",           "Leeds register",
                                                 "14 Jun",    "14 JUN"};
// What the dead keep.
const std::vector<std::string> kDeadDetails = {
    "George /Harrow/", "1850", "Bristol", "1920", "Bath", "George kept an inn.", "Mary /Tench/", "Wells",
    "1875",            "Albert /Harrow/", "1948", "Edith /Harrow/", "Frome", "Florence /Quill/", "1905",
    "Clifton",         "Ruth /Harrow/", "1952", "2001", "Harrogate", "Parish of St Mary"};

// Returns the words that occur anywhere in text, in the order given. Comparing the result with an
// empty vector makes a failure print exactly which words got through.
std::vector<std::string> found(const std::string& text, const std::vector<std::string>& words) {
    std::vector<std::string> present;
    for (const std::string& word : words) {
        if (text.find(word) != std::string::npos) present.push_back(word);
    }
    return present;
}

// The mirror of found: the words that do not occur. An empty result means every listed word
// survived the export.
std::vector<std::string> missing(const std::string& text, const std::vector<std::string>& words) {
    std::vector<std::string> absent;
    for (const std::string& word : words) {
        if (text.find(word) == std::string::npos) absent.push_back(word);
    }
    return absent;
}

// Each test loads the fixture file fresh in SetUp and exports into its own temporary folder, so no
// test sees another's output or changes.
class ShareCopy : public ::testing::Test {
protected:
    test::TempFolder folder;
    Database db;
    Params params;
    EntryOptions entry;
    test::FakeFonts fonts;
    test::ScriptedPrompter prompter;

    void SetUp() override {
        const OpenOutcome opened =
            loadGedcomFile(test::dataPath("sharing/living_and_dead.ged"), {db, params, entry, fonts, prompter}, LoadMode::Open);
        ASSERT_TRUE(opened.loaded) << opened.promptLine;
        // Marks the loaded database as changed, so the in-memory test can check that the export
        // leaves this flag set.
        db.datachanged = true;
    }

    // Builds share options around the fixed year and queues the target path as the prompter's next
    // save answer. It then runs the export. Each call queues exactly one answer, so it is good for
    // one export.
    ExportResult exportCopy(LivingPeople living, bool noNotes = false) {
        ShareOptions share;
        share.living = living;
        share.leaveOutNotes = noNotes;
        share.currentYear = kThisYear;
        prompter.saveAnswers.push_back(folder.file("shared.ged"));
        SaveContext context{db, params, prompter, DateOrder::DayFirst, "01-Jan-26"};
        ExportRequest request;
        request.share = share;
        return runExport(context, request);
    }
};

TEST_F(ShareCopy, LeavingOutTheLivingLeavesNothingOfThemAnywhere) {
    const ExportResult result = exportCopy(LivingPeople::Exclude);
    ASSERT_TRUE(result.saved) << result.error;
    const std::string text = test::readAll(folder.file("shared.ged"));
    EXPECT_EQ(found(text, kLivingNames), std::vector<std::string>{});
    EXPECT_EQ(found(text, kLivingDetails), std::vector<std::string>{});
    EXPECT_EQ(missing(text, kDeadDetails), std::vector<std::string>{});
    // These are words from the one record marked private, which privateRecords counts below. They
    // must be gone even though nothing living is involved.
    EXPECT_EQ(found(text, {"Oswin", "1800", "1870"}), std::vector<std::string>{}) << "a private record";
    // Walter, Joan and Kevin, the three possibly living people named in the comment above
    // kLivingNames.
    EXPECT_EQ(result.counts.peopleLeftOut, 3);
    EXPECT_EQ(result.counts.privateRecords, 1);
    EXPECT_EQ(result.summary,
              "3 people who may be living were left out. 1 record marked private was left out.");
    // Ruth (dead) is still her parents' child, though both parents are left out.
    const GedcomTree tree = parseGedcomTree(text);
    // Walks the level-1 lines of every record and requires each pointer value to match some
    // record's xref. Leaving people out must therefore also drop every link to them; deeper levels
    // are not checked.
    for (const GedcomNode& record : tree.records) {
        for (const GedcomNode& line : record.children) {
            if (line.isPointer()) {
                const bool target = std::any_of(tree.records.begin(), tree.records.end(),
                                                 [&](const GedcomNode& r) { return r.xref == line.value; });
                EXPECT_TRUE(target) << record.xref << " " << line.tag << " " << line.value << " points nowhere";
            }
        }
    }
}

TEST_F(ShareCopy, TheExportLeavesTheFileInMemoryAsItWas) {
    // Setting a file name first shows that the export writes its copy without renaming the open
    // file, clearing datachanged or writing anything called shared.gvp beside the copy.
    db.currentfile = "family.ged";
    ASSERT_TRUE(exportCopy(LivingPeople::Exclude).saved);
    EXPECT_EQ(db.currentfile, "family.ged");
    EXPECT_TRUE(db.datachanged);
    EXPECT_FALSE(std::filesystem::exists(folder.file("shared.gvp")));
}

TEST_F(ShareCopy, KeepingTheLivingByNameKeepsNothingElseOfThem) {
    const ExportResult result = exportCopy(LivingPeople::NamesOnly);
    ASSERT_TRUE(result.saved) << result.error;
    const std::string text = test::readAll(folder.file("shared.ged"));
    // With NamesOnly the full NAME lines stay and every detail in kLivingDetails must still be
    // absent. These people are counted in peopleCut, not peopleLeftOut.
    EXPECT_EQ(missing(text, {"Walter /Harrow/", "Joan /Pell/", "Kevin /Harrow/"}), std::vector<std::string>{});
    EXPECT_EQ(found(text, kLivingDetails), std::vector<std::string>{});
    EXPECT_EQ(missing(text, kDeadDetails), std::vector<std::string>{});
    EXPECT_EQ(result.counts.peopleCut, 3);
    EXPECT_EQ(result.summary,
              "3 people who may be living were kept with the name only. 1 record marked private was left out.");
}

TEST_F(ShareCopy, NotesCanBeLeftOutAsAWhole) {
    // Full keeps the living whole, so only the leaveOutNotes flag can remove notes. The missing
    // check confirms that Walter's other details are still there.
    ASSERT_TRUE(exportCopy(LivingPeople::Full, true).saved);
    const std::string text = test::readAll(folder.file("shared.ged"));
    // Searching for the tag NOTE catches note lines inside records and note records alike.
    EXPECT_EQ(found(text, {"NOTE", "inn", "navy"}), std::vector<std::string>{});
    EXPECT_EQ(missing(text, {"Walter /Harrow/", "1925", "Leeds", "Skipton"}), std::vector<std::string>{});
}

// Each case pairs a small GEDCOM text with the exact set of xrefs expected to be possibly living
// in the fixed year. The cases pin these rules: a death or burial, even without a date, rules a
// person out. A CHAN date is not an event. A recent marriage marks both partners. The mark passes
// down to children and grandchildren, but not up to parents. A child is not marked if its own old
// birth or its death says otherwise.
TEST(MayBeLiving, FollowsTheRuleOfDeathsDatesAndRelatives) {
    struct Case {
        const char* name;
        const char* gedcom;
        std::set<std::string> living;
    };
    const std::vector<Case> cases = {
        {"a recent birth", "0 @I1@ INDI\n1 BIRT\n2 DATE 1990\n", {"@I1@"}},
        {"a recent birth and a death", "0 @I1@ INDI\n1 BIRT\n2 DATE 1990\n1 DEAT Y\n", {}},
        {"a burial without a date", "0 @I1@ INDI\n1 BIRT\n2 DATE 1990\n1 BURI\n", {}},
        {"an old birth", "0 @I1@ INDI\n1 BIRT\n2 DATE ABT 1900\n", {}},
        {"no dates at all", "0 @I1@ INDI\n1 NAME A /B/\n", {}},
        {"a range ending lately", "0 @I1@ INDI\n1 BIRT\n2 DATE BET 1890 AND 1930\n", {"@I1@"}},
        {"a two-digit year", "0 @I1@ INDI\n1 BAPM\n2 DATE 3/4/85\n", {"@I1@"}},
        {"a change date is no event", "0 @I1@ INDI\n1 CHAN\n2 DATE 1 JAN 2020\n", {}},
        {"a recent residence", "0 @I1@ INDI\n1 RESI\n2 DATE 2010\n", {"@I1@"}},
        {"a recent marriage, both partners",
         "0 @I1@ INDI\n0 @I2@ INDI\n0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 MARR\n2 DATE 1960\n",
         {"@I1@", "@I2@"}},
        {"children and grandchildren of the living, not parents",
         "0 @I1@ INDI\n1 BIRT\n2 DATE 1940\n1 FAMS @F1@\n0 @I2@ INDI\n0 @I3@ INDI\n0 @I4@ INDI\n"
         "0 @F0@ FAM\n1 HUSB @I4@\n1 CHIL @I1@\n"
         "0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I2@\n0 @F2@ FAM\n1 HUSB @I2@\n1 CHIL @I3@\n",
         {"@I1@", "@I2@", "@I3@"}},
        {"a child with an old birth is not",
         "0 @I1@ INDI\n1 BIRT\n2 DATE 1930\n0 @I2@ INDI\n1 BIRT\n2 DATE 1890\n0 @F1@ FAM\n1 WIFE @I1@\n1 CHIL @I2@\n",
         {"@I1@"}},
        {"a dead child is not",
         "0 @I1@ INDI\n1 BIRT\n2 DATE 1930\n0 @I2@ INDI\n1 DEAT Y\n0 @F1@ FAM\n1 WIFE @I1@\n1 CHIL @I2@\n",
         {"@I1@"}},
    };
    for (const Case& c : cases) {
        // The case name is printed on failure, so a broken rule can be seen in the output.
        EXPECT_EQ(mayBeLiving(parseGedcomTree(c.gedcom), kThisYear), c.living) << c.name;
    }
}

// Everything under the EVEN line carrying RESN PRIVACY goes with it, including the PLAC beside the
// RESN, while the record's other events stay. The output uses CRLF line ends although the input
// uses LF.
TEST(ShareCopyText, AStructureMarkedPrivateGoesWithWhatIsUnderIt) {
    const std::string gedcom =
        "0 HEAD\n0 @I1@ INDI\n1 NAME A /B/\n1 BIRT\n2 DATE 1800\n1 EVEN Secret\n2 RESN PRIVACY\n2 PLAC Hidden\n"
        "1 DEAT\n2 DATE 1870\n0 TRLR\n";
    ShareOptions options;
    options.currentYear = kThisYear;
    const SharedCopy copy = makeShareCopy(gedcom, options);
    EXPECT_EQ(copy.text, "0 HEAD\r\n0 @I1@ INDI\r\n1 NAME A /B/\r\n1 BIRT\r\n2 DATE 1800\r\n1 DEAT\r\n2 DATE 1870\r\n"
                         "0 TRLR\r\n");
}

// Anna, born 2000, is left out. The first note names her only once its CONC part is joined: "Anna
// L" + "ark" gives "Anna Lark". So the whole note goes, continuation and all. The note record goes
// too, although it writes her name in capitals with slashes.
TEST(ShareCopyText, ALineNamingSomeoneLeftOutGoesEvenAcrossContinuations) {
    const std::string gedcom =
        "0 HEAD\n0 @I1@ INDI\n1 NAME Anna /Lark/\n1 BIRT\n2 DATE 2000\n"
        "0 @I2@ INDI\n1 NAME Old /Lark/\n1 DEAT Y\n1 NOTE Her granddaughter Anna L\n2 CONC ark wrote this\n"
        "1 NOTE Kept\n0 @N1@ NOTE Sent by ANNA /LARK/\n0 TRLR\n";
    ShareOptions options;
    options.currentYear = kThisYear;
    const SharedCopy copy = makeShareCopy(gedcom, options);
    EXPECT_EQ(copy.text, "0 HEAD\r\n0 @I2@ INDI\r\n1 NAME Old /Lark/\r\n1 DEAT Y\r\n1 NOTE Kept\r\n0 TRLR\r\n");
}

}  // namespace
}  // namespace gorvane
