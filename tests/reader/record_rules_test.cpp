// The line rules inside individual and family records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/text.h"
#include "reader_support.h"

using namespace gorvane;
using gorvane::test::gedcom;
using gorvane::test::loadFresh;

namespace {

// Person 1 is the record written as @I1@, because the reader numbers a person by the digits of its
// pointer. The reference points into `loaded.db`, so it is only good while `loaded` lives.
const Individual& first(const test::Loaded& loaded) { return loaded.db.person(1); }

// One NAME line, with the forenames and surname expected once the line is split at its slashes.
struct NameCase {
    const char* line;
    const char* forenames;
    const char* surname;
};

// The fixture holds no state. Each case loads its own fresh file, so no case can see another's
// people.
class NameLines : public ::testing::TestWithParam<NameCase> {};

// The line is wrapped in a header, a single INDI record and a trailer, so the NAME line is the
// only thing that changes between cases.
TEST_P(NameLines, SplitAtTheSlashes) {
    const NameCase& c = GetParam();
    const auto loaded = loadFresh(gedcom({"0 HEAD", "0 @I1@ INDI", c.line, "0 TRLR"}));
    // The assert stops the test before person 1 is read from a load that failed. The prompt line
    // is streamed so the failure shows the reader's own message.
    ASSERT_TRUE(loaded.outcome.loaded) << loaded.outcome.promptLine;
    EXPECT_EQ(first(loaded).forenames, c.forenames);
    EXPECT_EQ(first(loaded).surname, c.surname);
}

// Text between the first two slashes is the surname, trimmed. A missing closing slash gives the
// rest of the line to the surname. Text before and after joins as forenames, with inner blanks
// kept ("Mary  Ann") and later slashes dropped: "Tcl/TK /8.1/" gives "Tcl 8.1" and "TK". Extra
// spaces or a tab after the level are accepted, and so is a lower-case tag. Forenames keep 20
// characters and surnames 25: "Maximilian Alexander" is 10+1+9 = 20. The 29-letter surname keeps
// its first 25, and 22 two-byte letters keep 20.
INSTANTIATE_TEST_SUITE_P(
    Reader, NameLines,
    ::testing::Values(NameCase{"1 NAME John /Smith/", "John", "Smith"}, NameCase{"1 NAME /Smith/", "", "Smith"},
                      // the suffix stays with the forenames, as the import reads it
                      NameCase{"1 NAME John /Smith/ Jr", "John Jr", "Smith"},
                      NameCase{"1 NAME Gustaf /Smith/ Sr.", "Gustaf Sr.", "Smith"},
                      NameCase{"1 NAME John", "John", ""},
                      NameCase{"1 NAME Tcl/TK /8.1/", "Tcl 8.1", "TK"},
                      NameCase{"1 NAME DOS ///", "DOS", ""},
                      NameCase{"1   NAME   Ann /Lee/", "Ann", "Lee"},
                      NameCase{"1\tNAME Ann /Lee/", "Ann", "Lee"},
                      NameCase{"1 NAME John /Smith", "John", "Smith"},
                      NameCase{"1 name mary /jones/", "mary", "jones"},
                      NameCase{"1 NAME Anne //", "Anne", ""},
                      NameCase{"1 NAME  Mary  Ann  / Lee  /", "Mary  Ann", "Lee"},
                      // cut at 20 and 25 characters, counting characters, not bytes
                      NameCase{"1 NAME Maximilian Alexander Ferdinand /Abcdefghijklmnopqrstuvwxyzabc/",
                               "Maximilian Alexander", "Abcdefghijklmnopqrstuvwxy"},
                      NameCase{"1 NAME ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ /Ñ/", "ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ", "Ñ"}));

// The file has no trailer and the NAME line is its very last line, yet it is still applied to
// person 2. Person 1 carries only a SEX line.
TEST(RecordRules, NameWithoutSlashIsAllForenames) {
    const auto loaded = loadFresh(gedcom({"0 HEAD", "0 @I1@ INDI", "1 SEX M", "0 @I2@ INDI", "1 NAME John"}));
    ASSERT_TRUE(loaded.outcome.loaded) << loaded.outcome.promptLine;
    EXPECT_EQ(loaded.db.person(2).forenames, "John");
    EXPECT_EQ(loaded.db.person(2).surname, "");
}

// Only the first NAME line fills the name fields, and the later one, even with TYPE aka, does not
// become the alias. The forenames are cut at 20 characters: "Pepin"(5) + " III"(9) + " 'The"(14) +
// " Short"(20), so the closing quote falls off.
TEST(RecordRules, TheFirstNameIsTheNameALaterOneIsKeptOnly) {
    const auto loaded = loadFresh(gedcom({"0 @I1@ INDI", "1 NAME Pepin III 'The Short' /Carolingian/",
                                          "1 NAME PEPIN THE SHORT", "2 TYPE aka"}));
    EXPECT_EQ(first(loaded).forenames, "Pepin III 'The Short");
    EXPECT_EQ(first(loaded).surname, "Carolingian");
    EXPECT_EQ(first(loaded).alias, "");
}

// NATI shares its first letters with NAME but is read whole, so it leaves the surname "B" alone.
// Only NAMR fills `foreignname`, taking the whole rest of its line.
TEST(RecordRules, OtherNameTagsAreIgnoredAndNamrIsTheForeignName) {
    const auto loaded = loadFresh(gedcom({"0 @I1@ INDI", "1 NAME A /B/", "1 NATI English", "1 NAMR Yosef ben David"}));
    ASSERT_TRUE(loaded.outcome.loaded) << loaded.outcome.promptLine;
    EXPECT_EQ(first(loaded).foreignname, "Yosef ben David");
    EXPECT_EQ(first(loaded).surname, "B");
}

// One SEX line, with the value expected in `sex` after loading.
struct SexCase {
    const char* line;
    const char* stored;
};

class SexLines : public ::testing::TestWithParam<SexCase> {};

// Every case, even a bare "1 SEX" or an unrecognised word, makes person 1 valid. Only a whole
// value of M or F in either case is kept, as an upper-case letter. Anything else is stored as "U".
TEST_P(SexLines, AnySexLineMakesAPersonAndOnlyMOrFAKnownSex) {
    const auto loaded = loadFresh(gedcom({"0 @I1@ INDI", GetParam().line}));
    EXPECT_EQ(first(loaded).sex, GetParam().stored);
    EXPECT_TRUE(first(loaded).valid());
}

// Person 1 has only a name, person 2 only a FAMS link, and person 3 nothing but its header. Person
// 4's link @FAMILY@ has no digits, so it points at family 0. Family 1 names person 2 as wife.
TEST(RecordRules, APersonWithoutASexLineIsAPersonOfUnknownSex) {
    const auto loaded = loadFresh(gedcom({"0 @I1@ INDI", "1 NAME Ann /Lee/", "0 @I2@ INDI", "1 FAMS @F1@",
                                          "0 @I3@ INDI", "0 @I4@ INDI", "1 FAMS @FAMILY@", "0 @F1@ FAM",
                                          "1 WIFE @I2@"}));
    ASSERT_TRUE(loaded.outcome.loaded) << loaded.outcome.promptLine;
    EXPECT_EQ(loaded.db.person(1).sex, "U");  // a name
    EXPECT_EQ(loaded.db.person(2).sex, "U");  // a link
    EXPECT_EQ(loaded.db.person(3).sex, "");   // neither: an empty slot, as the writer's fillers are
    EXPECT_EQ(loaded.db.person(4).sex, "U");  // a record with lines, though its link leads nowhere
    // Persons 1 and 2, which hold "U", count as valid people. Person 3, whose sex is "", does not.
    EXPECT_TRUE(loaded.db.isValidPerson(1));
    EXPECT_TRUE(loaded.db.isValidPerson(2));
    EXPECT_FALSE(loaded.db.isValidPerson(3));
}

// "sex f" shows the value is folded to upper case. "SEX Female" shows a longer word is not cut
// down to its first letter.
INSTANTIATE_TEST_SUITE_P(Reader, SexLines,
                         ::testing::Values(SexCase{"1 SEX M", "M"}, SexCase{"1 SEX F", "F"}, SexCase{"1 sex f", "F"},
                                           SexCase{"1 SEX U", "U"}, SexCase{"1 SEX", "U"},
                                           SexCase{"1 SEX Female", "U"}));

// The values of "1 ALIA ", "2 DATE " and the other lines start at the eighth character. Outer
// blanks are trimmed, and dates are cut at 20 characters.
TEST(RecordRules, PersonFieldsFromCharacterEight) {
    const auto loaded = loadFresh(gedcom({
        "0 @I1@ INDI",
        "1 NAME John /Smith/",
        "1 ALIA Jack",
        "1 OCCU Blacksmith",
        "1 BIRT",
        "2 DATE   12 MAR 1850",
        "2 PLAC Leeds",
        "2 SOUR Parish register",
        "1 CHR",
        "2 DATE 20 MAR 1850",
        "2 PLAC St Peter",
        "2 SOUR Baptisms",
        "1 DEAT",
        "2 DATE 1 JAN 1920 in the evening, late",
        "2 PLAC York",
        "1 BURI",
        "2 DATE 5 JAN 1920",
        "2 PLAC Cemetery",
        "1 ADDR 1 High St",
        "2 PHON 0113 555",
    }));
    // A reference into the loaded database, shared by all the checks below.
    const Individual& p = first(loaded);
    EXPECT_EQ(p.alias, "Jack");
    EXPECT_EQ(p.occupation, "Blacksmith");
    EXPECT_EQ(p.birthdate, "12 MAR 1850");  // leading spaces removed
    EXPECT_EQ(p.birthplace, "Leeds");
    EXPECT_EQ(p.birthsource, "Parish register");
    // "1 JAN 1920" is 10 characters and " in the ev" another 10, which ends the cut.
    EXPECT_EQ(p.deathdate, "1 JAN 1920 in the ev");  // cut at 20
    // Here the 20 characters are "12 JANUARY 1900" (15) and five blanks. Trimming after the cut
    // drops the blanks, so the stored date ends at the year.
    EXPECT_EQ(loadFresh(gedcom({"0 @I1@ INDI", "1 BIRT", "2 DATE 12 JANUARY 1900     about"})).db.person(1).birthdate,
              "12 JANUARY 1900");  // cut inside blanks keeps none of them
    EXPECT_EQ(p.deathplace, "York");
    EXPECT_EQ(p.burialplace, "Cemetery");
    // The PHON line under ADDR fills `phone`, not the address.
    EXPECT_EQ(p.address, "1 High St");
    EXPECT_EQ(p.phone, "0113 555");
}

// A DATE belongs to the line it is under: a change date is never a death.
TEST(RecordRules, AChangeDateNeverLandsInAnEvent) {
    // Each CHAN has a DATE of its own below it. The death keeps 1900, person 2's birth, which has
    // no DATE, stays empty, and the marriage keeps 1920, even though a later level-2 DATE follows
    // each of them.
    const auto loaded = loadFresh(gedcom({"0 @I1@ INDI", "1 DEAT", "2 DATE 1 JAN 1900", "1 CHAN", "2 DATE 3 APR 2005",
                                          "0 @I2@ INDI", "1 BIRT", "1 CHAN", "2 DATE 27 MAY 1994", "0 @F1@ FAM",
                                          "1 MARR", "2 DATE 1920", "1 CHAN", "2 DATE 21 DEC 2007"}));
    EXPECT_EQ(first(loaded).deathdate, "1 JAN 1900");
    EXPECT_EQ(loaded.db.person(2).birthdate, "");
    EXPECT_EQ(loaded.db.family(1).marriagedate, "1920");
}

// The first birth, death, burial and marriage give the fields; a later one
// (another source's account) is kept in the lines only.
TEST(RecordRules, TheFirstOfAnEventGivesItsFields) {
    // The second BIRT, DEAT and MARR each carry a different date, and the second BIRT also a
    // different place. None of them replaces the values from the first.
    const auto loaded = loadFresh(gedcom({"0 @I1@ INDI", "1 BIRT", "2 DATE 1 JAN 1900", "2 PLAC York", "1 BIRT",
                                          "2 DATE 1901", "2 PLAC Leeds", "1 DEAT", "2 DATE 1970", "1 DEAT",
                                          "2 DATE 1971", "0 @F1@ FAM", "1 MARR", "2 DATE 1920", "1 MARR", "2 DATE 1921"}));
    EXPECT_EQ(first(loaded).birthdate, "1 JAN 1900");
    EXPECT_EQ(first(loaded).birthplace, "York");
    EXPECT_EQ(first(loaded).deathdate, "1970");
    EXPECT_EQ(loaded.db.family(1).marriagedate, "1920");
}

// Tags are read whole: ADOP is no address, WILL no wife, DESC no death,
// MARB no marriage, DIVF no divorce.
TEST(RecordRules, TagsAreReadWholeNotByTheirFirstLetters) {
    // Each tag here starts like one the reader knows (ADDR, DEAT, WIFE, MARR, DIV). None of them
    // is matched, so the fields keep what the real tags gave them or stay empty.
    const auto loaded = loadFresh(gedcom({"0 @I1@ INDI", "1 ADOP Y", "1 DESC", "2 DATE 1990", "0 @F1@ FAM",
                                          "1 WIFE @I1@", "1 WILL", "1 MARB", "2 DATE 1919", "1 DIVF"}));
    EXPECT_EQ(first(loaded).address, "");
    EXPECT_EQ(first(loaded).deathdate, "");
    // The wife comes from the real WIFE line, and the WILL line after it does not replace her with
    // another number.
    EXPECT_EQ(loaded.db.family(1).wife(), 1);
    EXPECT_EQ(loaded.db.family(1).marriagedate, "");
    // A bare DIV would add "(div)" to the note. DIVF adds nothing, so the note stays empty.
    EXPECT_EQ(loaded.db.family(1).familynote, "");
}

// A CONT or CONC continues the line it is under, and only a note or an
// address: a source's text does not land in the note.
TEST(RecordRules, AContinuationJoinsOnlyTheLineItIsUnder) {
    // The level-3 CONT belongs to the SOUR line under BIRT, so it never reaches the note. The
    // level-2 CONT after PHON sits under ADDR, so it extends the address and leaves the phone as
    // "555".
    const auto loaded = loadFresh(gedcom({"0 @I1@ INDI", "1 NOTE Own", "1 BIRT", "2 SOUR Parish", "3 CONT register",
                                          "1 ADDR 1 High St", "2 PHON 555", "2 CONT Anytown"}));
    EXPECT_EQ(first(loaded).hiddennote, "Own");
    EXPECT_EQ(first(loaded).address, "1 High St Anytown");
    EXPECT_EQ(first(loaded).phone, "555");
}

// RESI is a level-1 line, so it ends the birth. Its DATE and PLAC fill nothing, and the birth
// place stays empty.
TEST(RecordRules, OtherLevelOneTagsEndTheEvent) {
    const auto loaded = loadFresh(gedcom({"0 @I1@ INDI", "1 BIRT", "2 DATE 1 JAN 1900", "1 RESI", "2 DATE 1950",
                                          "2 PLAC Elsewhere"}));
    EXPECT_EQ(first(loaded).birthdate, "1 JAN 1900");
    EXPECT_EQ(first(loaded).birthplace, "");
}

// The burial source is added to `deathsource` right after the death source, with no separator:
// "Parish" + "Burials".
TEST(RecordRules, DeathAndBurialSourcesJoinDirectly) {
    const auto loaded =
        loadFresh(gedcom({"0 @I1@ INDI", "1 DEAT", "2 SOUR Parish", "1 BURI", "2 SOUR Burials"}));
    EXPECT_EQ(first(loaded).deathsource, "ParishBurials");
}

// CONT adds one space in both the address and the note. A person's NOTE goes only to `hiddennote`,
// so `treenote` stays empty.
TEST(RecordRules, AddressContinuationAndNoteContinuation) {
    const auto loaded = loadFresh(gedcom({"0 @I1@ INDI", "1 ADDR 1 High St", "2 CONT Anytown", "1 NOTE Moved",
                                          "2 CONT in 1920"}));
    EXPECT_EQ(first(loaded).address, "1 High St Anytown");
    EXPECT_EQ(first(loaded).hiddennote, "Moved in 1920");
    EXPECT_EQ(first(loaded).treenote, "");
}

// The slash inside the note is kept as text, not read as a name split. The NOTE under BIRT also
// gathers here, with its outer blanks trimmed and its inner text unchanged.
TEST(RecordRules, NotesOfAPersonGatherInTheHiddenNote) {
    const auto loaded = loadFresh(gedcom({"0 @I1@ INDI", "1 NOTE Tree part/", "2 CONC hidden part", "1 BIRT",
                                          "2 NOTE  born early  ", "3 CONT yes", "1 NOTE again"}));
    // NOTE lines follow directly; CONT adds one space, CONC none.
    EXPECT_EQ(first(loaded).hiddennote, "Tree part/hidden partborn early yesagain");
}

// The first NOTE and its CONT ("first more") are thrown away when the second NOTE starts. Only
// "second" + "end" remain, joined by CONC without a space.
TEST(RecordRules, FamilyNoteIsReplacedByALaterNote) {
    const auto loaded = loadFresh(gedcom({"0 @I1@ INDI", "0 @F1@ FAM", "1 NOTE first", "2 CONT more", "1 NOTE second",
                                          "2 CONC end"}));
    EXPECT_EQ(loaded.db.family(1).familynote, "secondend");
}

// `what` is a label printed when a case fails. The string views point into literals, so they stay
// valid for the whole run.
struct ContinuationCase {
    const char* what;
    std::vector<std::string_view> lines;
    const char* note;
};

class Continuations : public ::testing::TestWithParam<ContinuationCase> {};

// Each case's lines are added after what `gedcom` gives, each ended by CR LF, so these cases also
// cover that line ending.
TEST_P(Continuations, ConcJoinsWithoutASpaceAndContWithOne) {
    std::string file = gedcom({"0 @I1@ INDI"});
    for (std::string_view line : GetParam().lines) file += std::string(line) + "\r\n";
    const auto loaded = loadFresh(file);
    ASSERT_TRUE(loaded.outcome.loaded) << loaded.outcome.promptLine;
    EXPECT_EQ(first(loaded).hiddennote, GetParam().note) << GetParam().what;
}

// When the cut falls at a space, that space is kept once, whether it ended the NOTE line or began
// the CONC text. A CONC tag in lower case is read like an upper-case one.
INSTANTIATE_TEST_SUITE_P(
    Reader, Continuations,
    ::testing::Values(
        ContinuationCase{"a word cut hard", {"1 NOTE see www.example.com/jfkp52", "2 CONC bw.jpg"},
                         "see www.example.com/jfkp52bw.jpg"},
        ContinuationCase{"cut after a space that ends the line", {"1 NOTE Born in the ", "2 CONC old mill"},
                         "Born in the old mill"},
        ContinuationCase{"cut before a space that begins the line", {"1 NOTE Born in the", "2 CONC  old mill"},
                         "Born in the old mill"},
        ContinuationCase{"CONT is a new line, read as one space", {"1 NOTE Moved", "2 CONT in 1920"},
                         "Moved in 1920"},
        ContinuationCase{"both kinds", {"1 NOTE ab", "2 CONC cd", "2 CONT ef", "2 CONC gh"}, "abcd efgh"},
        ContinuationCase{"lower case", {"1 NOTE ab", "2 conc cd"}, "abcd"}));

// CONC joins with no space in an address ("12 Long" + "acre Road") and in a family note ("St Mary"
// + "'s"), just as it does in a person's note.
TEST(RecordRules, ConcContinuesAnAddressAndAFamilyNoteToo) {
    const auto loaded = loadFresh(gedcom({"0 @I1@ INDI", "1 ADDR 12 Long", "2 CONC acre Road", "0 @F1@ FAM",
                                          "1 NOTE Married at St Mary", "2 CONC 's"}));
    EXPECT_EQ(first(loaded).address, "12 Longacre Road");
    EXPECT_EQ(loaded.db.family(1).familynote, "Married at St Mary's");
}

// Family 1's bare DIV makes the empty note "(div)". Family 3's note gets "(div)" added with no
// space. Family 2's note, followed by "DIV Y", is left unchanged.
TEST(RecordRules, DivorceAppendsItsMarkOnce) {
    const auto loaded = loadFresh(gedcom({"0 @I1@ INDI", "0 @F1@ FAM", "1 DIV", "0 @F2@ FAM", "1 NOTE Divorced 1950",
                                          "1 DIV Y", "0 @F3@ FAM", "1 NOTE happy", "1 DIV"}));
    EXPECT_EQ(loaded.db.family(1).familynote, "(div)");
    EXPECT_EQ(loaded.db.family(2).familynote, "Divorced 1950");
    EXPECT_EQ(loaded.db.family(3).familynote, "happy(div)");
}

// Person 1 points at three families, but the file holds only family 3, which has both spouses, a
// marriage and three children.
TEST(RecordRules, FamilyLinksAndMarriage) {
    const auto loaded = loadFresh(gedcom({
        "0 @I1@ INDI", "1 SEX M", "1 FAMS @F3@", "1 FAMS @F7@", "1 FAMC @F2@",
        "0 @F3@ FAM", "1 HUSB @I1@", "1 WIFE @I2@", "1 MARR", "2 DATE 4 JUN 1870", "2 PLAC Leeds",
        "2 SOUR Register", "1 CHIL @I5@", "1 CHIL @I4@", "1 CHIL @I9@",
    }));
    const Individual& p = first(loaded);
    // Spouse families are counted from slot 1, in file order.
    EXPECT_EQ(p.spousecount, 2);
    EXPECT_EQ(p.spousefamilies[1], 3);
    EXPECT_EQ(p.spousefamilies[2], 7);
    EXPECT_EQ(p.parentfamily, 2);
    const Family& f = loaded.db.family(3);
    EXPECT_EQ(f.husband(), 1);
    EXPECT_EQ(f.wife(), 2);
    // Children keep file order, not number order: 5, 4, 9.
    EXPECT_EQ(f.childcount, 3);
    EXPECT_EQ(f.child(1), 5);
    EXPECT_EQ(f.child(2), 4);
    EXPECT_EQ(f.child(3), 9);
    EXPECT_EQ(f.marriagedate, "4 JUN 1870");
    EXPECT_EQ(f.marriageplace, "Leeds");
    EXPECT_EQ(f.marriagesource, "Register");
    // FAMS @F7@ points higher, yet `maxfamily` is 3. Only the FAM records read raise it, not the
    // pointers to families.
    EXPECT_EQ(loaded.db.maxfamily, 3);
}

// CHR is not CHIL, and its DATE is not taken as a marriage date. The CHIL line after it is still
// counted as one child.
TEST(RecordRules, ChildWithAChristeningIsNotTakenForAChild) {
    const auto loaded = loadFresh(gedcom({"0 @I1@ INDI", "0 @F1@ FAM", "1 CHR", "2 DATE 1900", "1 CHIL @I1@"}));
    EXPECT_EQ(loaded.db.family(1).childcount, 1);
    EXPECT_EQ(loaded.db.family(1).marriagedate, "");
}

TEST(RecordRules, LowerCaseFamilyLinkTagsAreReadLikeEveryOtherTag) {
    // "1 fams" is a link line, and ends the event like any other level-1 line.
    const auto loaded = loadFresh(gedcom({"0 @I1@ INDI", "1 BIRT", "1 fams @F1@", "2 DATE 1900"}));
    // The lower-case link is counted, and because it ended the birth, the DATE below it fills
    // nothing.
    EXPECT_EQ(first(loaded).spousecount, 1);
    EXPECT_EQ(first(loaded).birthdate, "");
}

// A number is the run of digits right after the one-letter prefix, stopping at the first
// non-digit. F007 gives 7 and I12-3 gives 12, but FX12 and Homer give 0 because a letter stands
// where the first digit must be.
TEST(RecordRules, LinkNumbersAreTheLeadingDigits) {
    const auto loaded = loadFresh(gedcom({"0 @I1@ INDI", "1 FAMC @FX12@", "1 FAMS @F007@", "0 @F1@ FAM",
                                          "1 HUSB @Homer@", "1 CHIL @I12-3@"}));
    EXPECT_EQ(first(loaded).parentfamily, 0);  // no digits count as 0
    EXPECT_EQ(first(loaded).spousefamilies[1], 7);
    EXPECT_EQ(loaded.db.family(1).husband(), 0);
    EXPECT_EQ(loaded.db.family(1).child(1), 12);
}

// What the tables have no room for is kept in the lines and reported as
// the import reports it; the load goes on.
TEST(RecordRules, TwentyChildrenFitATwentyFirstIsKeptNotShown) {
    // This file is built with bare LF line ends and has no header or trailer.
    std::string twenty = "0 @I1@ INDI\n0 @F1@ FAM\n";
    for (int k = 1; k <= 20; ++k) twenty += "1 CHIL @I" + std::to_string(k) + "@\n";
    const auto full = loadFresh(twenty);
    ASSERT_TRUE(full.outcome.loaded);
    EXPECT_EQ(full.db.family(1).childcount, 20);
    EXPECT_EQ(full.db.family(1).child(20), 20);
    // Exactly 20 children fill the table, and nothing is reported as left out.
    EXPECT_FALSE(import::anythingNotShown(full.outcome.report));

    // The 21st CHIL changes neither the count nor slot 20. It is only counted in `extraChildren`,
    // and the report text states that number.
    const auto over = loadFresh(twenty + "1 CHIL @I21@\n");
    ASSERT_TRUE(over.outcome.loaded) << over.outcome.promptLine;
    EXPECT_EQ(over.db.family(1).childcount, 20);
    EXPECT_EQ(over.db.family(1).child(20), 20);
    EXPECT_EQ(over.outcome.report.extraChildren, 1);
    EXPECT_NE(import::reportText(over.outcome.report).find("children beyond the 20 a family can show: 1, kept in the file"),
              std::string::npos);
}

// A person's table holds nine spouse families. This load fills it exactly, from FAMS lines with LF
// ends.
TEST(RecordRules, NineSpouseFamiliesFitATenthIsKeptNotShown) {
    std::string nine = "0 @I1@ INDI\n";
    for (int k = 1; k <= 9; ++k) nine += "1 FAMS @F" + std::to_string(k) + "@\n";
    const auto full = loadFresh(nine);
    ASSERT_TRUE(full.outcome.loaded);
    EXPECT_EQ(full.db.person(1).spousecount, 9);

    const auto over = loadFresh(nine + "1 FAMS @F10@\n");
    ASSERT_TRUE(over.outcome.loaded) << over.outcome.promptLine;
    EXPECT_EQ(over.db.person(1).spousecount, 9);
    // Slot 9 still holds family 9, so the tenth link was neither stored there nor put in place of
    // the last one.
    EXPECT_EQ(over.db.person(1).spousefamilies[9], 9);
    EXPECT_EQ(over.outcome.report.extraMarriages, 1);
}

// The second FAMC leaves the parent family at 2 and is counted once in `extraParentFamilies`.
TEST(RecordRules, TheFirstParentFamilyIsShownASecondIsKept) {
    const auto loaded = loadFresh(gedcom({"0 @I1@ INDI", "1 FAMC @F2@", "1 FAMC @F5@"}));
    EXPECT_EQ(first(loaded).parentfamily, 2);
    EXPECT_EQ(loaded.outcome.report.extraParentFamilies, 1);
}

// A record numbered 0 gets a free number, and the pointers to it follow.
TEST(RecordRules, ARecordNumberedZeroGetsAFreeNumber) {
    // @I0@ becomes person 5, one above @I4@, the highest number in the file, and not the unused 1.
    // @F0@ becomes family 1. The FAMS @F0@ and HUSB @I0@ pointers are moved to the new numbers,
    // while @I4@ keeps 4.
    const auto loaded = loadFresh(gedcom({"0 @I0@ INDI", "1 NAME Zero /One/", "1 FAMS @F0@", "0 @I4@ INDI",
                                          "1 NAME Four /One/", "0 @F0@ FAM", "1 HUSB @I0@", "1 CHIL @I4@"}));
    ASSERT_TRUE(loaded.outcome.loaded) << loaded.outcome.promptLine;
    EXPECT_EQ(loaded.db.person(5).forenames, "Zero");
    EXPECT_EQ(loaded.db.person(5).spousefamilies[1], 1);
    EXPECT_EQ(loaded.db.family(1).husband(), 5);
    EXPECT_EQ(loaded.db.family(1).child(1), 4);
    // The report's `numbersKept` flag is set for this load.
    EXPECT_TRUE(loaded.outcome.report.numbersKept);
}

// The pointer, the INDI tag and the name tags are all in lower case and are all read. The
// mixed-case "Occu" line leaves `occupation` at "smith". "m" is stored as "M".
TEST(RecordRules, HeadsAreMatchedInUpperOrLowerCaseOnly) {
    const auto loaded = loadFresh(gedcom({"0 @i1@ indi", "1 name a /b/", "1 sex m", "1 occu smith", "1 Occu mixed"}));
    EXPECT_EQ(first(loaded).surname, "b");
    EXPECT_EQ(first(loaded).sex, "M");
    EXPECT_EQ(first(loaded).occupation, "smith");
}

}  // namespace
