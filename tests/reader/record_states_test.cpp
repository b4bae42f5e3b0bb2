// What each line belongs to: the header, person and family records, source
// records; the end of the file; source resolution.
#include <gtest/gtest.h>

#include "reader_support.h"

using namespace gorvane;
using gorvane::test::gedcom;
using gorvane::test::loadFresh;

namespace {

// The DATE under HEAD gives the file date. The NAME under HEAD's SOUR is not the originator, whose
// name, address and phone come from the SUBM record. The DATE inside the INDI leaves the file date
// alone.
TEST(RecordStates, HeaderAndSubmitterFillTheFileState) {
    const auto loaded = loadFresh(gedcom({
        "0 HEAD", "1 SOUR PAF", "2 NAME Ancestral File", "1 DATE 12 MAR 2001", "1 CHAR ANSI",
        "0 @SUBM1@ SUBM", "1 NAME Jane Doe", "1 ADDR 3 Low Rd", "2 PHON 555 1234",
        "0 @I1@ INDI", "1 NAME A /B/", "1 DATE not a header date",
    }));
    ASSERT_TRUE(loaded.outcome.loaded) << loaded.outcome.promptLine;
    EXPECT_EQ(loaded.db.filedate, "12 MAR 2001");
    // This is the submitter's name, not "Ancestral File" from the level-2 NAME under the header's
    // SOUR.
    EXPECT_EQ(loaded.db.originatorname, "Jane Doe");
    EXPECT_EQ(loaded.db.originatoraddress, "3 Low Rd");
    EXPECT_EQ(loaded.db.originatorphone, "555 1234");
}

// Records may come in any order: a family before the people or after a
// source is read like any other.
TEST(RecordStates, FamiliesBeforeAnyIndividualAreRead) {
    // HUSB @I1@ is read before person 1 appears. CHIL @I2@ names a person who never appears and is
    // still stored as 2.
    const auto loaded = loadFresh(gedcom({"0 HEAD", "0 @F1@ FAM", "1 HUSB @I1@", "1 CHIL @I2@", "0 @I1@ INDI",
                                          "1 SEX M", "0 @F2@ FAM", "1 HUSB @I1@"}));
    EXPECT_EQ(loaded.db.family(1).husband(), 1);
    EXPECT_EQ(loaded.db.family(1).child(1), 2);
    EXPECT_EQ(loaded.db.family(2).husband(), 1);
    EXPECT_EQ(loaded.db.maxfamily, 2);
}

// The SOUR record ends where the FAM record starts. The family and the INDI after it are read as
// usual.
TEST(RecordStates, FamiliesAfterASourceAreRead) {
    const auto loaded = loadFresh(gedcom({"0 @I1@ INDI", "0 @S1@ SOUR", "1 TITL Census", "0 @F1@ FAM",
                                          "1 HUSB @I1@", "0 @I2@ INDI", "0 @F2@ FAM", "1 WIFE @I2@"}));
    EXPECT_EQ(loaded.db.family(1).husband(), 1);
    EXPECT_EQ(loaded.db.family(2).wife(), 2);
}

TEST(RecordStates, OtherRecordsAfterIndividualsAreSkippedWhole) {
    // Shared notes, submitters and repositories placed after the people must
    // not add to or rename the person read before them.
    const auto loaded = loadFresh(gedcom({"0 @I1@ INDI", "1 NAME A /B/", "1 NOTE Own", "0 @N1@ NOTE Kept",
                                          "1 CONC apart", "0 @SUBM@ SUBM", "1 NAME Sub /Mitter/",
                                          "0 @R1@ REPO", "1 NAME RootsWeb", "0 @F1@ FAM", "1 HUSB @I1@"}));
    // This assert streams `error`, not the prompt line, when the load fails.
    ASSERT_TRUE(loaded.outcome.loaded) << loaded.outcome.error;
    EXPECT_EQ(loaded.db.person(1).hiddennote, "Own");
    EXPECT_EQ(loaded.db.person(1).surname, "B");
    EXPECT_EQ(loaded.db.family(1).husband(), 1);
}

// After TRLR, @I2@ is not read: `maxindividual` stays 1 and slot 2 is an empty person.
TEST(RecordStates, TrailerEndsTheFileAndItsAbsenceIsNoError) {
    const auto withTrailer = loadFresh(gedcom({"0 @I1@ INDI", "1 SEX M", "0 TRLR", "0 @I2@ INDI", "1 SEX F"}));
    EXPECT_EQ(withTrailer.db.maxindividual, 1);
    EXPECT_EQ(withTrailer.db.person(2).sex, "");

    // The last line has no line end and is still read. Without a trailer, @I2@ loads and
    // `maxindividual` reaches 2.
    const auto without = loadFresh("0 @I1@ INDI\n1 SEX M\n0 @I2@ INDI\n1 SEX F");
    ASSERT_TRUE(without.outcome.loaded);
    EXPECT_EQ(without.db.maxindividual, 2);
    EXPECT_EQ(without.db.person(2).sex, "F");
}

// The blank line is skipped, and the padded "  0 TRLR  " is still taken as the trailer, so the
// @I2@ after it is not read.
TEST(RecordStates, LinesAreTrimmedBeforeTheRulesApply) {
    const auto loaded = loadFresh("0 HEAD\n   0 @I1@ INDI  \n  1 NAME Ann /Lee/   \n\n   1 SEX F\n  0 TRLR  \n0 @I2@ INDI\n");
    EXPECT_EQ(loaded.db.person(1).surname, "Lee");
    EXPECT_EQ(loaded.db.person(1).sex, "F");
    EXPECT_EQ(loaded.db.maxindividual, 1);
}

// An empty input still loads. `maxindividual` is 1 though no person exists, `maxfamily` is 0, and
// the usual prompt is shown.
TEST(RecordStates, EmptyFileLoadsWithMaxIndividualOne) {
    const auto loaded = loadFresh("");
    ASSERT_TRUE(loaded.outcome.loaded);
    EXPECT_EQ(loaded.db.maxindividual, 1);
    EXPECT_EQ(loaded.db.maxfamily, 0);
    EXPECT_EQ(loaded.outcome.promptLine,
              "Data now loaded ... Click on an individual or ... select from the menu or toolbar");
}

// The source records come after every citation, so citations are replaced only once the whole file
// has been read. The TITL text is trimmed, and the AUTH line adds nothing to it.
TEST(Sources, CitationsAreReplacedByTheSourceText) {
    const auto loaded = loadFresh(gedcom({
        "0 @I1@ INDI", "1 BIRT", "2 SOUR @S2@", "1 DEAT", "2 SOUR @S1@",
        "0 @I2@ INDI", "1 BIRT", "2 SOUR @S9@",
        "0 @F1@ FAM", "1 MARR", "2 SOUR @S2@",
        "0 @S1@ SOUR", "1 TITL   Parish burials  ", "1 AUTH Vicar",
        "0 @S2@ SOUR", "1 TITL Census 1881",
        "0 TRLR",
    }));
    ASSERT_TRUE(loaded.outcome.loaded);
    // `sourceRecords` counts the two SOUR records, not the citations.
    EXPECT_EQ(loaded.outcome.sourceRecords, 2);
    EXPECT_EQ(loaded.db.person(1).birthsource, "Census 1881");
    EXPECT_EQ(loaded.db.person(1).deathsource, "Parish burials");
    EXPECT_EQ(loaded.db.person(2).birthsource, "@S9@");  // unmatched stays
    EXPECT_EQ(loaded.db.family(1).marriagesource, "Census 1881");
}

// "@S1" has no closing @, so it is contained in "@S12@ SOUR". That record comes first, so it wins
// over the exact @S1@.
TEST(Sources, TheFirstSourceWhoseKeyContainsTheCitationWins) {
    const auto loaded = loadFresh(gedcom({"0 @I1@ INDI", "1 BIRT", "2 SOUR @S1", "0 @S12@ SOUR", "1 TITL Twelve",
                                          "0 @S1@ SOUR", "1 TITL One"}));
    EXPECT_EQ(loaded.db.person(1).birthsource, "Twelve");
}

TEST(Sources, ASourceRecordWithoutLinesHasNoText) {
    // The line after a source header always supplies its text.
    const auto loaded = loadFresh(gedcom({"0 @I1@ INDI", "1 BIRT", "2 SOUR @S2@", "0 @S1@ SOUR", "0 @S2@ SOUR",
                                          "1 TITL Two"}));
    // Both source headers are counted, though @S1@ has no lines of its own.
    EXPECT_EQ(loaded.outcome.sourceRecords, 2);
    EXPECT_EQ(loaded.db.person(1).birthsource, "Two");
}

// A SUBM record is not counted as a source, so the citation to it keeps its raw text.
TEST(Sources, SubmitterRecordsAreNotSources) {
    const auto loaded = loadFresh(gedcom({"0 @I1@ INDI", "1 BIRT", "2 SOUR @SUBM@", "0 @SUBM@ SUBM", "1 ADDR x"}));
    EXPECT_EQ(loaded.outcome.sourceRecords, 0);
    EXPECT_EQ(loaded.db.person(1).birthsource, "@SUBM@");
}

}  // namespace
