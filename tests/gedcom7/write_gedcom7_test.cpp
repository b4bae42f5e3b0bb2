// Writing GEDCOM 7: GEDCOM 5.5.1 structures converted by the 7.0 rules, the
// output checked by a strict validator, and GEDZIP archives with the media.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "files/commands/export_command.h"
#include "files/gedcom/gedcom7/gedzip.h"
#include "files/gedcom/gedcom7/to_gedcom7.h"
#include "files/gedcom/import/gedcom_import.h"
#include "files/gedcom/tree/gedcom_tree.h"
#include "gedcom7_validator.h"
#include "support/file_bytes.h"
#include "support/realworld_files.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"
#include "support/test_paths.h"

namespace gorvane {
namespace {

namespace fs = std::filesystem;
// kToday is handed to the conversion and the export as the current date. The converted header's
// DATE line is expected to follow this constant rather than the DATE line of the source header.
constexpr CalendarDate kToday{2026, 12, 14};

// Parses GEDCOM 5 text into a tree, rewrites that tree in place by the 7.0 rules with kToday as
// today, and writes it back out. The expected fragments show the writer ends every line with CR
// LF, even when the input used bare LF.
std::string converted(std::string_view gedcom5) {
    GedcomTree tree = parseGedcomTree(gedcom5);
    convertToGedcom7(tree, kToday);
    return writeGedcomTree(tree);
}

// Puts one fault on each line, each followed by a newline. An empty list gives an empty string, so
// EXPECT_EQ against "" passes when there are no faults and prints all of them when there are some.
std::string joined(const std::vector<std::string>& faults) {
    std::string text;
    for (const std::string& fault : faults) text += fault + "\n";
    return text;
}

// The empty string counts as both a valid date and a valid age. A valid date needs upper-case
// months and keywords, a year, and AND after BET. Mixed case, slashes, parentheses, a day and
// month with no year, or a BET with no AND are refused. For ages, "<8y" fails while "< 8y" passes,
// so the sign must be followed by a space. Units must come in the order y, m, d, so "3d 2m" fails,
// and a number with no unit fails too.
TEST(Gedcom7Values, DatesAgesAndFilePaths) {
    for (const char* date : {"", "1900", "3 MAR 1900", "MAR 1900", "ABT 1900", "BET 1900 AND 1910", "FROM 1900 TO 1901",
                             "TO 1900", "JULIAN 1 JAN 1700", "44 BCE", "HEBREW 1 TSH 5700", "AFT 1850"}) {
        EXPECT_TRUE(isGedcom7Date(date)) << date;
    }
    for (const char* date : {"Abt 1900", "1900/01", "(unknown)", "INT 1900 (about)", "3 Mar 1900", "1 JAN", "BET 1900"}) {
        EXPECT_FALSE(isGedcom7Date(date)) << date;
    }
    for (const char* age : {"72y", "< 8y", "> 1y 3m", "0y", "2m 3d", ""}) EXPECT_TRUE(isGedcom7Age(age)) << age;
    for (const char* age : {"72", "<8y", "3d 2m", "CHILD", "y"}) EXPECT_FALSE(isGedcom7Age(age)) << age;
    // A drive-letter path has its backslashes turned into slashes and gains the file scheme. An
    // absolute POSIX path gains the scheme before its leading slash, and spaces become %20 in
    // both. A relative path and a value that already has a scheme pass through unchanged.
    EXPECT_EQ(fileUri("C:\\Photos\\my dad.jpg"), "file:///C:/Photos/my%20dad.jpg");
    EXPECT_EQ(fileUri("photos/a.jpg"), "photos/a.jpg");
    EXPECT_EQ(fileUri("/home/a/b c.png"), "file:///home/a/b%20c.png");
    EXPECT_EQ(fileUri("https://example.com/a.jpg"), "https://example.com/a.jpg");
}

TEST(ConvertToGedcom7, TheRulesOfTheVersionAreApplied) {
    const std::string gedcom5 =
        "0 HEAD\n1 SOUR GOR\n2 VERS 4.10\n2 NAME GORVANE\n3 ADDR 7 Orchard Row\n1 DEST PAF\n1 DATE 12-Jan-99\n"
        "1 CHAR IBMPC\n1 SUBM @SUBM@\n1 FILE A.GED\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n1 LANG English\n"
        "0 @SUBM@ SUBM\n1 NAME Ann\n1 ADDR 1 Lane\n2 PHON 555\n"
        "0 @I1@ INDI\n1 NAME John /SMITH/\n2 ROMN Jon /Smit/\n3 TYPE pinyin\n1 ALIA Jack\n1 NAMR Yochanan\n1 SEX M\n"
        "1 ADDR 1 High St\n2 PHON 0123\n1 BIRT\n2 DATE Abt 1850\n2 PLAC Leeds\n2 SOUR Parish register\n"
        "1 DEAT\n2 DATE INT 1900 (about new year)\n2 AGE 49\n1 BURI \n2 DATE (unknown)\n"
        "1 NOTE mail me@@home.com\n2 CONC  please\n2 CONT @@ at the start\n1 NOTE @N1@\n1 AFN 12AB-34\n1 RIN 7\n"
        "1 OBJE\n2 FILE C:\\Photos\\john smith.jpg\n2 FORM jpg\n2 TITL John\n1 FAMS @F1@\n1 FAMS @F9@\n"
        "0 @F1@ FAM\n1 HUSB @I1@\n1 MARR\n2 DATE 1 jun 1875\n0 @N1@ NOTE A shared\n1 CONC  note\n0 TRLR\n";
    // Each expected fragment is looked up as a substring anywhere in the output, not at a fixed
    // position. That is why most fragments carry their following lines: they pin each structure to
    // the parent it must end up under.
    const std::string text = converted(gedcom5);
    EXPECT_EQ(joined(test::gedcom7Faults(text)), "");
    // The submitter's PHON moves out from under ADDR to level 1, while the person's ADDR and PHON
    // are wrapped in a new RESI. A source citation given as bare text becomes a @VOID@ pointer
    // with a NOTE. INT and parenthesised dates keep their text as a PHRASE, and AGE 49 gains "y".
    // An inline OBJE becomes a new @M1@ record with a file URI and a media type. The FAMS to the
    // absent @F9@ becomes @VOID@, AFN and RIN become EXID with a TYPE, and the non-standard NAMR
    // is written as _NAMR and declared under SCHMA.
    for (const char* expected :
         {"1 GEDC\r\n2 VERS 7.0\r\n", "2 CORP Gorvane Software\r\n3 ADDR 7 Orchard Row\r\n", "1 DATE 14 DEC 2026\r\n",
          "1 LANG en\r\n", "1 ADDR 1 Lane\r\n1 PHON 555\r\n", "2 TRAN Jon /Smit/\r\n3 LANG und-Latn\r\n",
          "1 NAME Jack\r\n2 TYPE AKA\r\n", "1 _NAMR Yochanan\r\n", "1 RESI\r\n2 ADDR 1 High St\r\n2 PHON 0123\r\n",
          "2 DATE ABT 1850\r\n", "2 SOUR @VOID@\r\n3 NOTE Parish register\r\n",
          "2 DATE 1900\r\n3 PHRASE about new year\r\n", "2 AGE 49y\r\n", "2 DATE\r\n3 PHRASE unknown\r\n",
          "1 NOTE mail me@home.com please\r\n2 CONT @@ at the start\r\n", "1 SNOTE @N1@\r\n",
          "1 EXID 12AB-34\r\n2 TYPE https://gedcom.io/terms/v7/AFN\r\n", "1 EXID 7\r\n2 TYPE https://gedcom.io/terms/v7/RIN\r\n",
          "1 OBJE @M1@\r\n", "0 @M1@ OBJE\r\n1 FILE file:///C:/Photos/john%20smith.jpg\r\n2 FORM image/jpeg\r\n",
          "1 FAMS @VOID@\r\n", "2 DATE 1 JUN 1875\r\n", "0 @N1@ SNOTE A shared note\r\n",
          "1 SCHMA\r\n2 TAG _NAMR https://gorvane.invalid/terms/_NAMR\r\n"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\nin\n" << text;
    }
    // A submitter ADDR and PHON with no values are dropped whole. A header with no substructures
    // is written back bare, with no GEDC added.
    EXPECT_EQ(converted("0 HEAD\n0 @U@ SUBM\n1 NAME A\n1 ADDR\n2 PHON\n0 TRLR\n"),
              "0 HEAD\r\n0 @U@ SUBM\r\n1 NAME A\r\n0 TRLR\r\n");
    // CHAR, the GEDC FORM, the header FILE line and every CONC are gone from the output. The last
    // fragment checks that the submitter's PHON no longer sits at level 2 under ADDR.
    for (const char* gone : {"CHAR", "FORM LINEAGE", "1 FILE A.GED", "CONC", "@SUBM@ SUBM\r\n1 NAME Ann\r\n1 ADDR 1 Lane\r\n2 PHON"}) {
        EXPECT_EQ(text.find(gone), std::string::npos) << gone;
    }
}

// A GEDCOM file read as the import reads it and exported as GEDCOM 7.
std::string exportedAsGedcom7(const std::string& path) {
    // Starts from an empty database, so every record in the output comes from the imported file.
    Database db;
    db.createEmpty(0, 0);
    import::importGedcom(test::readAll(path), db);
    db.currentfile = "family.ged";
    const test::TempFolder folder;
    Params params;
    test::ScriptedPrompter prompter;
    prompter.saveAnswers.push_back(folder.file("out.ged"));
    SaveContext context{db, params, prompter, DateOrder::DayFirst, "14-Dec-26"};
    ExportRequest request;
    // Living people are shared in full and private items are kept, so nothing is filtered out
    // before the validator sees it.
    request.share.living = LivingPeople::Full;
    request.share.leaveOutPrivate = false;
    request.gedcom7 = true;
    request.today = kToday;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return from the function and can
    // only be used where the function returns void. This helper returns a string.
    EXPECT_TRUE(runExport(context, request).saved) << path;
    return test::readAll(folder.file("out.ged"));
}

// Every real-world GEDCOM 5 file, and every GEDCOM 5.5.1 file of the
// conversion pairs, exported as GEDCOM 7 passes the strict validator.
TEST(ConvertToGedcom7, EveryRealWorldFileExportsAsValidGedcom7) {
    std::vector<std::string> paths;
    for (const std::string& relative : test::realworldFiles()) paths.push_back(test::realworldPath(relative));
    // Takes every entry in the folder of GEDCOM 5 files from the conversion pairs, whatever its
    // extension.
    for (const auto& entry : fs::directory_iterator(test::dataPath("gedcom7/gedcom7code/5"))) {
        paths.push_back(entry.path().string());
    }
    std::map<std::string, int> faultKinds;
    for (const std::string& path : paths) {
        const std::vector<std::string> faults = test::gedcom7Faults(exportedAsGedcom7(path));
        for (const std::string& fault : faults) {
            std::string kind = fault.substr(fault.find(": ") + 2);
            kind = kind.substr(0, kind.find_first_of("'0123456789@"));
            ++faultKinds[kind];
        }
        // Prints at most the first ten faults of a file, so one bad file does not flood the log.
        EXPECT_EQ(faults.size(), 0u) << path << "\n"
                                     << joined(std::vector<std::string>(
                                            faults.begin(), faults.begin() + std::min<std::size_t>(faults.size(), 10)));
    }
    // Makes sure the loop did not pass because it found no files, for example when a data path is
    // wrong.
    EXPECT_GT(paths.size(), 80u);
    for (const auto& [kind, count] : faultKinds) std::cout << "fault " << count << " x " << kind << "\n";
}

TEST(ConvertToGedcom7, RelationsBecomeRoles) {
    // Relation texts become ROLE values. A text with no matching role becomes OTHER, and the
    // original text is kept as a PHRASE.
    const std::string text = exportedAsGedcom7(test::dataPath("gedcom7/gedcom7code/5/rela_1.ged"));
    for (const char* expected : {"2 ROLE NGHBR\r\n3 PHRASE neighbor\r\n", "2 ROLE OTHER\r\n3 PHRASE land-lord\r\n",
                                 "2 ROLE FRIEND\r\n2 NOTE This person"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\nin\n" << text;
    }
}

// The source points to one photo that exists and one that does not. The save dialog is answered
// with a .gdz name, and the export is read back as a GEDZIP archive.
TEST(ExportGedzip, TheArchiveHoldsTheFileAndTheMediaItPointsTo) {
    const test::TempFolder folder;
    fs::create_directories(folder.file("photos"));
    folder.write("photos/john.jpg", "JPEG bytes");
    const std::string source = folder.write(
        "family.ged",
        "0 HEAD\n1 GEDC\n2 VERS 5.5.1\n0 @I1@ INDI\n1 NAME John /Smith/\n1 SEX M\n1 OBJE\n2 FILE photos/john.jpg\n"
        "2 FORM jpg\n1 OBJE\n2 FILE photos/missing.jpg\n2 FORM jpg\n0 TRLR\n");
    Database db;
    db.createEmpty(0, 0);
    import::importGedcom(test::readAll(source), db);
    db.currentfile = "family.ged";
    Params params;
    test::ScriptedPrompter prompter;
    prompter.saveAnswers.push_back(folder.file("family.gdz"));
    SaveContext context{db, params, prompter, DateOrder::DayFirst, "14-Dec-26"};
    ExportRequest request;
    request.share.living = LivingPeople::Full;
    // folder.file("") gives the folder itself, so the relative FILE paths in the source resolve
    // against the folder where photos/john.jpg was written.
    request.mediaFolder = folder.file("");
    request.today = kToday;
    ASSERT_TRUE(runExport(context, request).saved);
    const Gedzip archive = readGedzip(test::readAll(folder.file("family.gdz")));
    ASSERT_TRUE(archive.error.empty()) << archive.error;
    EXPECT_EQ(joined(test::gedcom7Faults(archive.gedcom)), "");
    // Exactly one media entry: the missing photo is not packed. The FILE line keeps the relative
    // path, which matches the entry's name inside the archive.
    ASSERT_EQ(archive.media.size(), 1u);
    EXPECT_EQ(archive.media[0].name, "photos/john.jpg");
    EXPECT_EQ(archive.media[0].bytes, "JPEG bytes");
    EXPECT_NE(archive.gedcom.find("1 FILE photos/john.jpg"), std::string::npos);
}

}  // namespace
}  // namespace gorvane
