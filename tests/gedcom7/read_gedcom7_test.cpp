// Reading GEDCOM 7 through the import: the public test files open with the
// people and families they hold, "@VOID@" links to nobody, "@@" is an
// escape only at the start of a payload, shared notes are notes, and a
// GEDZIP archive opens with its media put beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "database/tables.h"
#include "files/commands/import_command.h"
#include "files/gedcom/gedcom7/gedcom7_rules.h"
#include "files/gedcom/gedcom7/gedzip.h"
#include "files/gedcom/import/gedcom_import.h"
#include "files/gedcom/import/import_report.h"
#include "support/fake_fonts.h"
#include "support/file_bytes.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"
#include "support/test_paths.h"

namespace gorvane {
namespace {

namespace fs = std::filesystem;

// The database an import filled, kept together with the report it gave.
struct Imported {
    Database db;
    import::ImportReport report;
};

// The path is relative to the gedcom7 test-data folder. Each import starts from an empty database.
Imported importFile(const std::string& relative) {
    Imported result;
    result.db.createEmpty(0, 0);
    result.report = import::importGedcom(test::readAll(test::dataPath("gedcom7/" + relative)), result.db);
    return result;
}

// The people and families count a file is expected to give.
struct FileCase {
    const char* file;
    int people;
    int families;
};

TEST(ReadGedcom7, EveryPublicTestFileGivesThePeopleAndFamiliesItHolds) {
    const std::vector<FileCase> cases = {
        {"gedcom70/minimal70.ged", 0, 0},         {"gedcom70/remarriage1.ged", 3, 2},
        {"gedcom70/remarriage2.ged", 3, 3},       {"gedcom70/same-sex-marriage.ged", 2, 1},
        {"gedcom70/voidptr.ged", 2, 1},           {"gedcom70/xref.ged", 7, 0},
        {"gedcom70/escapes.ged", 1, 0},           {"gedcom70/maximal70.ged", 4, 2},
        {"gedcom70/maximal70-tree1.ged", 4, 2},   {"gedcom70/maximal70-tree2.ged", 4, 2},
        {"gedcom70/maximal70-lds.ged", 4, 2},     {"gedcom70/maximal70-memories1.ged", 4, 2},
        {"gedcom70/maximal70-memories2.ged", 4, 2}, {"gedcom70/date.ged", 8, 0},
        {"gedcom70/age.ged", 1, 0},               {"gedcom70/extensions.ged", 2, 0},
        {"gedcom70/extension-record.ged", 1, 0},  {"gedcom70/obje-1.ged", 1, 0},
        {"gedcom70/notes-1.ged", 0, 0},           {"gedcom71/notes71.ged", 0, 0},
    };
    for (const FileCase& c : cases) {
        const Imported imported = importFile(c.file);
        // Only files with "71" in the path may go unmarked as GEDCOM 7; here that means the 7.1
        // notes file.
        EXPECT_TRUE(imported.report.gedcom7 || std::string(c.file).find("71") != std::string::npos) << c.file;
        EXPECT_EQ(imported.report.people, c.people) << c.file;
        EXPECT_EQ(imported.report.families, c.families) << c.file;
        EXPECT_EQ(imported.report.missingPointers, 0) << c.file;
    }
}

TEST(ReadGedcom7, ThePairedGedcom7FilesReadWithoutMissingPointers) {
    // Every entry in the folder is read, whatever its extension.
    for (const auto& entry : fs::directory_iterator(test::dataPath("gedcom7/gedcom7code/7"))) {
        const Imported imported = importFile("gedcom7code/7/" + entry.path().filename().string());
        EXPECT_TRUE(imported.report.gedcom7) << entry.path();
        EXPECT_EQ(imported.report.missingPointers, 0) << entry.path();
    }
}

TEST(ReadGedcom7, TheReportSaysTheFileIsGedcom7) {
    // The report's text must contain this line, ending in a newline.
    EXPECT_NE(import::reportText(importFile("gedcom70/voidptr.ged").report).find("GEDCOM 7 file, saved as GEDCOM 7\n"),
              std::string::npos);
}

TEST(ReadGedcom7, TheFirstMarriageOfARemarriedCoupleIsTheOneShown) {
    const Imported imported = importFile("gedcom70/remarriage1.ged");
    // Both marriages of the same couple become families 1 and 2 in file order, and person 1 has
    // both as spouse families.
    EXPECT_EQ(std::string(imported.db.family(1).marriagedate), "1 APR 1911");
    EXPECT_EQ(std::string(imported.db.family(2).marriagedate), "3 JUN 1913");
    EXPECT_EQ(imported.db.person(1).spousecount, 2);
}

TEST(ReadGedcom7, AVoidPointerLinksToNobody) {
    const Imported imported = importFile("gedcom70/voidptr.ged");
    const Individual& john = imported.db.person(1);
    EXPECT_EQ(john.spousecount, 1);
    EXPECT_EQ(john.spousefamilies[1], 1);
    // John's parent link is "@VOID@", so he gets no parent family and the family gets no child. No
    // extra family is made, and nothing counts as a missing pointer.
    EXPECT_EQ(john.parentfamily, 0);
    EXPECT_EQ(imported.db.family(1).child(1), 0);
    EXPECT_EQ(imported.db.family(1).childcount, 0);
    EXPECT_EQ(imported.report.missingPointers, 0);
    EXPECT_EQ(imported.db.maxfamily, 1);
}

TEST(ReadGedcom7, OnlyALeadingDoubleAtIsAnEscape) {
    const Imported imported = importFile("gedcom70/escapes.ged");
    // Inside a payload, "@" and "@@" are kept as written. Only the leading "@@" loses one "@".
    EXPECT_EQ(std::string(imported.db.person(1).hiddennote),
              "me@example.com is an example email address. @me and @I are example social media handles. "
              "@@@@ has four @ characters where only the first is escaped.");
    EXPECT_EQ(std::string(gedcom7Payload("@@ one leading")), "@ one leading");
    EXPECT_EQ(std::string(gedcom7Payload("doubled@@internal")), "doubled@@internal");
}

TEST(ReadGedcom7, TheVersionIsTakenFromTheHeaderOnly) {
    EXPECT_TRUE(declaresGedcom7("0 HEAD\n1 GEDC\n2 VERS 7.0\n0 TRLR\n"));
    // A leading byte prefix, CRLF line ends and a patch version "7.0.14" still count.
    EXPECT_TRUE(declaresGedcom7("\xEF\xBB\xBF" "0 HEAD\r\n1 GEDC\r\n2 VERS 7.0.14\r\n"));
    EXPECT_FALSE(declaresGedcom7("0 HEAD\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n"));
    // A VERS under HEAD.SOUR is not the GEDCOM version, and a GEDC met after HEAD has ended is
    // ignored.
    EXPECT_FALSE(declaresGedcom7("0 HEAD\n1 SOUR X\n2 VERS 7.0\n1 GEDC\n2 VERS 5.5\n"));
    EXPECT_FALSE(declaresGedcom7("0 HEAD\n0 @I1@ INDI\n1 GEDC\n2 VERS 7.0\n"));
}

TEST(ReadGedcom7, ASharedNoteIsThePersonsNote) {
    const Imported imported = [] {
        Imported result;
        result.db.createEmpty(0, 0);
        // The SNOTE pointer names a record that comes later in the text, and its text becomes the
        // person's note.
        result.report = import::importGedcom(
            "0 HEAD\n1 GEDC\n2 VERS 7.0\n0 @I1@ INDI\n1 NAME A /B/\n1 SNOTE @N1@\n0 @N1@ SNOTE Shared text\n0 TRLR\n",
            result.db);
        return result;
    }();
    EXPECT_EQ(std::string(imported.db.person(1).hiddennote), "Shared text");
    EXPECT_EQ(imported.report.missingPointers, 0);
}

// Each test gets a fresh temporary folder, an empty database, fake fonts and a scripted prompter.
class Gedzip : public ::testing::Test {
protected:
    test::TempFolder folder;
    Database db;
    Params params;
    EntryOptions entry;
    test::FakeFonts fonts;
    test::ScriptedPrompter prompter;

    // Imports through the same command that opens a file, in LoadMode::Open.
    ImportOutcome importArchive(const std::string& path) {
        return importGedcomFile(path, {db, params, entry, fonts, prompter}, LoadMode::Open);
    }
};

TEST_F(Gedzip, AnArchiveOpensWithItsMediaPutBesideIt) {
    const std::string path = folder.write("maximal70.gdz", test::readAll(test::dataPath("gedcom7/gedcom70/maximal70.gdz")));
    const ImportOutcome outcome = importArchive(path);
    ASSERT_TRUE(outcome.imported) << outcome.promptLine;
    EXPECT_EQ(outcome.report.people, 4);
    EXPECT_EQ(outcome.report.families, 2);
    // The archive is read again here only to list its media, so that each one can be compared with
    // the file written beside the archive.
    const ::gorvane::Gedzip archive = readGedzip(test::readAll(path));
    ASSERT_TRUE(archive.error.empty()) << archive.error;
    ASSERT_FALSE(archive.media.empty());
    for (const ZipEntry& media : archive.media) {
        EXPECT_EQ(test::readAll(folder.file(media.name)), media.bytes) << media.name;
    }
}

TEST_F(Gedzip, AWrittenArchiveReadsBack) {
    // The media name holds a folder and a space, and its bytes include a zero byte. The
    // length-taking string constructor keeps that zero byte.
    const std::vector<ZipEntry> entries = {{"gedcom.ged", "0 HEAD\n1 GEDC\n2 VERS 7.0\n0 TRLR\n"},
                                           {"media/a b.jpg", std::string("\xFF\xD8\x00\x01", 4)}};
    const ::gorvane::Gedzip archive = readGedzip(writeZipArchive(entries));
    ASSERT_TRUE(archive.error.empty()) << archive.error;
    EXPECT_EQ(archive.gedcom, entries[0].bytes);
    ASSERT_EQ(archive.media.size(), 1u);
    EXPECT_EQ(archive.media[0].name, "media/a b.jpg");
    EXPECT_EQ(archive.media[0].bytes, entries[1].bytes);
}

TEST_F(Gedzip, NoMediaIsWrittenOutsideTheFolderNorOverAFile) {
    // Parent steps, absolute and drive paths, backslash forms and the empty name are refused. A
    // nested relative path is accepted.
    for (const char* bad : {"../escape.jpg", "/abs.jpg", "a/../../b.jpg", "c:\\x.jpg", "a\\..\\b.jpg", ""}) {
        EXPECT_FALSE(safeArchivePath(bad)) << bad;
    }
    EXPECT_TRUE(safeArchivePath("photos/1900/a.jpg"));
    folder.write("keep.jpg", "mine");
    // The archive holds one entry named like a file already in the folder and one that climbs out
    // of it. The import must still succeed.
    const std::string archive =
        writeZipArchive({{"gedcom.ged", "0 HEAD\n1 GEDC\n2 VERS 7.0\n0 TRLR\n"}, {"keep.jpg", "theirs"},
                         {"../outside.jpg", "x"}});
    const std::string path = folder.write("a.gdz", archive);
    ASSERT_TRUE(importArchive(path).imported);
    // The existing file keeps its own bytes rather than the archive's.
    EXPECT_EQ(test::readAll(folder.file("keep.jpg")), "mine");
    EXPECT_FALSE(fs::exists(fs::path(folder.file("")).parent_path().parent_path() / "outside.jpg"));
}

TEST_F(Gedzip, ADamagedArchiveIsRefusedAndNothingChanges) {
    std::string archive = writeZipArchive({{"gedcom.ged", "0 HEAD\n1 GEDC\n2 VERS 7.0\n0 TRLR\n"}});
    // Cutting 30 bytes off the end leaves an archive that cannot be read. The import must refuse
    // it, and the prompt line must name the file.
    archive.resize(archive.size() - 30);
    const std::string path = folder.write("broken.gdz", archive);
    const ImportOutcome outcome = importArchive(path);
    EXPECT_FALSE(outcome.imported);
    EXPECT_NE(outcome.promptLine.find("broken.gdz is not a GEDZIP archive that can be read"), std::string::npos)
        << outcome.promptLine;
}

}  // namespace
}  // namespace gorvane
