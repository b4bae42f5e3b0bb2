// The written layout of a GEDCOM file, line by line.
#include "files/gedcom/gedcom_writer.h"

#include <gtest/gtest.h>

#include <functional>

#include "database/text.h"
#include "files/gedcom/gedcom_reader.h"
#include "files/gedcom/text_encoding.h"
#include "support/scripted_prompter.h"
#include "writer_support.h"

namespace gorvane {
namespace {

using test::ScriptedPrompter;

// Fixed header values, so that every DATE, FILE and submitter line in kHeader is known in advance.
// A test that changes the originator edits its own copy of this header.
GedcomHeader testHeader() {
    GedcomHeader header;
    header.date = "1 FEB 2003";
    header.fileName = "family.GED";
    header.originator = {"A. Writer", "2 Low Road, Leeds", "0113 496 0999"};
    return header;
}

// Ends every line with CRLF, the last one included, so the text has the same shape as a written
// file and can be handed straight to readGedcom.
std::string crlfLines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

// Creates a day-first DateChecker on the caller's prompter, so a test can afterwards see which
// date checks the write asked for.
GedcomText write(Database& db, const WriteSelection& selection, ScriptedPrompter& prompter) {
    DateChecker dates(prompter, DateOrder::DayFirst);
    return writeGedcomText(db, selection, testHeader(), dates);
}

void expectLines(const std::vector<std::string>& expected, const std::string& bytes) {
    const std::vector<std::string> actual = test::splitLines(bytes);
    for (std::size_t k = 0; k < std::max(expected.size(), actual.size()); ++k) {
        const std::string want = k < expected.size() ? expected[k] : "<no line>";
        const std::string got = k < actual.size() ? actual[k] : "<no line>";
        EXPECT_EQ(want, got) << "line " << k + 1;
    }
    // Every written text holds at least the header, so the last two bytes exist and must be the
    // CRLF after "0 TRLR".
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

// The header for testHeader() when the text is pure ASCII. Tests whose text turns to UTF-8 search
// for their CHAR line instead of using this list.
const std::vector<std::string> kHeader = {
    "0 HEAD",
    "1 SOUR GOR",
    "2 VERS 4.10",
    "2 NAME GORVANE",
    "3 ADDR Gorvane Software, 7 Orchard Row, Little Harlow, Essex CM17 0QX, England",
    "1 DEST PAF",
    "1 DATE 1 FEB 2003",
    "1 CHAR IBMPC",
    "1 SUBM @SUBM@",
    "1 FILE family.GED",
    "1 GEDC",
    "2 VERS 5.5.1",
    "2 FORM LINEAGE-LINKED",
    "0 @SUBM@ SUBM",
    "1 NAME A. Writer",
    "1 ADDR 2 Low Road, Leeds",
    "2 PHON 0113 496 0999",
};

// Lets whole-file expectations list only the records and the trailer.
std::vector<std::string> withHeader(std::vector<std::string> records) {
    std::vector<std::string> lines = kHeader;
    lines.insert(lines.end(), records.begin(), records.end());
    return lines;
}

// The ordinary selection keeps database numbers, so unwritten slots stay as gaps in the numbering:
// people 3 and 4 and family 3 never appear, while I5 and F4 keep their numbers.
TEST(GedcomWriter, OrdinarySaveWritesEveryRecordUnderItsOwnNumber) {
    Database db = test::smallFamily();
    ScriptedPrompter prompter;
    const GedcomText text = write(db, ordinarySelection(db), prompter);
    // The small family is all ASCII, so the text is marked IBMPC.
    EXPECT_TRUE(text.ibmpc);
    expectLines(withHeader({
                    "0 @I1@ INDI",
                    "1 NAME John /SMITH/",
                    "1 ALIA Jack",
                    "1 NAMR Yochanan",
                    "1 SEX M",
                    "1 OCCU Miner",
                    "1 ADDR 1 High St, Leeds",
                    "2 PHON 0113 496 0000",
                    "1 BIRT",
                    "2 DATE 12 JAN 1900",
                    "2 PLAC Leeds",
                    "2 SOUR Parish register",
                    "1 DEAT",
                    "2 DATE 1950",
                    "2 PLAC York",
                    "1 BURI ",
                    "2 PLAC York Cemetery",
                    "1 NOTE Tree note/Hidden note",
                    "1 FAMS @F1@",
                    "1 FAMS @F4@",
                    "0 @I2@ INDI",
                    "1 NAME Mary /BROWN/",
                    "1 SEX F",
                    "1 BIRT",
                    "2 DATE ABT 1902",
                    "1 FAMS @F1@",
                    "0 @I5@ INDI",
                    "1 NAME Ann /SMITH/",
                    "1 SEX F",
                    "2 PHON 555 0100",
                    "1 BIRT",
                    "2 DATE ABT APR 1925",
                    "1 FAMC @F1@",
                    "0 @I6@ INDI",
                    "1 NAME  /JONES/",
                    "1 SEX F",
                    "1 DEAT",
                    "2 SOUR Burial register",
                    "1 BURI ",
                    "2 PLAC Hull",
                    "1 FAMS @F2@",
                    "0 @I7@ INDI",
                    "1 NAME ? //",
                    "1 SEX F",
                    "1 FAMC @F2@",
                    "0 @F1@ FAM",
                    "1 HUSB @I1@",
                    "1 WIFE @I2@",
                    "1 CHIL @I5@",
                    "1 MARR",
                    "2 DATE 3 JUN 1924",
                    "2 PLAC Leeds",
                    "2 SOUR Banns book",
                    "0 @F2@ FAM",
                    "1 WIFE @I6@",
                    "1 CHIL @I7@",
                    "0 @F4@ FAM",
                    "1 HUSB @I1@",
                    "1 MARR",
                    "1 NOTE Divorced 1930",
                    "1 DIV ",
                    "0 TRLR",
                }),
                text.bytes);
    // The date checker recorded no checks on the prompter, so this family's dates asked nothing of
    // the user.
    EXPECT_TRUE(prompter.dateChecks.empty());
}

TEST(GedcomWriter, SavingStoresTheNormalisedDatesAndKeepsTheSurnamesCase) {
    Database db = test::smallFamily();
    ScriptedPrompter prompter;
    // The returned text is ignored; the write's side effect on db is what is checked.
    write(db, ordinarySelection(db), prompter);
    EXPECT_EQ(db.person(1).birthdate, "12 JAN 1900");  // in GEDCOM's form, as the file has it
    EXPECT_EQ(db.person(2).birthdate, "ABT 1902");
    EXPECT_EQ(db.person(5).birthdate, "ABT APR 1925");
    EXPECT_EQ(db.family(1).marriagedate, "3 JUN 1924");
    EXPECT_EQ(db.person(1).surname, "Smith");
    // A date of one space is left untouched rather than normalised.
    EXPECT_EQ(db.person(7).birthdate, " ");  // a blank date stays as it was
}

// Person 5 becomes I3, person 6 becomes I4, person 7 becomes I5 and family 4 becomes F3. Every
// FAMS, FAMC, HUSB, WIFE and CHIL pointer follows the new numbers.
TEST(GedcomWriter, CompactedSaveRenumbersRecordsAndEveryPointer) {
    Database db = test::smallFamily();
    ScriptedPrompter prompter;
    const std::vector<std::string> lines = test::splitLines(write(db, compactedSelection(db), prompter).bytes);
    std::vector<std::string> numbered;
    for (const std::string& line : lines) {
        // Keeps only lines with a pointer, leaving out the header's submitter lines, so just the
        // record heads and links are compared.
        if (line.find('@') != std::string::npos && line.find("SUBM") == std::string::npos) numbered.push_back(line);
    }
    const std::vector<std::string> expected = {
        "0 @I1@ INDI", "1 FAMS @F1@", "1 FAMS @F3@",  // John
        "0 @I2@ INDI", "1 FAMS @F1@",                 // Mary
        "0 @I3@ INDI", "1 FAMC @F1@",                 // Ann, ID 5
        "0 @I4@ INDI", "1 FAMS @F2@",                 // ID 6
        "0 @I5@ INDI", "1 FAMC @F2@",                 // ID 7
        "0 @F1@ FAM",  "1 HUSB @I1@", "1 WIFE @I2@", "1 CHIL @I3@",
        "0 @F2@ FAM",  "1 WIFE @I4@", "1 CHIL @I5@",
        "0 @F3@ FAM",  "1 HUSB @I1@",                 // family 4
    };
    EXPECT_EQ(numbered, expected);
}

TEST(GedcomWriter, NamesAreWrittenWithTheSurnameInCapitals) {
    struct Case {
        const char* forenames;
        const char* surname;
        const char* written;
    };
    // Trailing spaces are dropped from both parts, and the surname is capitalised, non-ASCII
    // letters included. Empty forenames still leave the space before the first slash, as in "
    // /SMITH/".
    const Case cases[] = {
        {"John", "Smith", "John /SMITH/"},
        {"", "Smith", " /SMITH/"},
        {"John  ", "", "John //"},
        {"Anna Maria", "van der Berg  ", "Anna Maria /VAN DER BERG/"},
        {"Jürgen", "Müller", "Jürgen /MÜLLER/"},
        {"Zoë", "Ødegård-łukasiewicz", "Zoë /ØDEGÅRD-ŁUKASIEWICZ/"},
    };
    for (const Case& c : cases) {
        Individual person;
        person.setForenames(c.forenames);
        person.setSurname(c.surname);
        EXPECT_EQ(writtenName(person), c.written) << c.forenames << "|" << c.surname;
    }
}

// Other programs read "IBMPC" as Latin-1: only a text of pure ASCII is
// written under it.
TEST(GedcomWriter, OnlyPureAsciiIsWrittenAsIbmpc) {
    // The same prompter serves both writes; only the names differ between them.
    Database db = test::smallFamily();
    ScriptedPrompter prompter;
    GedcomText text = write(db, ordinarySelection(db), prompter);
    EXPECT_TRUE(text.ibmpc);
    EXPECT_NE(text.bytes.find("1 CHAR IBMPC\r\n"), std::string::npos);

    // Two non-ASCII names are enough to move the whole text from IBMPC to UTF-8.
    db.person(1).setForenames("Jürgen");
    db.person(1).setSurname("Müller");
    text = write(db, ordinarySelection(db), prompter);
    EXPECT_FALSE(text.ibmpc);
    EXPECT_NE(text.bytes.find("1 CHAR UTF-8\r\n"), std::string::npos);
    EXPECT_NE(text.bytes.find("1 NAME Jürgen /MÜLLER/\r\n"), std::string::npos);
}

TEST(GedcomWriter, TextBeyondCodePage437IsWrittenAsUtf8) {
    struct Case {
        const char* where;
        std::function<void(Database&, GedcomHeader&)> change;
        const char* written;
    };
    // Each case changes one place, either the database or the header, to show that every part of
    // the text counts toward the encoding choice.
    const Case cases[] = {
        {"a note", [](Database& db, GedcomHeader&) { db.person(2).hiddennote = "元朝"; }, "1 NOTE 元朝"},
        {"a place", [](Database& db, GedcomHeader&) { db.person(1).birthplace = "Łódź"; }, "2 PLAC Łódź"},
        {"the originator", [](Database&, GedcomHeader& h) { h.originator.name = "Ŝ. Writer"; }, "1 NAME Ŝ. Writer"},
    };
    for (const Case& c : cases) {
        // A fresh database and header for each case, so the changes of one case do not carry into
        // the next.
        Database db = test::smallFamily();
        GedcomHeader header = testHeader();
        c.change(db, header);
        ScriptedPrompter prompter;
        DateChecker dates(prompter, DateOrder::DayFirst);
        // Calls writeGedcomText directly, because the local write() helper always uses the
        // unchanged testHeader().
        const GedcomText text = writeGedcomText(db, ordinarySelection(db), header, dates);
        EXPECT_FALSE(text.ibmpc) << c.where;
        EXPECT_NE(text.bytes.find("1 CHAR UTF-8\r\n"), std::string::npos) << c.where;
        EXPECT_NE(text.bytes.find(std::string(c.written) + "\r\n"), std::string::npos) << c.where;
        // Checks that the whole written text, and not only the changed line, is valid UTF-8.
        EXPECT_TRUE(isValidUtf8(text.bytes)) << c.where;
    }
}

TEST(GedcomWriter, ValuesWithLineBreaksStayOnTheirLine) {
    Database db = test::smallFamily();
    // CRLF, a bare LF and a break followed by record-like text all must end up inside one GEDCOM
    // line.
    db.person(1).address = "1 High St\r\nLeeds";
    db.person(1).hiddennote = "First line\nsecond line";
    db.family(1).familynote = "Note\r\n0 @I9@ INDI";
    ScriptedPrompter prompter;
    const std::string bytes = write(db, ordinarySelection(db), prompter).bytes;
    // A CRLF becomes a single space, not two.
    EXPECT_NE(bytes.find("1 ADDR 1 High St Leeds\r\n"), std::string::npos);
    // The tree note and the hidden note share one NOTE line, joined by "/".
    EXPECT_NE(bytes.find("1 NOTE Tree note/First line second line\r\n"), std::string::npos);
    // The "@" signs inside a value are doubled, so the text cannot be read as a pointer.
    EXPECT_NE(bytes.find("1 NOTE Note 0 @@I9@@ INDI\r\n"), std::string::npos);
    // No line of the output may begin with the injected "0 @I9@" record.
    EXPECT_EQ(bytes.find("\n0 @I9@"), std::string::npos);
}

TEST(GedcomWriter, FamilyEventLinesFollowWhatTheFamilyHolds) {
    struct Case {
        const char* what;
        std::function<void(Family&)> fill;
        std::vector<std::string> tail;  // the lines after the member pointers
    };
    // "1 MARR" is written only when the family holds a marriage source, place or note. A blank
    // date alone writes nothing. The place is trimmed. A note reading "(div)" adds "1 DIV " after
    // the note, while "Eloped" does not.
    const Case cases[] = {
        {"nothing", [](Family&) {}, {}},
        {"a source alone", [](Family& f) { f.marriagesource = "Register"; }, {"1 MARR", "2 SOUR Register"}},
        {"a place", [](Family& f) { f.marriageplace = "  Hull "; }, {"1 MARR", "2 PLAC Hull"}},
        {"a note without divorce", [](Family& f) { f.familynote = "Eloped"; }, {"1 MARR", "1 NOTE Eloped"}},
        {"a divorce note", [](Family& f) { f.familynote = "(div)"; }, {"1 MARR", "1 NOTE (div)", "1 DIV "}},
        {"a blank date", [](Family& f) { f.marriagedate = "   "; }, {}},
    };
    for (const Case& c : cases) {
        Database db;
        // No people and no families at first. The family count is then raised by hand to one
        // family whose only member is child 3.
        db.createEmpty(0, 0);
        db.maxfamily = 1;
        db.family(1).child(1) = 3;
        db.family(1).childcount = 1;
        c.fill(db.family(1));
        ScriptedPrompter prompter;
        const std::vector<std::string> lines = test::splitLines(write(db, ordinarySelection(db), prompter).bytes);
        // Nobody is written: an empty person record lets the reader reach the family.
        std::vector<std::string> expected = {"0 @I1@ INDI", "0 @F1@ FAM", "1 CHIL @I3@"};
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        expected.push_back("0 TRLR");
        // Compares only what follows the fixed header lines.
        EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<long>(kHeader.size()), lines.end()), expected)
            << c.what;
    }
}

TEST(GedcomWriter, PeopleWhoDoNotQualifyAreLeftOutButPointersToThemStay) {
    Database db = test::smallFamily();
    // Replacing the slot with a default Individual makes person 2 fail the writing test, but F1
    // still names her as wife.
    db.person(2) = Individual{};  // Mary's slot no longer holds a person
    ScriptedPrompter prompter;
    const std::string bytes = write(db, ordinarySelection(db), prompter).bytes;
    EXPECT_EQ(bytes.find("0 @I2@ INDI"), std::string::npos);
    EXPECT_EQ(bytes.find("0 @I4@ INDI"), std::string::npos);  // deleted
    EXPECT_EQ(bytes.find("0 @I3@ INDI"), std::string::npos);  // gap
    EXPECT_NE(bytes.find("1 WIFE @I2@"), std::string::npos);
    // Family 3 holds nothing and gets no record, even in an ordinary save.
    EXPECT_EQ(bytes.find("0 @F3@ FAM"), std::string::npos);   // not present
}

TEST(GedcomWriter, PeopleOfUnknownSexAreWrittenAsU) {
    Database db = test::smallFamily();
    db.person(1).sex = "";   // no sex line was read
    db.person(2).sex = "U";
    db.person(5).sex = "X";
    ScriptedPrompter prompter;
    const std::string bytes = write(db, ordinarySelection(db), prompter).bytes;
    // An empty sex, "U" and an unknown "X" are all written as "SEX U". The SEX line comes after
    // NAME, ALIA and NAMR.
    for (const char* record : {"0 @I1@ INDI\r\n1 NAME John /SMITH/\r\n1 ALIA Jack\r\n1 NAMR Yochanan\r\n1 SEX U\r\n",
                               "0 @I2@ INDI\r\n1 NAME Mary /BROWN/\r\n1 SEX U\r\n",
                               "0 @I5@ INDI\r\n1 NAME Ann /SMITH/\r\n1 SEX U\r\n"}) {
        EXPECT_NE(bytes.find(record), std::string::npos) << record;
    }
    // As in the full listing, person 4 and person 3 have no record.
    EXPECT_EQ(bytes.find("0 @I4@ INDI"), std::string::npos);  // deleted
    EXPECT_EQ(bytes.find("0 @I3@ INDI"), std::string::npos);  // empty slot
}

TEST(GedcomWriter, ACoupleWithoutSexLinesKeepsThemselvesAndTheirMarriage) {
    const std::string file = crlfLines({"0 HEAD", "0 @I1@ INDI", "1 NAME Tom /Hill/", "1 FAMS @F1@",
                                              "0 @I2@ INDI", "1 NAME Joan /Dale/", "1 FAMS @F1@", "0 @F1@ FAM",
                                              "1 HUSB @I1@", "1 WIFE @I2@", "1 MARR", "2 PLAC Leeds", "0 TRLR"});
    Database db;
    db.createEmpty(1, 0);
    // The file has no SEX lines at all; the couple must still load with their family links.
    ASSERT_TRUE(readGedcom(file, db, {}).loaded);
    // Two rounds of write then read show that what one round writes, the next reads and writes the
    // same way.
    for (int round = 0; round < 2; ++round) {
        ScriptedPrompter prompter;
        const std::string bytes = write(db, ordinarySelection(db), prompter).bytes;
        // A new empty database for each read-back, so nothing from the previous load remains.
        db = Database{};
        db.createEmpty(1, 0);
        ASSERT_TRUE(readGedcom(bytes, db, {}).loaded);
        // The names are written back as the file had them.
        EXPECT_EQ(displayName(db.person(1)), "Tom Hill") << round;
        EXPECT_EQ(displayName(db.person(2)), "Joan Dale") << round;
        // A person read without a sex line is stored as "U".
        EXPECT_EQ(db.person(1).sex, "U");
        EXPECT_EQ(db.family(1).husband(), 1) << round;
        EXPECT_EQ(db.family(1).wife(), 2) << round;
        EXPECT_EQ(db.family(1).marriageplace, "Leeds") << round;
    }
}

TEST(GedcomWriter, FamiliesWithNobodyToWriteAreStillReadBack) {
    Database db;
    db.createEmpty(0, 0);
    // The people count reaches 3, yet no person is filled in; only the family points at person 3.
    db.maxindividual = 3;
    db.maxfamily = 1;
    db.family(1).husband() = 3;  // a person the file never defined
    db.family(1).marriageplace = "Leeds";
    ScriptedPrompter prompter;
    const std::string bytes = write(db, ordinarySelection(db), prompter).bytes;
    Database reread;
    reread.createEmpty(1, 0);
    ASSERT_TRUE(readGedcom(bytes, reread, {}).loaded);
    EXPECT_EQ(reread.family(1).husband(), 3);
    EXPECT_EQ(reread.family(1).marriageplace, "Leeds");
    // The reread file has no real person 1, only whatever the writer put in to reach the family.
    EXPECT_FALSE(reread.isValidPerson(1));
}

TEST(GedcomWriter, ALongRunOfUnwrittenNumbersDoesNotStopTheFileFromOpeningAgain) {
    // People 800..1000 deleted and families 2..500 emptied: no empty record
    // stands in for them (other programs would count it), and the reader
    // reaches 1001 and 501 all the same.
    Database db;
    db.createEmpty(0, 0);
    // Grows the person and family tables until they can hold numbers 1001 and 501.
    db.growIndividuals();
    db.growIndividuals();
    db.growFamilies();
    db.growFamilies();
    db.growFamilies();
    db.maxindividual = 1001;
    db.maxfamily = 501;
    for (int id : {1, 1001}) {
        db.person(id).setForenames("Far");
        db.person(id).setSurname("Apart");
        db.person(id).sex = "M";
    }
    // A blank forename with a sex set marks people 800 to 1000 as not qualifying for writing.
    for (int id = 800; id <= 1000; ++id) {
        db.person(id).forenames = " ";
        db.person(id).sex = "F";
    }
    db.family(1).husband() = 1;
    db.family(501).husband() = 1001;
    ScriptedPrompter prompter;
    const std::string bytes = write(db, ordinarySelection(db), prompter).bytes;
    // I1 is followed directly by I1001, and F1 directly by F501, with no empty records between
    // them.
    EXPECT_NE(bytes.find("0 @I1@ INDI\r\n1 NAME Far /APART/\r\n1 SEX M\r\n0 @I1001@ INDI"), std::string::npos);
    EXPECT_NE(bytes.find("0 @F1@ FAM\r\n1 HUSB @I1@\r\n0 @F501@ FAM"), std::string::npos);

    Database reread;
    reread.createEmpty(1, 0);
    const LoadOutcome load = readGedcom(bytes, reread, {});
    // On failure, the reader's prompt line explains why the file did not load.
    ASSERT_TRUE(load.loaded) << load.promptLine;
    EXPECT_EQ(reread.maxindividual, 1001);
    EXPECT_EQ(reread.maxfamily, 501);
    // Compared after trimRight, so any trailing padding in the stored forenames does not matter.
    EXPECT_EQ(trimRight(reread.person(1001).forenames), "Far");
    EXPECT_FALSE(reread.person(800).valid());
    // Family 400 was never written and reads back as not present.
    EXPECT_FALSE(reread.family(400).present());
    EXPECT_EQ(reread.family(501).husband(), 1001);
}

}  // namespace
}  // namespace gorvane
