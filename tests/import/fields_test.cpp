// The fields an INDI or FAM record fills: names in their several forms,
// events with their fallbacks, sources and notes by reference, addresses,
// and values cut to their width with the cut counted.
#include <gtest/gtest.h>

#include <string>

#include "import_support.h"

using namespace gorvane;

namespace {

// One row of the name table: the person's lines and the forenames, surname and alias the import
// should store from them. An empty alias means no alias is expected.
struct NameCase {
    const char* name;
    std::string lines;  // the person's lines after "0 @I1@ INDI"
    const char* forenames;
    const char* surname;
    const char* alias;
};

// Each row's `name` becomes the test's name through the lambda at the end of the instantiation.
class ImportNames : public ::testing::TestWithParam<NameCase> {};

// The row's lines are wrapped in a file with HEAD, one INDI and TRLR, so the person always lands
// at ID 1 and is read back as person(1).
TEST_P(ImportNames, GivenAndSurname) {
    const auto imported = test::importFresh("0 HEAD\n0 @I1@ INDI\n" + GetParam().lines + "0 TRLR\n");
    const Individual& person = imported.db.person(1);
    EXPECT_EQ(person.forenames, GetParam().forenames);
    EXPECT_EQ(person.surname, GetParam().surname);
    EXPECT_EQ(person.alias, GetParam().alias);
}

// Text between slashes goes to the surname, and text after the closing slash joins the forenames
// ("John /Smith/ Jr" gives "John Jr"). A missing closing slash ends the surname at the line end.
// NPFX with GIVN and SPFX with SURN are joined with spaces. A second NAME becomes the alias, and
// an ALIA whose value is a pointer leaves the alias empty.
INSTANTIATE_TEST_SUITE_P(
    Import, ImportNames,
    ::testing::Values(NameCase{"Slashes", "1 NAME John /Smith/\n", "John", "Smith", ""},
                      NameCase{"Suffix", "1 NAME John /Smith/ Jr\n", "John Jr", "Smith", ""},
                      NameCase{"NoSlashes", "1 NAME Gandalf the Grey\n", "Gandalf the Grey", "", ""},
                      NameCase{"SurnameOnly", "1 NAME /Smith/\n", "", "Smith", ""},
                      NameCase{"OneSlash", "1 NAME Anne /Boleyn\n", "Anne", "Boleyn", ""},
                      NameCase{"Parts", "1 NAME\n2 NPFX Sir\n2 GIVN Walter\n2 SPFX de\n2 SURN Raleigh\n",
                               "Sir Walter", "de Raleigh", ""},
                      NameCase{"SecondNameIsAlias", "1 NAME Mary /Ball/\n1 NAME Polly /Washington/\n", "Mary",
                               "Ball", "Polly Washington"},
                      NameCase{"TextAlias", "1 NAME Ann /Lee/\n1 ALIA Nan\n", "Ann", "Lee", "Nan"},
                      NameCase{"PointerAliasIgnored", "1 NAME Ann /Lee/\n1 ALIA @I2@\n", "Ann", "Lee", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// There is no BIRT, so the CHR date and place fill the birth fields, and there is no BURI, so the
// CREM place fills the burial place. The DEAT date loses its calendar escape. A source's title
// ("Parish " + CONC "register") and a text source join with "; ", as repeated OCCU values do. The
// RESI address joins its CONT with a space and leaves CITY out. The referenced NOTE's text comes
// before the inline note.
TEST(ImportFields, EventsWithFallbacksSourcesAndNotes) {
    const auto imported = test::importFresh(test::lines(
        {"0 HEAD", "0 @I1@ INDI", "1 NAME Ann /Lee/", "1 SEX F", "1 CHR", "2 DATE 2 FEB 1900", "2 PLAC Church",
         "1 DEAT", "2 DATE @#DGREGORIAN@ 5 MAY 1980", "2 PLAC Leeds", "2 SOUR @S1@", "1 CREM", "2 PLAC Hull",
         "2 SOUR Register", "1 OCCU Weaver", "1 OCCU Teacher", "1 RESI", "2 ADDR 1 High St", "3 CONT Anytown",
         "3 CITY Ignored", "2 PHON 555 1234", "1 NOTE @N1@", "1 NOTE Moved", "2 CONT in 1920", "0 @S1@ SOUR",
         "1 TITL Parish ", "2 CONC register", "0 @N1@ NOTE Shared", "1 CONC  note", "0 @R1@ REPO",
         "0 TRLR"}));
    const Individual& p = imported.db.person(1);
    EXPECT_EQ(p.birthdate, "2 FEB 1900");
    EXPECT_EQ(p.birthplace, "Church");
    EXPECT_EQ(p.deathdate, "5 MAY 1980");
    EXPECT_EQ(p.deathplace, "Leeds");
    EXPECT_EQ(p.deathsource, "Parish register; Register");
    EXPECT_EQ(p.burialplace, "Hull");
    EXPECT_EQ(p.occupation, "Weaver; Teacher");
    EXPECT_EQ(p.address, "1 High St Anytown");
    EXPECT_EQ(p.phone, "555 1234");
    EXPECT_EQ(p.hiddennote, "Shared note Moved in 1920");
    // The SOUR and NOTE records are used by references, so only the REPO record counts as skipped.
    // The report line gives the total and then the count for each tag.
    EXPECT_EQ(imported.report.recordsSkipped.at("REPO"), 1);
    EXPECT_EQ(imported.report.recordsSkipped.count("SOUR"), 0u);
    EXPECT_EQ(imported.report.recordsSkipped.count("NOTE"), 0u);
    EXPECT_TRUE(test::reportHasLine(imported.report, "records kept as they were 1 (REPO 1)"));
}

// The FAM record comes before its husband's INDI record, so HUSB @I1@ must resolve as a forward
// reference to person 1.
TEST(ImportFields, FamilyMarriageDivorceAndNote) {
    const auto imported = test::importFresh(test::lines(
        {"0 HEAD", "0 @F1@ FAM", "1 HUSB @I1@", "1 MARR", "2 DATE ABT 1850", "2 PLAC York", "2 SOUR Banns",
         "1 DIV", "1 NOTE Second marriage", "0 @I1@ INDI", "1 SEX M", "0 TRLR"}));
    const Family& f = imported.db.family(1);
    EXPECT_EQ(f.marriagedate, "ABT 1850");
    EXPECT_EQ(f.marriageplace, "York");
    EXPECT_EQ(f.marriagesource, "Banns");
    // A DIV with no date or place is recorded as "(div)" appended to the family note, and
    // divorced() is expected to be true.
    EXPECT_EQ(f.familynote, "Second marriage(div)");
    EXPECT_TRUE(f.divorced());
}

// Three values exceed their widths. The forenames are cut to "Maximilian Alexander" (20
// characters), the surname to 25 characters ending at the hyphen, and the date to 20 characters.
// Each cut adds one to fieldsCut.
TEST(ImportFields, LongValuesAreCutAndSavedWhole) {
    const auto imported = test::importFresh(test::lines(
        {"0 HEAD", "0 @I1@ INDI", "1 NAME Maximilian Alexander Ferdinand /Hohenzollern-Sigmaringen-Habsburg/",
         "1 BIRT", "2 DATE BET 1 JAN 1800 AND 31 DEC 1805", "0 TRLR"}));
    const Individual& p = imported.db.person(1);
    EXPECT_EQ(p.forenames, "Maximilian Alexander");
    EXPECT_EQ(p.surname, "Hohenzollern-Sigmaringen-");
    EXPECT_EQ(p.birthdate, "BET 1 JAN 1800 AND 3");
    EXPECT_EQ(imported.report.fieldsCut, 3);
    // The file keeps them whole: nothing is reported lost, and a save writes them whole.
    EXPECT_EQ(import::reportText(imported.report).find("cut"), std::string::npos);
    // A copy is taken because savedText needs a non-const Database and `imported` is const.
    Database db = imported.db;
    const std::string saved = test::savedText(db);
    EXPECT_EQ(test::lineCount(saved, "1 NAME Maximilian Alexander Ferdinand /Hohenzollern-Sigmaringen-Habsburg/"), 1);
    EXPECT_EQ(test::lineCount(saved, "2 DATE BET 1 JAN 1800 AND 31 DEC 1805"), 1);
}

// The header DATE becomes the file date, and the SUBM record the header points to fills the
// originator fields, with the address CONT joined by a space. Because that SUBM record is used,
// nothing counts as skipped.
TEST(ImportFields, HeaderAndSubmitter) {
    const auto imported = test::importFresh(test::lines(
        {"0 HEAD", "1 DATE 1 JAN 2020", "1 SUBM @U1@", "0 @U1@ SUBM", "1 NAME Jo Bloggs", "1 ADDR 2 Low Rd",
         "2 CONT Hull", "1 PHON 01234", "0 TRLR"}));
    EXPECT_EQ(imported.db.filedate, "1 JAN 2020");
    EXPECT_EQ(imported.db.originatorname, "Jo Bloggs");
    EXPECT_EQ(imported.db.originatoraddress, "2 Low Rd Hull");
    EXPECT_EQ(imported.db.originatorphone, "01234");
    EXPECT_EQ(imported.report.skippedRecordCount(), 0);
}

// SEX U and a missing SEX both store "U". The real-world test counts a slot as a person only when
// its sex is non-empty, so a missing SEX must not leave it empty.
TEST(ImportFields, SexUnknownOrMissingIsStillAPerson) {
    const auto imported = test::importFresh(
        test::lines({"0 HEAD", "0 @I1@ INDI", "1 NAME A /B/", "1 SEX U", "0 @I2@ INDI", "1 NAME C /D/", "0 TRLR"}));
    EXPECT_EQ(imported.report.people, 2);
    EXPECT_EQ(imported.db.person(1).sex, "U");
    EXPECT_EQ(imported.db.person(2).sex, "U");
}

}  // namespace
