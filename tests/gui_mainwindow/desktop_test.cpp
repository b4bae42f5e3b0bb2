// The desktop conventions of the main window: the title, Save under the
// file's name, Save As, Cancel at the save-changes question, the recent
// files, a dropped file, the hint line, the unused ID numbers and the lists
// after an undo.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include "gui_support/window_harness.h"
#include "mainwindow/recent_files.h"

namespace gorvane::test {
namespace {

// The title carries Qt's "[*]" placeholder, so the window-modified flag decides whether an
// asterisk shows. Before any file is open the title is the program name alone. Setting datachanged
// changes nothing until updateTitle runs again, which is why every check follows a call to it.
TEST(Title, NamesTheFileAndMarksUnsavedChanges) {
    WindowHarness h;
    h.window->updateTitle();
    EXPECT_EQ(h.window->windowTitle(), "Gorvane");
    h.open(smallFamily());
    h.window->updateTitle();
    EXPECT_EQ(h.window->windowTitle(), "Gorvane - small-family.ged[*]");
    EXPECT_FALSE(h.window->isWindowModified());
    h.state.database.datachanged = true;
    h.window->updateTitle();
    EXPECT_TRUE(h.window->isWindowModified());  // shown as "Gorvane - small-family.ged*"
}

TEST(SaveMenu, SaveWritesTheFileUnderItsNameWithoutAsking) {
    WindowHarness h;
    TempCopy copy(smallFamily());
    h.open(copy.path);
    // The new forename is looked for in the written bytes, which shows that the in-memory edit
    // reached the file on disk.
    h.state.database.person(1).setForenames("Jonathan");
    h.state.database.datachanged = true;
    h.trigger(MenuPlace::SaveFile);

    EXPECT_TRUE(h.prompter.saveRequests.empty());  // no dialog
    EXPECT_TRUE(h.prompter.messages.empty());      // no overwrite question
    EXPECT_TRUE(h.prompter.headersShown.empty());  // no header form
    EXPECT_FALSE(h.state.database.datachanged);
    // family.bkg is the earlier contents, kept beside the file that was just written.
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(copy.file("family.bkg"))));  // the old file kept
    QFile saved(QString::fromStdString(copy.path));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("Jonathan"));
    EXPECT_EQ(h.fileLine(), "Gedcom format file family.ged now in memory");
}

// A new file has no name yet, so Save falls back to the save dialog and then the header form, each
// shown exactly once. The chosen name is kept in currentfile without its folder.
TEST(SaveMenu, NewWorkGoesThroughTheDialogAndTheHeaderForm) {
    WindowHarness h;
    TempCopy folder(smallFamily());
    h.trigger(MenuPlace::NewFile);
    h.prompter.saveAnswers.push_back(folder.file("mine.ged"));
    h.trigger(MenuPlace::SaveFile);
    EXPECT_EQ(h.prompter.saveRequests.size(), 1u);
    EXPECT_EQ(h.prompter.headersShown.size(), 1u);
    EXPECT_EQ(h.state.database.currentfile, "mine.ged");
}

// The header answers are queued before the trigger because the scripted prompter hands out queued
// answers in order. Filling in the form counts as a change to the data.
TEST(SaveMenu, TheHeaderFormStaysUnderFile) {
    WindowHarness h;
    h.open(smallFamily());
    h.prompter.headerAnswers.push_back(HeaderFields{"Ann Archivist", "1 High St", "555"});
    h.trigger(MenuPlace::HeaderForm);
    EXPECT_EQ(h.prompter.headersShown.size(), 1u);
    EXPECT_EQ(h.state.database.originatorname, "Ann Archivist");
    EXPECT_TRUE(h.state.database.datachanged);
}

// Each of New, Open and Exit asks the save-changes question once, and Cancel stops that command
// there. The recorded message count therefore grows from 1 to 2 to 3, while the file name and
// datachanged stay as they were.
TEST(SaveNow, CancelStopsTheCommandThatAsked) {
    WindowHarness h;
    h.open(smallFamily());
    h.state.database.datachanged = true;

    h.prompter.messageAnswers.push_back(MessageAnswer::Cancel);
    h.trigger(MenuPlace::NewFile);
    ASSERT_EQ(h.prompter.messages.size(), 1u);
    EXPECT_EQ(h.prompter.messages[0].caption, "SAVE NOW (or lose your changes)!!!");
    EXPECT_EQ(h.prompter.messages[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(h.state.database.currentfile, "small-family.ged");
    EXPECT_TRUE(h.state.database.datachanged);

    h.prompter.messageAnswers.push_back(MessageAnswer::Cancel);
    // Cancel comes before the file dialog, so openRequests still holds only the request from the
    // first open.
    h.open(smallFamily());
    EXPECT_TRUE(h.prompter.openRequests.size() == 1u);  // the second open never asked for a file
    EXPECT_TRUE(h.state.database.datachanged);

    h.prompter.messageAnswers.push_back(MessageAnswer::Cancel);
    // Cancel at the save question ends Exit before the quit question is asked, so the window stays
    // open.
    h.trigger(MenuPlace::Exit);
    EXPECT_EQ(h.prompter.messages.size(), 3u);  // no "Are you sure you want to quit??"
    EXPECT_FALSE(h.window->ended());
}

// withRecentFile returns the list with the path moved to the front, with no second copy of it, and
// eight entries at most. Adding /f1 through /f9 leaves /f9 first and /f2 last, because /f1 has
// dropped off the end. Adding /f5 again moves it to the front and leaves only one /f5.
TEST(RecentFiles, TheLatestFirstEightAtMost) {
    std::vector<std::string> paths;
    for (int i = 1; i <= 9; ++i) paths = withRecentFile(paths, "/f" + std::to_string(i) + ".ged");
    ASSERT_EQ(paths.size(), 8u);
    EXPECT_EQ(paths.front(), "/f9.ged");
    EXPECT_EQ(paths.back(), "/f2.ged");
    paths = withRecentFile(paths, "/f5.ged");
    EXPECT_EQ(paths.front(), "/f5.ged");
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/f5.ged"), 1);
}

// Each opened file goes to the front of the Recent Files submenu, labelled with an ampersand
// number and the bare file name. Triggering an entry reopens that file. The paths are kept at
// `store`, so a RecentFiles built later on the same store reads both back.
TEST(RecentFiles, OpenedFilesAreListedUnderFileAndOpenAgain) {
    WindowHarness h;
    TempCopy one(smallFamily(), "one.ged");
    TempCopy two(smallFamily(), "two.ged");
    const std::string store = one.file("recent-files");
    new RecentFiles(*h.window, store);
    h.open(one.path);
    h.open(two.path);
    QMenu* menu = h.action(MenuPlace::RecentFiles)->menu();
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0]->text(), "&1 two.ged");
    EXPECT_EQ(menu->actions()[1]->text(), "&2 one.ged");

    menu->actions()[1]->trigger();
    EXPECT_EQ(h.state.database.currentfile, "one.ged");

    // The next start finds them.
    WindowHarness again;
    auto* kept = new RecentFiles(*again.window, store);
    EXPECT_EQ(kept->paths().size(), 2u);
}

// A drag carrying a local .ged URL is accepted on enter and opens the file on drop. processEvents
// runs before the checks so that any work the drop left on the event queue is done. A .txt URL is
// marked unaccepted beforehand, so only the window accepting it could turn the flag on.
TEST(DroppedFile, AGedFileDroppedOnTheWindowOpens) {
    WindowHarness h;
    TempCopy copy(smallFamily());
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(copy.path))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(h.window.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(h.window.get(), &drop);
    QCoreApplication::processEvents();
    EXPECT_EQ(h.state.database.currentfile, "family.ged");
    EXPECT_TRUE(h.window->dataCommandsEnabled());

    QMimeData text;
    text.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/notes.txt"))});
    QDragEnterEvent other(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    other.setAccepted(false);
    QCoreApplication::sendEvent(h.window.get(), &other);
    EXPECT_FALSE(other.isAccepted());
}

// Entering a toolbar icon puts its hint on the status line, and leaving the icon clears the line
// to empty.
TEST(HintLine, AToolbarHintGoesWhenTheMouseLeaves) {
    WindowHarness h;
    QWidget* open = h.icon(ToolIcon::Open);
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(open, &enter);
    EXPECT_EQ(h.statusLine(), "Open existing GEDCOM file");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(open, &leave);
    EXPECT_EQ(h.statusLine(), "");
}

TEST(UnusedIds, TheViewMenuHidesThem) {
    WindowHarness h;
    TempCopy copy(smallFamily());
    {
        // The copy is overwritten with people numbered 1 and 4 only, which leaves 2 and 3 unused.
        QFile file(QString::fromStdString(copy.path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("0 HEAD\n0 @I1@ INDI\n1 NAME Ann /Lee/\n1 SEX F\n0 @I4@ INDI\n1 NAME Tom /Lee/\n1 SEX M\n0 TRLR\n");
    }
    h.open(copy.path);
    // The ID-order list shows the unused numbers as rows holding just the number and a space. This
    // holds while the View menu item is checked; unchecking it leaves only the two real people.
    h.window->actionById("list.idorder")->trigger();
    EXPECT_EQ(h.window->lists().lines(NameSource::IdList),
              (std::vector<std::string>{"1 Ann Lee", "2 ", "3 ", "4 Tom Lee"}));
    QAction* shown = h.window->actionById("view.unusedids");
    ASSERT_TRUE(shown->isChecked());
    shown->trigger();
    EXPECT_EQ(h.window->lists().lines(NameSource::IdList), (std::vector<std::string>{"1 Ann Lee", "4 Tom Lee"}));
}

}  // namespace
}  // namespace gorvane::test
