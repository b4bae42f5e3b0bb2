/*
 * Ties the edit journal to the window's file events and the history's steps. Opening, creating,
 * importing or saving a file starts a journal for it, discarding changes removes it, and each
 * edit, undo or redo is appended unless a replay is running. When an earlier session left a
 * journal, offerRestore checks that it can be read, holds changes and matches the file's hash,
 * asks the user, then replays it into the tables. A journal that cannot be used is set aside,
 * unless it holds no changes, in which case it is deleted.
 */
#include "mainwindow/edit/journal_keeper.h"

#include <QDateTime>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "files/commands/open_command.h"
#include "mainwindow/edit/undo_commands.h"
#include "mainwindow/main_window.h"

namespace gorvane {

namespace {

std::string bytesOfFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::string();
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A file that cannot be opened gives an empty hash rather than the hash of empty content.
std::string hashOfFile(const std::string& path) {
    if (!std::ifstream(path, std::ios::binary)) return std::string();
    return contentHash(bytesOfFile(path));
}

QString timeText(std::time_t time) {
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(time)).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

}  // namespace

// Journals set aside by an earlier session are removed at each start, so a set-aside journal lasts
// only until the next run.
JournalKeeper::JournalKeeper(MainWindow& window, UndoCommands& undo, std::string folder)
    : QObject(&window), window_(window), undo_(undo), folder_(std::move(folder)) {
    removeSetAsideJournals(folder_);
    window.addFileListener([this](FileEvent event, const std::string& path) { fileEvent(event, path); });
    undo.setStepListener([this](HistoryStep step, const Edit* edit) { stepTaken(step, edit); });
}

void JournalKeeper::fileEvent(FileEvent event, const std::string& path) {
    switch (event) {
        case FileEvent::Opened: beginFor(path, true); break;
        case FileEvent::NewFile: beginFor(std::string(), false); break;
        case FileEvent::Imported: beginForImport(path); break;
        // A save drops the old journal and starts an empty one against the saved file's new hash,
        // with no restore offer.
        case FileEvent::Saved:
            journal_.remove();
            beginFor(path, false);
            break;
        case FileEvent::ChangesDiscarded: journal_.remove(); break;
    }
}

void JournalKeeper::beginFor(const std::string& absolutePath, bool offer) {
    const std::string path = journalPathFor(folder_, absolutePath);
    const std::string hash = absolutePath.empty() ? std::string() : hashOfFile(absolutePath);
    // Only the journal in hand is removed, and only when it belongs to another path; the journal
    // on disk for the new path stays for offerRestore to read.
    if (journal_.path() != path) journal_.remove();
    const Database& db = window_.state().database;
    // After a restore, offerRestore has already begun the journal, so it is not begun again here.
    if (offer && offerRestore(path, fileNameOnly(absolutePath), hash, false)) return;
    journal_.begin(path, JournalHeader{absolutePath, hash}, db.kept);
}

// Imported work is untitled work whose journal holds the imported file,
// so that a restore can import it again, whatever became of the file.
void JournalKeeper::beginForImport(const std::string& importedPath) {
    const std::string path = journalPathFor(folder_, std::string());
    if (journal_.path() != path) journal_.remove();
    JournalHeader header;
    header.start = JournalStart::Imported;
    header.importedPath = importedPath;
    header.importedBytes = bytesOfFile(importedPath);
    journal_.begin(path, std::move(header), window_.state().database.kept);
}

void JournalKeeper::offerUntitledWork() {
    const std::string path = journalPathFor(folder_, std::string());
    JournalContents contents;
    if (!readJournalFile(path, contents)) return;
    AppState& state = window_.state();
    // The tables in memory are kept so that a refused restore can put them back.
    Database before = std::move(state.database);
    state.database = Database{};
    // Imported work starts from the imported file, which is not yet saved.
    const bool imported = contents.readable && rebuildImportedTables(contents.header, state.database);
    if (!imported) {
        state.database.createEmpty(0, 0);
        state.database.currentfile = "untitled.ged";
    }
    // Untitled work starts at a saved point and imported work does not, as in the import command.
    state.history.clear(!imported);
    const std::string shownName = imported ? fileNameOnly(contents.header.importedPath) + " (imported)" : "untitled.ged";
    if (!offerRestore(path, shownName, std::string(), true)) {
        state.database = std::move(before);  // no file in memory, as before
        return;
    }
    state.folders.fileInMemoryUntitled();
    window_.setFileLine(QString::fromStdString(fileLineText(state.database.currentfile)));
    window_.setDataCommandsEnabled(true);
    window_.buildIdOrderList();
}

bool JournalKeeper::offerRestore(const std::string& path, const std::string& fileName, const std::string& fileHash,
                                 bool untitled) {
    JournalContents contents;
    if (!readJournalFile(path, contents)) return false;
    Prompter& prompter = window_.prompter();
    const QString file = QString::fromStdString(fileName);
    if (!contents.readable) {
        setJournalAside(path);
        prompter.message("The unsaved changes kept from your last session on " + fileName +
                             " cannot be read (" + contents.fault +
                             "). They were set aside, and the file opens as it is on disk.",
                         "Restore unsaved changes", MessageIcon::Exclamation);
        return false;
    }
    // A journal whose entries leave no unsaved change is deleted outright, not set aside.
    const int changes = unsavedChangeCount(contents);
    if (changes == 0) {
        std::remove(path.c_str());
        return false;
    }
    // For a named file, the hash recorded in the journal must equal the hash on disk now; untitled
    // work has no file to compare against.
    if (!untitled && contents.header.fileHash != fileHash) {
        setJournalAside(path);
        prompter.message(fileName + " has changed on disk since your last session on it, so its " +
                             std::to_string(changes) + " unsaved changes were set aside and none was restored.",
                         "Restore unsaved changes", MessageIcon::Exclamation);
        return false;
    }
    const QString text = QStringLiteral("Your last session on %1 ended with %2 unsaved changes (the last at %3). "
                                        "Restore them?")
                             .arg(file)
                             .arg(changes)
                             .arg(timeText(contents.entries.back().time));
    if (prompter.messageWithDefault(text.toStdString(), "Restore unsaved changes", MessageIcon::Question,
                                    MessageButtons::YesNo, MessageAnswer::Yes) != MessageAnswer::Yes) {
        setJournalAside(path);
        return false;
    }
    AppState& state = window_.state();
    // The kept lines are taken before the replay changes them, so the restarted journal is based
    // on the file's state, not on the replayed one.
    const KeptLines fromFile = state.database.kept;
    // The flag makes stepTaken ignore the history steps that the replay causes, since those are
    // already in the journal.
    replaying_ = true;
    replayJournal(contents, state.database, state.history);
    replaying_ = false;
    state.database.datachanged = true;
    journal_.begin(path, contents.header, fromFile, true);
    undo_.showTablesAsTheyAre();
    return true;
}

void JournalKeeper::stepTaken(HistoryStep step, const Edit* edit) {
    if (replaying_) return;
    if (step != HistoryStep::Edit && step != HistoryStep::Undo && step != HistoryStep::Redo) return;
    AppState& state = window_.state();
    // An undo or redo that lands on the saved point removes the journal; a fresh edit is still
    // appended.
    if (step != HistoryStep::Edit && state.history.atSaved()) {
        journal_.remove();  // back where the file on disk is
        return;
    }
    std::string reason;
    // A failed append warns only once for each keeper; later failures stay silent.
    if (journal_.append(step, edit, state.database, std::time(nullptr), reason) || warned_) return;
    warned_ = true;
    window_.prompter().message("Unsaved changes cannot be kept safe: " + reason, "Gorvane", MessageIcon::Exclamation);
}

}  // namespace gorvane
