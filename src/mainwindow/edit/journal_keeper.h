// Keeps the journal of unsaved edits for the file in memory: appends each
// step of the history before the window shows it, empties the journal when
// there is no unsaved work, and offers the edits of a session that ended
// without saving them when their file is opened again (or, for untitled
// work, when the program starts without a file).
#pragma once

#include <QObject>
#include <string>

#include "editing/journal.h"
#include "mainwindow/window_extensions.h"

namespace gorvane {

class MainWindow;
class UndoCommands;

class JournalKeeper : public QObject {
public:
    // `folder`: where the journals live (journalFolder()).
    JournalKeeper(MainWindow& window, UndoCommands& undo, std::string folder);

    // At a start without a file: untitled or imported work left by a
    // session that ended.
    void offerUntitledWork();

private:
    void fileEvent(FileEvent event, const std::string& path);
    void stepTaken(HistoryStep step, const Edit* edit);
    void beginFor(const std::string& absolutePath, bool offerRestore);
    void beginForImport(const std::string& importedPath);
    // True when the journal's edits were replayed into the tables.
    bool offerRestore(const std::string& journalPath, const std::string& fileName, const std::string& fileHash,
                      bool untitled);

    MainWindow& window_;
    UndoCommands& undo_;
    std::string folder_;
    JournalFile journal_;
    bool replaying_ = false;
    bool warned_ = false;
};

}  // namespace gorvane
