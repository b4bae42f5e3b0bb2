// Edits to records read from a file: what a save rewrites, what it keeps
// where it was, and where the pointers of kept lines lead.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editing/linking.h"
#include "codes/program_version.h"
#include "files/gedcom/gedcom_reader.h"
#include "files/gedcom/gedcom_writer.h"
#include "files/gedcom/kept/whole_text.h"
#include "files/gedcom/write_selection.h"
#include "gedcom_lines.h"
#include "support/scripted_prompter.h"

namespace gorvane {
namespace {

// Wraps the record lines in a minimal header, one that names another program and UTF-8, and a
// closing trailer, with each line ending in a bare newline.
std::string gedcom(const std::vector<std::string>& lines) {
    std::string text = "0 HEAD\n1 SOUR OTHER\n1 CHAR UTF-8\n";
    for (const std::string& line : lines) text += line + "\n";
    return text + "0 TRLR\n";
}

// Records a test failure if the read does not load, but returns the database either way.
Database opened(const std::string& text) {
    Database db;
    db.createEmpty(1, 0);
    EXPECT_TRUE(readGedcom(text, db, ReadOptions{}).loaded);
    return db;
}

// The saved file's lines after the header and the submitter, without their
// line ends, and with the header's lines.
struct Saved {
    std::string text;
    std::vector<std::string> lines;  // every line of the file
    std::vector<std::string> records;  // from the first person on

    // True only for an exact whole-line match anywhere in the file.
    bool has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    // The lines of the record whose first line is `first`.
    std::vector<std::string> record(const std::string& first) const {
        // Each level-0 line turns collecting on or off, depending on whether it equals `first`. So
        // the result runs from that line to the next level-0 line, and is empty when no line
        // matches. If `first` appears twice, both records are collected.
        std::vector<std::string> out;
        bool in = false;
        for (const std::string& line : lines) {
            if (line.rfind("0 ", 0) == 0) in = line == first;
            if (in) out.push_back(line);
        }
        return out;
    }
};

// Writes with the given selection and a fixed header, then splits the text at each newline,
// dropping carriage returns.
Saved save(Database& db, const WriteSelection& selection) {
    test::ScriptedPrompter prompter;
    DateChecker dates(prompter, DateOrder::DayFirst);
    GedcomHeader header{"13-Dec-26", "TEST.GED", {db.originatorname, db.originatoraddress, db.originatorphone}};
    Saved saved;
    saved.text = writeGedcomText(db, selection, header, dates).bytes;
    std::string line;
    for (char c : saved.text) {
        if (c == '\r') continue;
        if (c == '\n') {
            saved.lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    return saved;
}

// The same save, using the ordinary selection.
Saved save(Database& db) { return save(db, ordinarySelection(db)); }

// A person whose birth carries a source citation with a page and a note, then a custom tag,
// followed by the source record the citation points to. The first nine lines are the person's
// record.
const std::vector<std::string> kCitedBirth = {
    "0 @I1@ INDI",          "1 NAME John /Smith/",  "1 SEX M",         "1 BIRT",
    "2 DATE 1 JAN 1900",    "2 SOUR @S1@",          "3 PAGE p. 12",    "2 NOTE born at home",
    "1 _UID 4F2A",          "0 @S1@ SOUR",          "1 TITL Parish register"};

TEST(KeptLines, AFileSavedWithNoEditIsWrittenAsItWasRead) {
    Database db = opened(gedcom(kCitedBirth));
    const Saved saved = save(db);
    const std::vector<std::string> person = saved.record("0 @I1@ INDI");
    // A save with no edit must reproduce the person's nine lines in their order.
    const std::vector<std::string> expected(kCitedBirth.begin(), kCitedBirth.begin() + 9);
    EXPECT_EQ(person, expected);
    EXPECT_EQ(saved.record("0 @S1@ SOUR"), (std::vector<std::string>{"0 @S1@ SOUR", "1 TITL Parish register"}));
}

TEST(KeptLines, AChangedDateKeepsTheSourceAndNoteUnderItsEvent) {
    Database db = opened(gedcom(kCitedBirth));
    // The date is typed in lower case; the saved DATE line is in capitals, and the citation and
    // note under the event stay where they were.
    db.person(1).birthdate = "2 jan 1900";
    const Saved saved = save(db);
    EXPECT_EQ(saved.record("0 @I1@ INDI"),
              (std::vector<std::string>{"0 @I1@ INDI", "1 NAME John /Smith/", "1 SEX M", "1 BIRT", "2 DATE 2 JAN 1900",
                                        "2 SOUR @S1@", "3 PAGE p. 12", "2 NOTE born at home", "1 _UID 4F2A"}));
}

TEST(KeptLines, AClearedFieldTakesItsLinesAndAnEmptiedEventGoes) {
    // Clearing the place removes the PLAC line with its MAP and LATI lines below it. DEAT then has
    // nothing left under it, so it goes too.
    Database db = opened(gedcom({"0 @I1@ INDI", "1 NAME Ann /Lee/", "1 SEX F", "1 DEAT", "2 PLAC York", "3 MAP",
                                 "4 LATI N53.96", "1 OCCU Weaver"}));
    db.person(1).deathplace.clear();
    EXPECT_EQ(save(db).record("0 @I1@ INDI"),
              (std::vector<std::string>{"0 @I1@ INDI", "1 NAME Ann /Lee/", "1 SEX F", "1 OCCU Weaver"}));
}

TEST(KeptLines, ANewFieldGoesWhereTheWriterPutsIt) {
    Database db = opened(gedcom({"0 @I1@ INDI", "1 NAME Ann /Lee/", "1 _UID 77", "1 SEX F", "1 DEAT", "2 PLAC York",
                                 "1 FAMC @F9@"}));
    db.person(1).occupation = "Weaver";
    db.person(1).birthplace = "Leeds";
    db.person(1).deathdate = "3 MAR 1850";
    // New fields take the writer's order: occupation and birth go after SEX, and the new death
    // date goes inside the kept DEAT, before its PLAC. The custom and FAMC lines stay in place.
    EXPECT_EQ(save(db).record("0 @I1@ INDI"),
              (std::vector<std::string>{"0 @I1@ INDI", "1 NAME Ann /Lee/", "1 _UID 77", "1 SEX F", "1 OCCU Weaver",
                                        "1 BIRT", "2 PLAC Leeds", "1 DEAT", "2 DATE 3 MAR 1850", "2 PLAC York",
                                        "1 FAMC @F9@"}));
}

TEST(KeptLines, TextsCutByTheTablesAreWrittenWholeUntilChanged) {
    // Both values are longer than the fields that hold them. The file's full text is kept aside,
    // and wholeFileText returns it.
    const std::string name = "1 NAME Clothaire I \"the Old\", King of /Franks/";
    const std::string date = "2 DATE BET 1 JAN 1716/17 AND 31 DEC 1717";
    Database db = opened(gedcom({"0 @I1@ INDI", name, "1 SEX M", "1 BIRT", date}));
    // The field holds only the first 20 characters of the file's forenames.
    EXPECT_EQ(db.person(1).forenames.size(), 20u);
    EXPECT_EQ(wholeFileText(db, 1, KeptField::Forenames), "Clothaire I \"the Old\", King of");
    EXPECT_EQ(wholeFileText(db, 1, KeptField::Birthdate), "BET 1 JAN 1716/17 AND 31 DEC 1717");
    // The surname fits its field, and wholeFileText gives an empty string for it.
    EXPECT_EQ(wholeFileText(db, 1, KeptField::Surname), "");
    Saved saved = save(db);
    EXPECT_TRUE(saved.has(name));
    EXPECT_TRUE(saved.has(date));

    // Only the surname changes: the forenames the field holds cut stay whole.
    db.person(1).surname = "FRANCS";
    EXPECT_EQ(wholeFileText(db, 1, KeptField::Forenames), "");  // the name is being changed
    saved = save(db);
    // The forenames come from the kept full text, while the surname is the new value.
    EXPECT_TRUE(saved.has("1 NAME Clothaire I \"the Old\", King of /FRANCS/"));
    EXPECT_TRUE(saved.has(date));
}

TEST(KeptLines, LinksKeepTheLinesUnderThemAsChildrenComeAndGo) {
    // Person 3 is in no family; F1 has a child whose CHIL line carries _FREL, and the family ends
    // with a custom tag.
    Database db = opened(gedcom({"0 @I1@ INDI", "1 NAME A /B/", "1 SEX M", "1 FAMS @F1@", "0 @I2@ INDI", "1 NAME C /B/",
                                 "1 SEX F", "1 FAMC @F1@", "2 PEDI adopted", "0 @I3@ INDI", "1 NAME D /B/", "1 SEX F",
                                 "0 @F1@ FAM", "1 HUSB @I1@", "1 CHIL @I2@", "2 _FREL Adopted", "1 _UID 9"}));
    ASSERT_EQ(addChild(db, 1, 3), LinkRefusal::None);
    const Saved saved = save(db);
    // The new CHIL line goes after the existing child and its _FREL line, and before the custom
    // tag.
    EXPECT_EQ(saved.record("0 @F1@ FAM"), (std::vector<std::string>{"0 @F1@ FAM", "1 HUSB @I1@", "1 CHIL @I2@",
                                                                    "2 _FREL Adopted", "1 CHIL @I3@", "1 _UID 9"}));
    EXPECT_EQ(saved.record("0 @I2@ INDI"),
              (std::vector<std::string>{"0 @I2@ INDI", "1 NAME C /B/", "1 SEX F", "1 FAMC @F1@", "2 PEDI adopted"}));
    EXPECT_TRUE(saved.has("1 FAMC @F1@"));
}

TEST(KeptLines, ADeletedPersonsLinesGo) {
    Database db = opened(gedcom({"0 @I1@ INDI", "1 NAME A /B/", "1 SEX M", "1 _UID 1", "0 @I2@ INDI", "1 NAME C /D/",
                                 "1 SEX F", "1 _UID 2", "1 ASSO @I1@"}));
    // The person is deleted by unlinking them and blanking both names; the save then writes no
    // record for them.
    unlinkEverywhere(db, 1);
    db.person(1).forenames = " ";
    db.person(1).surname.clear();
    const Saved saved = save(db);
    EXPECT_TRUE(saved.record("0 @I1@ INDI").empty());
    EXPECT_FALSE(saved.has("1 _UID 1"));
    EXPECT_TRUE(saved.has("1 _UID 2"));
}

TEST(KeptLines, RecordsWithoutNameOrMembersAreKept) {
    // I2 has no name, and F1 has no husband, wife or child, yet both are written as they were
    // read.
    Database db = opened(gedcom({"0 @I1@ INDI", "1 NAME A /B/", "1 SEX M", "0 @I2@ INDI", "1 SEX F", "1 BIRT",
                                 "2 DATE 1900", "0 @F1@ FAM", "1 MARR", "2 PLAC Rome"}));
    const Saved saved = save(db);
    EXPECT_EQ(saved.record("0 @I2@ INDI"),
              (std::vector<std::string>{"0 @I2@ INDI", "1 SEX F", "1 BIRT", "2 DATE 1900"}));
    EXPECT_EQ(saved.record("0 @F1@ FAM"), (std::vector<std::string>{"0 @F1@ FAM", "1 MARR", "2 PLAC Rome"}));
}

// A family of three citing sources, with a note record and a repository.
const std::vector<std::string> kSourcedFamily = {
    "0 @I1@ INDI", "1 NAME Tom /Ash/", "1 SEX M", "1 BIRT", "2 SOUR @S1@", "1 FAMS @F1@",
    "0 @I2@ INDI", "1 NAME Eve /Ash/", "1 SEX F", "1 NOTE @N1@", "1 FAMS @F1@",
    "0 @I3@ INDI", "1 NAME Kit /Ash/", "1 SEX M", "1 FAMC @F1@", "1 SOUR @S2@",
    "0 @I5@ INDI", "1 NAME Lone /Oak/", "1 SEX F", "1 SOUR @S3@",
    "0 @F1@ FAM", "1 HUSB @I1@", "1 WIFE @I2@", "1 CHIL @I3@",
    "0 @S1@ SOUR", "1 TITL Census", "1 REPO @R1@",
    "0 @S2@ SOUR", "1 TITL Bible",
    "0 @S3@ SOUR", "1 TITL Diary",
    "0 @R1@ REPO", "1 NAME Archive",
    "0 @N1@ NOTE", "1 CONC A shared note"};

// Every pointer of the file leads to a record of the file.
std::vector<std::string> danglingPointers(const std::string& text) {
    // Gathers every record's xref, then reports each line value in pointer form that is not among
    // them, as the line's path and value. For example, "@S9@" with no "0 @S9@ SOUR" record is
    // reported. Values starting "@#" are GEDCOM calendar escapes, not pointers, and are skipped.
    const std::vector<test::ParsedRecord> records = test::parseGedcom(text);
    std::vector<std::string> xrefs;
    for (const test::ParsedRecord& record : records) xrefs.push_back(record.xref);
    std::vector<std::string> dangling;
    for (const test::ParsedRecord& record : records) {
        for (const test::ParsedLine& line : record.lines) {
            const std::string& value = line.value;
            if (value.size() < 3 || value.front() != '@' || value.back() != '@' || value[1] == '#') continue;
            if (std::find(xrefs.begin(), xrefs.end(), value) == xrefs.end()) dangling.push_back(line.path + " " + value);
        }
    }
    return dangling;
}

TEST(KeptLines, ABranchSaveWritesTheRecordsItsPeopleCiteAndNoDanglingPointer) {
    Database db = opened(gedcom(kSourcedFamily));
    // A branch of person 3 alone brings S2, which that person cites, and neither of the other
    // sources.
    const Saved saved = save(db, branchSelection(db, {3}, {}, true));
    EXPECT_TRUE(danglingPointers(saved.text).empty());
    EXPECT_TRUE(saved.has("0 @S2@ SOUR"));
    EXPECT_FALSE(saved.has("0 @S1@ SOUR"));
    EXPECT_FALSE(saved.has("0 @S3@ SOUR"));

    // People 1 to 3 with family 1 bring S1 and, through its REPO line, R1, along with S2 and the
    // note N1 that person 2 points to. S3 is cited only by person 5 and stays out.
    const Saved family = save(db, branchSelection(db, {1, 2, 3}, {1}, false));
    EXPECT_TRUE(danglingPointers(family.text).empty());
    for (const char* record : {"0 @S1@ SOUR", "0 @S2@ SOUR", "0 @R1@ REPO", "0 @N1@ NOTE"}) {
        EXPECT_TRUE(family.has(record)) << record;
    }
    EXPECT_FALSE(family.has("0 @S3@ SOUR"));
}

TEST(KeptLines, ACompactedSaveLeavesNoDanglingPointer) {
    std::vector<std::string> lines = kSourcedFamily;
    lines.insert(lines.end(), {"0 @I9@ INDI", "1 NAME Gone /Away/", "1 SEX M", "1 ASSO @I3@", "2 RELA Friend"});
    // Index 16 is just past Kit's last line, so the ASSO line joins Kit's record.
    lines.insert(lines.begin() + 16, "1 ASSO @I9@");  // Kit's friend, who is then deleted
    Database db = opened(gedcom(lines));
    unlinkEverywhere(db, 9);
    db.person(9).forenames = " ";
    db.person(9).surname.clear();
    // The compacted save closes gaps in the numbering, and no line may still point at the deleted
    // person.
    const Saved saved = save(db, compactedSelection(db));
    EXPECT_TRUE(danglingPointers(saved.text).empty());
    EXPECT_TRUE(saved.has("0 @I4@ INDI"));  // Lone Oak, 5 before
    EXPECT_FALSE(saved.has("1 ASSO @I9@"));
}

TEST(KeptLines, AnAppendBringsItsKeptRecordsRenumberedWithItsPeople) {
    Database db = opened(gedcom({"0 @I1@ INDI", "1 NAME A /B/", "1 SEX M", "1 SOUR @S1@", "0 @S1@ SOUR", "1 TITL First"}));
    // The offsets are the current highest person and family ids, so the second file's I1 becomes
    // person 2 and its pointers move with it. Its S1 clashes with the first file's and must be
    // written under another xref.
    ReadOptions append;
    append.idOffset = db.maxindividual;
    append.familyOffset = db.maxfamily;
    append.appending = true;
    ASSERT_TRUE(readGedcom(gedcom({"0 @I1@ INDI", "1 NAME C /D/", "1 SEX F", "1 SOUR @S1@", "1 ASSO @I1@", "0 @S1@ SOUR",
                                   "1 TITL Second"}),
                           db, append)
                    .loaded);
    const Saved saved = save(db);
    EXPECT_TRUE(danglingPointers(saved.text).empty());
    const std::vector<std::string> second = saved.record("0 @I2@ INDI");
    ASSERT_EQ(second.size(), 5u);
    // The appended ASSO pointed at its own file's I1, which after the offset is this person, I2.
    EXPECT_EQ(second[4], "1 ASSO @I2@");
    // Both sources are written, under two xrefs, each cited by its own person.
    EXPECT_TRUE(saved.has("0 @S1@ SOUR"));
    // second[3] is the "1 SOUR @...@" line, and substr(7) starts at its first at-sign, giving the
    // second source's new xref.
    EXPECT_EQ(saved.record("0 " + second[3].substr(7) + " SOUR"),
              (std::vector<std::string>{"0 " + second[3].substr(7) + " SOUR", "1 TITL Second"}));
}

TEST(KeptLines, AtSignsAndCharacterSet) {
    // A doubled at-sign in a value reads as one, and lines kept as read keep theirs doubled.
    Database db = opened(gedcom({"0 @I1@ INDI", "1 NAME A /B/", "1 SEX M", "1 EMAIL a@@b.org", "1 OCCU Smith @@ forge"}));
    EXPECT_EQ(db.person(1).occupation, "Smith @ forge");
    Saved saved = save(db);
    EXPECT_TRUE(saved.has("1 CHAR UTF-8"));  // the file's own: ASCII reads the same under it
    EXPECT_TRUE(saved.has("1 EMAIL a@@b.org"));
    EXPECT_TRUE(saved.has("1 OCCU Smith @@ forge"));

    // The changed occupation has its at-sign doubled when written, and a non-ASCII place still
    // leaves the file's UTF-8 declaration.
    db.person(1).occupation = "Forge @ Mill";
    db.person(1).birthplace = "Céline's farm";
    saved = save(db);
    EXPECT_TRUE(saved.has("1 OCCU Forge @@ Mill"));
    EXPECT_TRUE(saved.has("1 CHAR UTF-8"));
    EXPECT_TRUE(saved.has("2 PLAC Céline's farm"));
}

TEST(KeptLines, NoEmptyRecordFillsAGapInTheNumbersAndTheFileOpensAgain) {
    // The ids jump from 1 to 2500 and the family is 900. Only three records may be written, and
    // rereading must find the same numbers.
    Database db = opened(gedcom({"0 @I1@ INDI", "1 NAME A /B/", "1 SEX M", "0 @I2500@ INDI", "1 NAME C /D/", "1 SEX F",
                                 "0 @F900@ FAM", "1 HUSB @I1@", "1 WIFE @I2500@"}));
    const Saved saved = save(db);
    int records = 0;
    for (const std::string& line : saved.lines) {
        // Counts the level-0 person and family lines.
        if (line.rfind("0 @I", 0) == 0 || line.rfind("0 @F", 0) == 0) ++records;
    }
    EXPECT_EQ(records, 3);
    Database reread;
    reread.createEmpty(1, 0);
    ASSERT_TRUE(readGedcom(saved.text, reread, ReadOptions{}).loaded);
    EXPECT_EQ(reread.family(900).wife(), 2500);
}

TEST(KeptLines, TheHeaderKeepsWhatTheSaveDoesNotWriteAndTheSubmitterItsOtherLines) {
    const std::string text =
        "0 HEAD\n1 SOUR OTHER\n2 VERS 3\n1 SUBM @U1@\n1 COPR Mine\n1 PLAC\n2 FORM Town, County\n1 CHAR ANSI\n"
        "0 @U1@ SUBM\n1 NAME Jo Bloggs\n1 ADDR 1 Lane\n2 CONT Town\n1 EMAIL jo@@example.org\n"
        "0 @I1@ INDI\n1 NAME A /B/\n1 SUBM @U1@\n0 TRLR\n";
    Database db = opened(text);
    Saved saved = save(db);
    EXPECT_TRUE(saved.has("1 COPR Mine"));
    EXPECT_TRUE(saved.has("2 FORM Town, County"));
    // The other program's VERS goes, since its SOUR block is rewritten.
    EXPECT_FALSE(saved.has("2 VERS 3"));
    // The submitter keeps its number and its lines; the header's lines stay in their order.
    EXPECT_EQ(saved.record("0 @U1@ SUBM"), (std::vector<std::string>{"0 @U1@ SUBM", "1 NAME Jo Bloggs", "1 ADDR 1 Lane",
                                                                     "2 CONT Town", "1 EMAIL jo@@example.org"}));
    // The file's own submitter is kept, so no default submitter record is added.
    EXPECT_FALSE(saved.has("0 @SUBM@ SUBM"));
    // The writer's SOUR block comes first, then the file's kept header lines in their order,
    // including CHAR ANSI, then DATE, FILE and GEDC.
    EXPECT_EQ(saved.record("0 HEAD"),
              (std::vector<std::string>{"0 HEAD", "1 SOUR GOR", "2 VERS " + std::string(programVersion()), "2 NAME GORVANE",
                                        "3 ADDR Gorvane Software, 7 Orchard Row, Little Harlow, Essex CM17 0QX, England",
                                        "1 SUBM @U1@", "1 COPR Mine", "1 PLAC", "2 FORM Town, County", "1 CHAR ANSI",
                                        "1 DATE 13-Dec-26", "1 FILE TEST.GED", "1 GEDC", "2 VERS 5.5.1",
                                        "2 FORM LINEAGE-LINKED"}));

    // Changing the name and phone rewrites the submitter's NAME and adds a PHON under ADDR. Its
    // other lines stay as read.
    db.originatorname = "Jo Smith";
    db.originatorphone = "0123";
    saved = save(db);
    EXPECT_EQ(saved.record("0 @U1@ SUBM"),
              (std::vector<std::string>{"0 @U1@ SUBM", "1 NAME Jo Smith", "1 ADDR 1 Lane", "2 CONT Town", "2 PHON 0123",
                                        "1 EMAIL jo@@example.org"}));
    // An emptied field takes its lines away: none is written empty.
    db.originatorname = "";
    EXPECT_FALSE(save(db).has("1 NAME"));
}

}  // namespace
}  // namespace gorvane
