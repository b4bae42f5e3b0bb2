// "&Import GEDCOM from another program ..." in the File menu; Open reads
// other programs' files itself, and offers the import only for record
// numbers the tables cannot hold.
#include <gtest/gtest.h>

#include "mainwindow/import/import_menu_command.h"
#include "gui_support/window_harness.h"
#include "support/temp_folder.h"

using namespace gorvane;
using namespace gorvane::test;

namespace {

// The other program's file, shared by the first two tests.
const std::string kOtherProgram = dataPath("gui_mainwindow/other-program.ged");

// These checks hold for every import into memory: the file is renamed untitled.ged, datachanged is
// set because the data exist only in memory, and the alphabetic list shows the surname first, as
// "Lee Ann".
void expectImported(WindowHarness& h) {
    const Database& db = h.state.database;
    EXPECT_EQ(displayName(db.person(1)), "Ann Lee");
    EXPECT_EQ(db.person(1).birthplace, "Z\xC3\xBCrich");
    EXPECT_EQ(db.family(1).husband(), 2);
    EXPECT_EQ(db.family(1).child(1), 3);
    EXPECT_TRUE(db.datachanged);
    EXPECT_EQ(h.fileLine(), "Gedcom format file untitled.ged now in memory");
    EXPECT_EQ(h.promptLine(),
              "Import complete: 3 people, 1 families (not shown, kept in the file: pointers to missing records: 1) "
              "... please select from the menu or toolbar");
    EXPECT_TRUE(h.window->dataCommandsEnabled());
    EXPECT_NE(h.rowStarting(NameSource::AlphaList, "Lee Ann"), -1);
    // The report is the last message shown. rfind at position 0 only tests whether its text begins
    // with the counts.
    const RecordedMessage& report = h.prompter.messages.back();
    EXPECT_EQ(report.caption, "Import GEDCOM");
    EXPECT_EQ(report.icon, MessageIcon::Information);
    EXPECT_EQ(report.text.rfind("people 3\nfamilies 1\n", 0), 0u) << report.text;
    EXPECT_NE(report.text.find("pointers to missing records: 1, kept in the file"), std::string::npos);
}

TEST(ImportMenu, SitsAfterAppendAndWorksWithoutAFile) {
    WindowHarness h;
    ImportMenuCommand import(*h.window);
    QAction* item = h.action(MenuPlace::ImportFile);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "&Import GEDCOM from another program ...");
    EXPECT_TRUE(item->isEnabled());
    const QList<QAction*> file = h.window->menu(WindowMenu::File)->actions();
    EXPECT_EQ(file.indexOf(item), file.indexOf(h.action(MenuPlace::AppendFile)) + 1);

    // The queued answer is what the open-file prompt returns, so trigger runs the whole import
    // with no dialog on screen.
    h.prompter.openAnswers.push_back(kOtherProgram);
    item->trigger();
    // Only the report is shown; no question is asked.
    ASSERT_EQ(h.prompter.messages.size(), 1u);
    expectImported(h);
}

TEST(ImportMenu, OpenReadsAnotherProgramsFileItselfAndSaysWhatItCannotShow) {
    WindowHarness h;
    // Open reads the file directly and shows a single Ok message naming what it cannot show.
    h.open(kOtherProgram);
    ASSERT_EQ(h.prompter.messages.size(), 1u);
    EXPECT_EQ(h.prompter.messages[0].buttons, MessageButtons::Ok);
    EXPECT_NE(h.prompter.messages[0].text.find("pointers to missing records: 1, kept in the file"), std::string::npos)
        << h.prompter.messages[0].text;
    const Database& db = h.state.database;
    EXPECT_EQ(displayName(db.person(1)), "Ann Lee");
    EXPECT_EQ(db.family(1).husband(), 2);
    EXPECT_EQ(db.family(1).child(1), 3);
    // When the file is opened as it is, it counts as unchanged and keeps its own name, unlike an
    // import.
    EXPECT_FALSE(db.datachanged);
    EXPECT_EQ(h.fileLine(), "Gedcom format file other-program.ged now in memory");
}

TEST(ImportMenu, OpenOffersTheImportForNumbersItCannotKeepAndYesImports) {
    TempFolder folder;
    const std::string path = folder.file("big-numbers.ged");
    // The record number 40000 is one the tables cannot hold, so Open asks first.
    folder.write("big-numbers.ged",
                 "0 HEAD\n1 CHAR UTF-8\n0 @I40000@ INDI\n1 NAME Ann /Lee/\n1 SEX F\n0 TRLR\n");
    WindowHarness h;
    // Yes is queued before the open, since the question comes while the file is being opened.
    h.prompter.messageAnswers.push_back(MessageAnswer::Yes);
    h.open(path);
    // There is at least the question and then more; the question comes first and names the number.
    ASSERT_GE(h.prompter.messages.size(), 2u);
    EXPECT_EQ(h.prompter.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_NE(h.prompter.messages[0].text.find("40000"), std::string::npos) << h.prompter.messages[0].text;
    // The imported person is renumbered to 1, and the file becomes untitled.ged as for any import.
    EXPECT_EQ(displayName(h.state.database.person(1)), "Ann Lee");
    EXPECT_EQ(h.fileLine(), "Gedcom format file untitled.ged now in memory");
}

}  // namespace
