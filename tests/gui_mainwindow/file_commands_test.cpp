// New file, open, append, save and exit driven through the File menu.
#include <QFileInfo>

#include "gui_support/window_harness.h"

namespace gorvane::test {
namespace {

// This prompt appears after a successful load. kClickPrompt is its tail, which is shown after New,
// where nothing was loaded.
constexpr const char* kLoadedPrompt =
    "Data now loaded ... Click on an individual or ... select from the menu or toolbar";
constexpr const char* kClickPrompt = "Click on an individual or ... select from the menu or toolbar";

// Returns true if the text was ever shown on the prompt line, not only last, because the prompter
// keeps every prompt in order.
bool prompted(const ScriptedPrompter& prompter, const std::string& text) {
    return std::find(prompter.prompts.begin(), prompter.prompts.end(), text) != prompter.prompts.end();
}

// This is the save-changes question that comes before any command dropping unsaved data: Yes, No
// and Cancel, with an exclamation icon.
void expectSaveNowQuestion(const RecordedMessage& message) {
    EXPECT_EQ(message.text, "Data has been changed; Save now? ");
    EXPECT_EQ(message.caption, "SAVE NOW (or lose your changes)!!!");
    EXPECT_EQ(message.icon, MessageIcon::Exclamation);
    EXPECT_EQ(message.buttons, MessageButtons::YesNoCancel);
}

// This is the quit confirmation: Yes and No only, with a question icon.
void expectQuitQuestion(const RecordedMessage& message) {
    EXPECT_EQ(message.text, "Are you sure you want to quit??");
    EXPECT_EQ(message.caption, "Last chance");
    EXPECT_EQ(message.icon, MessageIcon::Question);
    EXPECT_EQ(message.buttons, MessageButtons::YesNo);
    EXPECT_EQ(message.defaultAnswer, MessageAnswer::No);  // Enter keeps the program running
}

// The open dialog must offer *.ged files. Loading turns on the data commands, the Actions menu,
// Append, Save and Compacted Save, and the Save and alphabetic-list icons. It also shows the
// alphabetic and root lists, with the alphabetic one current.
TEST(OpenFile, ShowsTheAlphabeticAndRootListsAndEnablesTheDataCommands) {
    WindowHarness h;
    h.open(smallFamily());

    ASSERT_EQ(h.prompter.openRequests.size(), 1u);
    EXPECT_NE(h.prompter.openRequests[0].filter.find("*.ged"), std::string::npos);
    EXPECT_EQ(h.fileLine(), "Gedcom format file small-family.ged now in memory");
    EXPECT_EQ(h.promptLine(), kLoadedPrompt);
    EXPECT_TRUE(h.window->dataCommandsEnabled());
    EXPECT_TRUE(h.window->menu(WindowMenu::Actions)->menuAction()->isEnabled());
    for (MenuPlace place : {MenuPlace::AppendFile, MenuPlace::SaveFile, MenuPlace::SaveCompacted}) {
        EXPECT_TRUE(h.action(place)->isEnabled());
    }
    EXPECT_TRUE(h.icon(ToolIcon::Save)->isVisible());
    EXPECT_TRUE(h.icon(ToolIcon::AlphaList)->isVisible());

    EXPECT_TRUE(h.window->lists().alphaListShown());
    EXPECT_FALSE(h.window->lists().idListShown());
    EXPECT_TRUE(h.window->lists().rootListShown());
    EXPECT_EQ(h.state.lists.currentlist, kAlphabeticList);
    const auto alpha = h.window->lists().lines(NameSource::AlphaList);
    // small-family has six people, listed surname first, so Brown George sorts first and Smith
    // Peter last.
    ASSERT_EQ(alpha.size(), 6u);
    EXPECT_EQ(alpha.front().substr(0, 12), "Brown George");
    EXPECT_EQ(alpha.back().substr(0, 11), "Smith Peter");
    // Root rows pair a couple with their ID numbers in brackets. The first row is set in italics.
    const auto roots = h.window->lists().lines(NameSource::RootList);
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[1], "Smith, John [1] and Jones, Mary [2]");
    EXPECT_TRUE(h.list(NameSource::RootList)->item(0)->font().italic());
}

// The sample file is larger, so only rough counts are checked here.
TEST(OpenFile, TheSampleFamilyLoads) {
    WindowHarness h;
    h.open(samplePath("sample-family.ged"));
    EXPECT_TRUE(h.window->dataCommandsEnabled());
    EXPECT_EQ(h.fileLine(), "Gedcom format file sample-family.ged now in memory");
    EXPECT_GT(h.list(NameSource::AlphaList)->count(), 30);
    EXPECT_GT(h.list(NameSource::RootList)->count(), 1);
}

// Declining the import offer after a failed load must leave the earlier file exactly as it was:
// its name, its six people, its list contents and its enabled commands.
TEST(OpenFile, AFailedLoadChangesNothing) {
    WindowHarness h;
    h.open(smallFamily());
    const auto linesBefore = h.window->lists().lines(NameSource::AlphaList);

    // The offer to import the file instead is declined.
    h.prompter.messageAnswers.push_back(MessageAnswer::No);
    h.open(dataPath("gui_mainwindow/broken.ged"));

    ASSERT_EQ(h.prompter.messages.size(), 1u);
    EXPECT_EQ(h.prompter.messages[0].caption, "Import GEDCOM");
    EXPECT_EQ(h.promptLine().rfind("Load cancelled ... ", 0), 0u) << h.promptLine();
    EXPECT_NE(h.promptLine().find(" ... please select from the menu or toolbar"), std::string::npos);
    // The refusal is seen in the box that offers the import: the same reason.
    EXPECT_NE(h.prompter.messages[0].text.find(
                  "line 7: individual number 40000 is above the highest number allowed, 32767"),
              std::string::npos)
        << h.prompter.messages[0].text;
    EXPECT_EQ(h.fileLine(), "Gedcom format file small-family.ged now in memory");
    EXPECT_EQ(h.state.database.maxindividual, 6);
    EXPECT_EQ(h.state.database.currentfile, "small-family.ged");
    EXPECT_EQ(h.window->lists().lines(NameSource::AlphaList), linesBefore);
    EXPECT_TRUE(h.window->lists().alphaListShown());
    EXPECT_TRUE(h.window->lists().rootListShown());
    EXPECT_TRUE(h.window->dataCommandsEnabled());
}

// With no answer queued, the scripted dialog returns nothing, which counts as Cancel. No file was
// ever loaded, so the data commands stay off.
TEST(OpenFile, ACancelledDialogLeavesTheProgramWaiting) {
    WindowHarness h;
    h.trigger(MenuPlace::OpenFile);  // no answer queued: the dialog is cancelled
    EXPECT_EQ(h.promptLine().rfind("Load cancelled ... ", 0), 0u) << h.promptLine();
    EXPECT_EQ(h.fileLine(), "No file currently in memory");
    EXPECT_FALSE(h.window->dataCommandsEnabled());
}

// Answering No discards the changes. No save dialog opens, datachanged is cleared, and the two
// "last chance" and "select" prompts appear before the file loads again as usual.
TEST(OpenFile, UnsavedChangesAreOfferedForSavingFirst) {
    WindowHarness h;
    h.open(smallFamily());
    h.state.database.datachanged = true;
    h.prompter.messageAnswers.push_back(MessageAnswer::No);
    h.open(smallFamily());

    ASSERT_EQ(h.prompter.messages.size(), 1u);
    expectSaveNowQuestion(h.prompter.messages[0]);
    EXPECT_TRUE(prompted(h.prompter, "Last chance to save your changes!!!"));
    EXPECT_TRUE(prompted(h.prompter, "Please select an item from the menu or toolbar"));
    EXPECT_TRUE(h.prompter.saveRequests.empty());
    EXPECT_FALSE(h.state.database.datachanged);
    EXPECT_EQ(h.promptLine(), kLoadedPrompt);
}

// Appending extra.ged raises maxindividual from 6 to 8, with person 7 being Walter Green. The file
// in memory becomes untitled.ged and is marked changed. Pick mode ends at None.
TEST(AppendFile, AddsThePeopleAfterThoseInMemory) {
    WindowHarness h;
    h.open(smallFamily());
    h.prompter.openAnswers.push_back(dataPath("gui_mainwindow/extra.ged"));
    h.trigger(MenuPlace::AppendFile);

    EXPECT_EQ(h.state.database.maxindividual, 8);
    EXPECT_EQ(displayName(h.state.database.person(7)), "Walter Green");
    EXPECT_EQ(h.state.pickmode, PickMode::None);
    EXPECT_TRUE(h.state.database.datachanged);
    EXPECT_EQ(h.fileLine(), "Gedcom format file untitled.ged now in memory");
    EXPECT_TRUE(prompted(h.prompter, "Select file to be appended ...  then wait while file loads!!"));
    EXPECT_NE(h.rowStarting(NameSource::AlphaList, "Green Walter"), -1);
}

// New with nothing to save asks no question. It makes an empty untitled.ged and shows the ID list,
// not the alphabetic one. Nothing was loaded, so the prompt lacks "Data now loaded".
TEST(NewFile, StartsAnEmptyUntitledFile) {
    WindowHarness h;
    h.trigger(MenuPlace::NewFile);

    EXPECT_TRUE(h.prompter.messages.empty());
    EXPECT_EQ(h.fileLine(), "Gedcom format file untitled.ged now in memory");
    EXPECT_EQ(h.state.database.currentfile, "untitled.ged");
    EXPECT_EQ(h.state.database.maxindividual, 0);
    EXPECT_EQ(h.state.database.maxfamily, 0);
    EXPECT_TRUE(h.window->dataCommandsEnabled());
    for (MenuPlace place : {MenuPlace::AppendFile, MenuPlace::SaveFile, MenuPlace::SaveCompacted}) {
        EXPECT_TRUE(h.action(place)->isEnabled());
    }
    EXPECT_TRUE(h.window->lists().idListShown());
    EXPECT_FALSE(h.window->lists().alphaListShown());
    EXPECT_EQ(h.list(NameSource::IdList)->count(), 0);
    EXPECT_EQ(h.list(NameSource::RootList)->count(), 0);
    EXPECT_EQ(h.promptLine(), kClickPrompt);
}

// New must reset what the earlier file left behind: a stored parameter, the repeat flags (index 0
// is checked), the last descendant screen memory and the ID partition flag.
TEST(NewFile, ClearsTheOldFileTheRepeatValuesAndTheMemories) {
    WindowHarness h;
    h.open(smallFamily());
    h.state.params[51].set("Smith");
    h.state.entryoptions.repeatEnabled.fill(true);
    h.state.memories.lastdescendantscreen = 3;
    h.state.lists.idpartition = true;
    h.trigger(MenuPlace::NewFile);

    EXPECT_EQ(h.state.params.text(51), "");
    EXPECT_FALSE(h.state.entryoptions.repeatEnabled[0]);
    EXPECT_EQ(h.state.memories.lastdescendantscreen, 0);
    EXPECT_FALSE(h.state.lists.idpartition);
    EXPECT_EQ(h.list(NameSource::AlphaList)->isHidden(), true);
    EXPECT_EQ(h.list(NameSource::RootList)->count(), 0);
}

// No at the save question opens no save dialog, and New still clears the data down to zero people.
TEST(NewFile, WithUnsavedChangesNoDiscardsThem) {
    WindowHarness h;
    h.open(smallFamily());
    h.state.database.datachanged = true;
    h.prompter.messageAnswers.push_back(MessageAnswer::No);
    h.trigger(MenuPlace::NewFile);

    ASSERT_EQ(h.prompter.messages.size(), 1u);
    expectSaveNowQuestion(h.prompter.messages[0]);
    EXPECT_TRUE(h.prompter.saveRequests.empty());
    EXPECT_FALSE(h.state.database.datachanged);
    EXPECT_EQ(h.state.database.maxindividual, 0);
}

// Yes saves through the dialog to kept.ged first. Only then does the new empty file replace the
// data.
TEST(NewFile, WithUnsavedChangesYesSavesFirst) {
    WindowHarness h;
    TempCopy copy(smallFamily());
    h.open(copy.path);
    h.state.database.datachanged = true;
    const std::string target = copy.file("kept.ged");
    h.prompter.messageAnswers.push_back(MessageAnswer::Yes);
    h.prompter.saveAnswers.push_back(target);
    h.trigger(MenuPlace::NewFile);

    ASSERT_EQ(h.prompter.saveRequests.size(), 1u);
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(target)));
    EXPECT_EQ(h.fileLine(), "Gedcom format file untitled.ged now in memory");
    EXPECT_EQ(h.state.database.maxindividual, 0);
}

// When an Add New Individual menu item exists, New runs it exactly once.
TEST(NewFile, HandsOverToTheIndividualFormWhenItExists) {
    WindowHarness h;
    int opened = 0;
    h.window->addMenuItem(MenuPlace::AddIndividual, "Add &New Individual", QKeySequence(), [&opened] { ++opened; });
    h.trigger(MenuPlace::NewFile);
    EXPECT_EQ(opened, 1);
}

// Save As writes the .ged together with a renamed.gvp beside it and shows the header form once. It
// then switches the file line to the new name and clears datachanged.
TEST(SaveMenu, SaveAsWritesTheFileAndRenamesTheFileInMemory) {
    WindowHarness h;
    TempCopy copy(smallFamily());
    h.open(copy.path);
    h.state.database.datachanged = true;
    const std::string target = copy.file("renamed.ged");
    h.prompter.saveAnswers.push_back(target);
    h.trigger(MenuPlace::SaveAs);

    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(target)));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(copy.file("renamed.gvp"))));
    EXPECT_EQ(h.prompter.headersShown.size(), 1u);
    EXPECT_EQ(h.fileLine(), "Gedcom format file renamed.ged now in memory");
    EXPECT_EQ(h.promptLine(), "Saving of Gedcom file complete ... please select from the menu or toolbar");
    EXPECT_FALSE(h.state.database.datachanged);
}

// Compacted save renumbers the data before writing, and it leaves pick mode at None whatever mode
// the save used.
TEST(SaveMenu, CompactedSaveEndsOutOfPickMode) {
    WindowHarness h;
    TempCopy copy(smallFamily());
    h.open(copy.path);
    h.prompter.saveAnswers.push_back(copy.file("compact.ged"));
    h.trigger(MenuPlace::SaveCompacted);

    EXPECT_TRUE(prompted(h.prompter, "Data is being processed for saving - renumbering to minimise file size"));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(copy.file("compact.ged"))));
    EXPECT_EQ(h.state.pickmode, PickMode::None);
}

// The data stays marked changed, and the file line keeps the old name.
TEST(SaveMenu, ACancelledDialogSavesNothingAndKeepsTheChanges) {
    WindowHarness h;
    h.open(smallFamily());
    h.state.database.datachanged = true;
    h.trigger(MenuPlace::SaveAs);  // no file name: the dialog is cancelled

    // The user's own Cancel: said on the prompt line, with no warning box after it.
    EXPECT_TRUE(h.prompter.messages.empty());
    EXPECT_EQ(h.prompter.lastPrompt(), "Saving cancelled Cancel was selected ... please select from the menu or toolbar");
    EXPECT_TRUE(h.state.database.datachanged);
    EXPECT_EQ(h.state.pickmode, PickMode::None);
    EXPECT_EQ(h.fileLine(), "Gedcom format file small-family.ged now in memory");
}

// Each case gives whether the data changed, the answers in the order they are asked, whether the
// window ends, and datachanged afterwards. The save question is asked only when the data changed,
// and the quit question always comes last. No to saving clears datachanged even when quitting is
// then refused.
TEST(Exit, AsksBeforeQuitting) {
    struct Case {
        bool changed;
        std::vector<MessageAnswer> answers;
        bool ends;
        bool changedAfter;
    };
    const Case cases[] = {
        {false, {MessageAnswer::Yes}, true, false},
        {false, {MessageAnswer::No}, false, false},
        // No to saving and No to quitting: still running, changes forgotten.
        {true, {MessageAnswer::No, MessageAnswer::No}, false, false},
        {true, {MessageAnswer::No, MessageAnswer::Yes}, true, false},
    };
    for (const Case& c : cases) {
        WindowHarness h;
        h.open(smallFamily());
        h.state.database.datachanged = c.changed;
        for (MessageAnswer answer : c.answers) h.prompter.messageAnswers.push_back(answer);
        h.trigger(MenuPlace::Exit);

        ASSERT_EQ(h.prompter.messages.size(), c.answers.size());
        if (c.changed) expectSaveNowQuestion(h.prompter.messages.front());
        expectQuitQuestion(h.prompter.messages.back());
        EXPECT_EQ(h.window->ended(), c.ends);
        EXPECT_EQ(h.window->isVisible(), !c.ends);
        EXPECT_EQ(h.state.database.datachanged, c.changedAfter);
    }
}

// Closing the window runs Exit. No makes close() return false and keeps the window visible; Yes on
// the second close ends it.
TEST(Exit, TheCloseButtonRunsExit) {
    WindowHarness h;
    h.prompter.messageAnswers.push_back(MessageAnswer::No);
    EXPECT_FALSE(h.window->close());
    EXPECT_TRUE(h.window->isVisible());
    ASSERT_EQ(h.prompter.messages.size(), 1u);
    expectQuitQuestion(h.prompter.messages[0]);

    h.prompter.messageAnswers.push_back(MessageAnswer::Yes);
    h.window->close();
    EXPECT_TRUE(h.window->ended());
    EXPECT_FALSE(h.window->isVisible());
}

}  // namespace
}  // namespace gorvane::test
