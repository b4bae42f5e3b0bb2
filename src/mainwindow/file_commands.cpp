#include "mainwindow/file_commands.h"

#include <QAction>
#include <QFileInfo>

#include "editing/edit_scope.h"
#include "files/gedcom/gedcom_writer.h"
#include "files/commands/import_command.h"
#include "files/commands/open_command.h"
#include "files/options/options_file.h"
#include "files/commands/save_command.h"
#include "database/text.h"
#include "files/commands/dialog_folders.h"
#include "mainwindow/column_list.h"
#include "mainwindow/list_views.h"
#include "mainwindow/main_window.h"
#include "mainwindow/window_texts.h"

namespace gorvane {

namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }
QString qt(const char* text) { return QString::fromUtf8(text); }

// The full path of a file, so that its folder is known whatever the
// working folder (a file named on the command line may be relative).
std::string absolutePath(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString();
}

OpenContext openContext(MainWindow& window) {
    AppState& state = window.state();
    return OpenContext{state.database, state.params, state.entryoptions, window.fonts(), window.prompter()};
}

// Which lists were showing, so that a failed load can put them back.
struct ListsShown {
    bool id;
    bool alpha;
    bool root;
};

ListsShown listsShown(MainWindow& window) {
    ListViews& lists = window.lists();
    return {lists.idListShown(), lists.alphaListShown(), lists.rootListShown()};
}

void showLists(MainWindow& window, const ListsShown& shown) {
    ListViews& lists = window.lists();
    lists.list(NameSource::IdList)->setVisible(shown.id);
    lists.list(NameSource::AlphaList)->setVisible(shown.alpha);
    lists.setRootListVisible(shown.root);
}

// Before an open or append: no pick mode, changes offered for saving, no
// chart on the screen.
// False when the user cancelled at the save-changes prompt.
bool prepareForLoad(MainWindow& window) {
    AppState& state = window.state();
    window.pressVisibleCancel();
    state.pickmode = PickMode::None;
    window.offerUnsavedWork(true);
    if (state.database.datachanged && !saveChangesPrompt(window)) return false;
    window.closeDisplay();
    return true;
}

// After a successful load: fresh list state, the alphabetic list, the
// data commands, the file line.
void finishLoad(MainWindow& window, const OpenOutcome& outcome) {
    AppState& state = window.state();
    state.lists.resetForNewDatabase();
    state.memories.clear();
    // The file line names the new file before a large file's range dialog
    // can show over it.
    window.setFileLine(qt(outcome.fileLine));
    window.buildAlphabeticList();
    window.setPrompt(qt(outcome.promptLine));
    window.setDataCommandsEnabled(true);
}

// An import replaces the database (or extends it, standing in for an
// append) as a load does, then shows its report.
void runImport(MainWindow& window, LoadMode mode, const std::string* path) {
    AppState& state = window.state();
    const ListsShown before = listsShown(window);
    if (mode == LoadMode::Append) state.pickmode = PickMode::Append;
    const ImportOutcome outcome =
        path ? importGedcomFile(*path, openContext(window), mode) : importGedcomCommand(openContext(window), mode);
    state.pickmode = PickMode::None;
    if (!outcome.imported) {
        showLists(window, before);
        return;
    }
    if (outcome.replaced) {
        recordWholeFileEdit(state.database, state.history, std::move(*outcome.replaced),
                            "Append " + fileNameOnly(outcome.path));
    } else {
        state.history.clear(false);  // an import is new work, not yet saved
        window.fileEvent(FileEvent::Imported, absolutePath(outcome.path));
    }
    state.lists.resetForNewDatabase();
    state.memories.clear();
    window.buildAlphabeticList();
    window.setDataCommandsEnabled(true);
    window.setFileLine(qt(outcome.fileLine));
    window.prompter().message(reportForMessage(outcome.report), kImportCaption, MessageIcon::Information,
                              MessageButtons::Ok);
    window.setPrompt(qt(outcome.promptLine));
}

void runLoad(MainWindow& window, LoadMode mode, const std::string* path) {
    AppState& state = window.state();
    if (!prepareForLoad(window)) return;
    const ListsShown before = listsShown(window);
    if (mode == LoadMode::Append) state.pickmode = PickMode::Append;
    OpenContext context = openContext(window);
    context.offerImport = true;
    const OpenOutcome outcome = path ? loadGedcomFile(*path, context, mode) : openGedcomCommand(context, mode);
    state.pickmode = PickMode::None;
    if (outcome.importChosen) {
        runImport(window, mode, &outcome.path);
        return;
    }
    if (outcome.loaded) {
        if (outcome.replaced) {
            recordWholeFileEdit(state.database, state.history, std::move(*outcome.replaced),
                                "Append " + fileNameOnly(outcome.path));
        } else {
            state.history.clear(true);
        }
        if (mode == LoadMode::Open) {
            state.folders.fileInMemoryAt(absolutePath(outcome.path));
        } else {
            state.folders.fileInMemoryUntitled();
            state.folders.chosen(absolutePath(outcome.path));
        }
        finishLoad(window, outcome);
        if (mode == LoadMode::Open) window.fileEvent(FileEvent::Opened, absolutePath(outcome.path));
    } else {
        showLists(window, before);
    }
}

}  // namespace

bool saveChangesPrompt(MainWindow& window) {
    AppState& state = window.state();
    Prompter& prompter = window.prompter();
    window.setPrompt(qt(texts::kLastChancePrompt));
    const MessageAnswer answer = prompter.message(texts::kSaveNowText, texts::kSaveNowCaption,
                                                  MessageIcon::Exclamation, MessageButtons::YesNoCancel);
    window.setPrompt(qt(texts::kSelectItemPrompt));
    if (answer == MessageAnswer::Cancel) return false;
    if (answer == MessageAnswer::Yes) {
        // The ordinary save, through its dialog: the user sees where the
        // changes go before the command that asked goes on.
        saveAsCommand(window);
    } else {
        state.database.datachanged = false;
        window.fileEvent(FileEvent::ChangesDiscarded, std::string());
    }
    window.setPrompt(qt(texts::kSelectItemPrompt));
    return true;
}

void newFileCommand(MainWindow& window) {
    AppState& state = window.state();
    window.pressVisibleCancel();
    window.offerUnsavedWork(true);
    if (state.database.datachanged && !saveChangesPrompt(window)) return;

    state.memories.clear();
    state.lists.resetForNewDatabase();
    // Nothing of the old file stays on the screen.
    state.pickmode = PickMode::None;
    window.closeDisplay();
    ListViews& lists = window.lists();
    lists.hidePersonLists();
    lists.clear(NameSource::RootList);
    lists.setRootListVisible(false);

    state.database.createEmpty(0, 0);
    state.database.currentfile = "untitled.ged";
    state.history.clear(true);
    window.fileEvent(FileEvent::NewFile, std::string());
    state.folders.fileInMemoryUntitled();
    window.buildIdOrderList();
    window.setDataCommandsEnabled(true);
    window.setFileLine(qt(fileLineText(state.database.currentfile)));
    clearRepeatValues(state.params, state.entryoptions);

    // The individual form takes over for the first person, once it exists.
    if (QAction* add = window.menuAction(MenuPlace::AddIndividual)) add->trigger();
}

void openFileCommand(MainWindow& window) { runLoad(window, LoadMode::Open, nullptr); }

void appendFileCommand(MainWindow& window) { runLoad(window, LoadMode::Append, nullptr); }

void importFileCommand(MainWindow& window) {
    if (!prepareForLoad(window)) return;
    runImport(window, LoadMode::Open, nullptr);
}

bool openNamedFile(MainWindow& window, const std::string& path) {
    runLoad(window, LoadMode::Open, &path);
    return window.dataCommandsEnabled() && window.state().database.currentfile == fileNameOnly(path);
}

namespace {

// The file in memory, when it has a name and a folder to save it under.
std::string fileInMemoryPath(const AppState& state) {
    const std::string& name = state.database.currentfile;
    if (state.folders.fileFolder.empty() || name.empty() || containsNoCase(name, "UNTITLED")) return {};
    return inFolder(state.folders.fileFolder, name);
}

bool runSaveOf(MainWindow& window, SaveKind kind, const std::string& samePath = {}) {
    AppState& state = window.state();
    window.pressVisibleCancel();
    SaveContext context{state.database, state.params, window.prompter(), state.dateorder, state.today(), true};
    SaveRequest request;
    request.kind = kind;
    request.samePath = samePath;
    const SaveResult result = runSave(context, request);
    if (result.saved) {
        state.folders.fileInMemoryAt(absolutePath(result.path));
        window.fileEvent(FileEvent::Saved, absolutePath(result.path));
        state.history.markSaved(state.database);
        window.setFileLine(qt(result.fileLine));
    }
    return result.saved;
}

}  // namespace

bool saveFileCommand(MainWindow& window) {
    // A file with a name is saved under it at once; new work goes through
    // the dialog and the header form.
    const bool saved = runSaveOf(window, SaveKind::Ordinary, fileInMemoryPath(window.state()));
    if (!saved) window.state().pickmode = PickMode::None;
    return saved;
}

bool saveAsCommand(MainWindow& window) {
    const bool saved = runSaveOf(window, SaveKind::Ordinary);
    if (!saved) window.state().pickmode = PickMode::None;
    return saved;
}

void headerFormCommand(MainWindow& window) {
    Database& db = window.state().database;
    HeaderFields originator{db.originatorname, db.originatoraddress, db.originatorphone};
    if (!window.prompter().headerForm(originator)) return;
    if (originator.name == db.originatorname && originator.address == db.originatoraddress &&
        originator.phone == db.originatorphone) {
        return;
    }
    db.originatorname = originator.name;
    db.originatoraddress = originator.address;
    db.originatorphone = originator.phone;
    db.datachanged = true;
}

void saveCompactedCommand(MainWindow& window) {
    AppState& state = window.state();
    window.pressVisibleCancel();
    state.pickmode = PickMode::CompactedSave;
    runSaveOf(window, SaveKind::Compacted);
    state.pickmode = PickMode::None;
}

void exitCommand(MainWindow& window) {
    window.offerUnsavedWork(false);
    if (window.state().database.datachanged && !saveChangesPrompt(window)) return;
    const MessageAnswer answer = window.prompter().messageWithDefault(
        texts::kQuitText, texts::kQuitCaption, MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No);
    if (answer != MessageAnswer::Yes) return;
    window.endProgram();
}

}  // namespace gorvane
