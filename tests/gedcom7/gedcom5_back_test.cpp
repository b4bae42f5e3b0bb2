// GEDCOM 7 files exported as GEDCOM 5.5.1 for older programs: no structure
// only GEDCOM 7 has is left, and the 5.5.1 file reads back as the original.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "database/tables.h"
#include "files/commands/export_command.h"
#include "files/gedcom/gedcom7/to_gedcom5.h"
#include "files/gedcom/import/gedcom_import.h"
#include "files/gedcom/tree/gedcom_tree.h"
#include "support/file_bytes.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"
#include "support/test_paths.h"

namespace gorvane {
namespace {

namespace fs = std::filesystem;

// The database an import filled, kept together with the report it gave.
struct Read {
    Database db;
    import::ImportReport report;
};

// Each read starts from an empty database, so person and family ids come only from the text.
Read importText(const std::string& text) {
    Read read;
    read.db.createEmpty(0, 0);
    read.report = import::importGedcom(text, read.db);
    return read;
}

// Runs the full export command. The scripted prompter answers the save dialog with a file in a
// temporary folder. All living people are exported in full and private items are kept, so nothing
// is left out that could make the read-back differ. The file is read before the folder goes out of
// scope.
std::string exportedAsGedcom5(Database& db) {
    const test::TempFolder folder;
    Params params;
    test::ScriptedPrompter prompter;
    prompter.saveAnswers.push_back(folder.file("out.ged"));
    db.currentfile = "in.ged";
    SaveContext context{db, params, prompter, DateOrder::DayFirst, "14-Dec-26"};
    ExportRequest request;
    request.share.living = LivingPeople::Full;
    request.share.leaveOutPrivate = false;
    request.gedcom5 = true;
    EXPECT_TRUE(runExport(context, request).saved);
    return test::readAll(folder.file("out.ged"));
}

// A date as both versions mean it: calendar escapes as calendar names, an
// interpreted date and a phrase as the date alone (a field holds the first
// 20 characters, so only what both hold of it is compared).
std::string dateMeant(std::string_view stored) {
    // "@#DJULIAN@ 1 JAN 1700" becomes "JULIAN 1 JAN 1700", then the first 12 characters, "JULIAN 1
    // JAN".
    std::string date(stored);
    for (const auto& [escape, name] : {std::pair{"@#DJULIAN@", "JULIAN"}, std::pair{"@#DHEBREW@", "HEBREW"},
                                       std::pair{"@#DFRENCH R@", "FRENCH_R"}}) {
        if (const std::size_t at = date.find(escape); at != std::string::npos) date.replace(at, std::strlen(escape), name);
    }
    // "INT 1700 (After the plague)" loses "INT ", then the phrase, then the trailing space,
    // leaving "1700".
    if (date.starts_with("INT ")) date = date.substr(4);
    if (const std::size_t open = date.find('('); open != std::string::npos) date = date.substr(0, open);
    while (!date.empty() && date.back() == ' ') date.pop_back();
    return date.substr(0, 12);
}

// Fields are joined with "|" so that a failed comparison shows which field differs. Dates are
// compared through dateMeant.
std::string personText(const Individual& p) {
    return std::string(p.forenames) + "|" + std::string(p.surname) + "|" + std::string(p.sex) + "|" +
           dateMeant(p.birthdate) + "|" + std::string(p.birthplace) + "|" + dateMeant(p.deathdate) + "|" +
           std::string(p.hiddennote) + "|" + std::to_string(p.spousecount) + "|" + std::to_string(p.parentfamily);
}

std::string familyText(const Family& f) {
    std::string text = dateMeant(f.marriagedate) + "|" + std::string(f.marriageplace) + "|" + std::string(f.familynote);
    // Member slots 1 to kLastMemberSlot are compared; slot 0 is not.
    for (int slot = 1; slot <= kLastMemberSlot; ++slot) text += "," + std::to_string(f.members[static_cast<std::size_t>(slot)]);
    return text;
}

TEST(Gedcom5Back, EveryGedcom7TestFileReadsBackAsTheOriginal) {
    std::vector<std::string> files;
    for (const char* folder : {"gedcom70", "gedcom7code/7"}) {
        for (const auto& entry : fs::directory_iterator(test::dataPath(std::string("gedcom7/") + folder))) {
            if (entry.path().extension() == ".ged") files.push_back(entry.path().string());
        }
    }
    // Guards against the data folders being empty or not found, which would let the loop pass with
    // nothing checked.
    ASSERT_GT(files.size(), 10u);
    for (const std::string& file : files) {
        Read original = importText(test::readAll(file));
        const std::string gedcom5 = exportedAsGedcom5(original.db);
        EXPECT_FALSE(holdsGedcom7Structures(parseGedcomTree(gedcom5))) << file;
        EXPECT_EQ(gedcom5.find("@VOID@"), std::string::npos) << file;
        const Read back = importText(gedcom5);
        EXPECT_FALSE(back.report.gedcom7) << file;
        EXPECT_EQ(back.report.people, original.report.people) << file;
        EXPECT_EQ(back.report.families, original.report.families) << file;
        EXPECT_EQ(back.report.missingPointers, 0) << file;
        // People and families are compared by id, so the re-import must number them as the first
        // import did.
        for (int id = 1; id <= original.db.maxindividual; ++id) {
            EXPECT_EQ(personText(back.db.person(id)), personText(original.db.person(id))) << file << " person " << id;
        }
        for (int f = 1; f <= original.db.maxfamily; ++f) {
            EXPECT_EQ(familyText(back.db.family(f)), familyText(original.db.family(f))) << file << " family " << f;
        }
    }
}

// The expected text shows each conversion. HEAD loses GEDC and SCHMA. A calendar name becomes an
// escape. A SOUR @VOID@ becomes its note's text, and an empty DATE keeps only "(phrase)". Every
// "@" in a payload is doubled, EXID of type AFN becomes AFN, and UID becomes _UID. SEX X becomes
// U, SNOTE becomes NOTE, and FAMC @VOID@ is dropped. Lines end in CRLF.
TEST(Gedcom5Back, PhrasesEscapesAndIdsTakeTheirGedcom5Form) {
    GedcomTree tree = parseGedcomTree(
        "0 HEAD\n1 GEDC\n2 VERS 7.0\n1 SCHMA\n2 TAG _X https://x.example/\n0 @I1@ INDI\n1 NAME A /B/\n"
        "1 BIRT\n2 DATE JULIAN 1 JAN 1700\n2 SOUR @VOID@\n3 NOTE Parish book\n1 DEAT\n2 DATE\n3 PHRASE In the war\n"
        "1 NOTE me@home and @@start\n1 EXID 12AB\n2 TYPE https://gedcom.io/terms/v7/AFN\n1 UID 0f3c\n1 SEX X\n"
        "1 SNOTE @N1@\n1 FAMC @VOID@\n0 @N1@ SNOTE Shared\n0 TRLR\n");
    convertToGedcom5(tree);
    EXPECT_EQ(writeGedcomTree(tree),
              "0 HEAD\r\n0 @I1@ INDI\r\n1 NAME A /B/\r\n1 BIRT\r\n2 DATE @#DJULIAN@ 1 JAN 1700\r\n"
              "2 SOUR Parish book\r\n1 DEAT\r\n2 DATE (In the war)\r\n1 NOTE me@@home and @@@@start\r\n1 AFN 12AB\r\n"
              "1 _UID 0f3c\r\n1 SEX U\r\n1 NOTE @N1@\r\n0 @N1@ NOTE Shared\r\n0 TRLR\r\n");
}

// A phrase that is itself a 5.5.1 date, such as the dual year "1693/94", replaces the date. Any
// other phrase gives "INT date (phrase)".
TEST(Gedcom5Back, APhraseThatIsAGedcom5DateComesBackAsTheDate) {
    GedcomTree tree = parseGedcomTree(
        "0 HEAD\n1 GEDC\n2 VERS 7.0\n0 @I1@ INDI\n1 BIRT\n2 DATE 1694\n3 PHRASE 1693/94\n"
        "1 DEAT\n2 DATE 24 FEB 1361\n3 PHRASE 24 FEB 1360/61\n1 BURI\n2 DATE 1700\n3 PHRASE After the plague\n0 TRLR\n");
    convertToGedcom5(tree);
    EXPECT_EQ(writeGedcomTree(tree),
              "0 HEAD\r\n0 @I1@ INDI\r\n1 BIRT\r\n2 DATE 1693/94\r\n1 DEAT\r\n2 DATE 24 FEB 1360/61\r\n"
              "1 BURI\r\n2 DATE INT 1700 (After the plague)\r\n0 TRLR\r\n");
}

}  // namespace
}  // namespace gorvane
