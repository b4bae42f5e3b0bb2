// The journal of unsaved edits of one family file, on disk: each step of
// the history is appended and flushed before the window shows its result,
// so that a crash loses nothing that was shown. It lives in
// $XDG_STATE_HOME/gorvane/ (~/.local/state/gorvane/ when that is unset),
// named by a hash of the file's absolute path; untitled work has a
// journal of its own.
#pragma once

#include <ctime>
#include <string>

#include "database/tables.h"
#include "editing/journal_format.h"

namespace gorvane {

// The folder, from the environment's values (either may be null).
std::string journalFolder(const char* xdgStateHome, const char* home);
// The journal of the file at `absolutePath` ("" for untitled work).
std::string journalPathFor(const std::string& folder, const std::string& absolutePath);

// Reads a journal; false when there is none.
bool readJournalFile(const std::string& path, JournalContents& contents);
// Renames a journal so that it is no longer offered; it is removed at the
// next start of the program (removeSetAsideJournals).
void setJournalAside(const std::string& path);
void removeSetAsideJournals(const std::string& folder);

// The number of changes the journal's steps leave unsaved.
int unsavedChangeCount(const JournalContents& contents);
// The tables an imported session began with: the journal's copy of the
// imported file, imported again into `db` (as untitled work, unsaved).
// False when the journal's work did not begin with an import.
bool rebuildImportedTables(const JournalHeader& header, Database& db);

// Replays the steps into tables that hold the journal's file as loaded:
// each edit goes into the history, undoable.
void replayJournal(const JournalContents& contents, Database& db, EditHistory& history);

class JournalFile {
public:
    JournalFile() = default;
    ~JournalFile();
    JournalFile(const JournalFile&) = delete;
    JournalFile& operator=(const JournalFile&) = delete;

    // The tables now hold `header`'s file as loaded (kept lines `fromFile`);
    // steps go to `path`. `continuing`: the journal there already holds the
    // steps replayed into the tables, and goes on after them.
    void begin(std::string path, JournalHeader header, KeptLines fromFile, bool continuing = false);
    // Appends one step the tables `db` have just taken and flushes it to
    // disk. False, with the reason, when it could not.
    bool append(HistoryStep step, const Edit* edit, const Database& db, std::time_t now, std::string& reason);
    // No unsaved work: the journal goes.
    void remove();
    const std::string& path() const { return path_; }
    const JournalHeader& header() const { return header_; }
    const KeptLines& fromFile() const { return fromFile_; }

private:
    void closeFile();

    std::string path_;
    JournalHeader header_;
    KeptLines fromFile_;
    int fd_ = -1;
    bool continuing_ = false;
    // A write failed: what the journal holds is a prefix of the steps, and
    // stays so until the next begin.
    bool failed_ = false;
};

}  // namespace gorvane
