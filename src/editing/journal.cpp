/*
 * Keeps the journal of one family file's unsaved history on disk: where it lives, how it is read
 * back and replayed, and how each step is appended as it happens. JournalFile gets its path,
 * header and the file's kept lines from begin, and opens its descriptor only at the first append.
 * That append makes the private folder and, unless continuing, truncates the file and writes the
 * header. Each append then writes one entry and waits for fdatasync; a failure closes the file and
 * silences later appends until the next begin.
 */
#include "editing/journal.h"

#include "files/commands/open_command.h"
#include "files/gedcom/import/gedcom_import.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gorvane {

namespace {

// Loops because write may take fewer bytes than asked; EINTR retries, and any other error returns
// false with errno left for reasonOf.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string reasonOf(int error) { return std::strerror(error); }

// Makes the folder and every missing folder above it readable by the user
// alone (0700), whatever the umask: the journals hold the family's data.
// The journal folder itself is made the user's alone even when it was
// there before; other folders that already exist are left as they are.
bool makePrivateFolders(const std::filesystem::path& folder, std::string& reason) {
    // Walks up from the innermost folder, collecting those that do not exist; the break stops at a
    // root, whose parent is itself. Example: for /a/b/c with only /a present, missing is /a/b/c
    // then /a/b.
    std::vector<std::filesystem::path> missing;
    std::error_code error;
    for (std::filesystem::path at = folder; !at.empty() && !std::filesystem::exists(at, error);
         at = at.parent_path()) {
        missing.push_back(at);
        if (at == at.parent_path()) break;
    }
    // Made outermost first (/a/b, then /a/b/c); mkdir's 0700 is narrowed by the umask, so chmod
    // sets the mode outright, and EEXIST lets a folder made meanwhile pass.
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) {
            reason = reasonOf(errno);
            return false;
        }
        if (::chmod(it->c_str(), 0700) != 0) {
            reason = reasonOf(errno);
            return false;
        }
    }
    // Catches a path that exists but is not a folder, and an exists() call that failed and set
    // `error`.
    if (!std::filesystem::is_directory(folder, error)) {
        reason = error ? error.message() : reasonOf(ENOTDIR);
        return false;
    }
    if (missing.empty()) ::chmod(folder.c_str(), 0700);
    return true;
}

}  // namespace

// XDG_STATE_HOME counts only when it is absolute; an empty or relative value falls back to HOME.
std::string journalFolder(const char* xdgStateHome, const char* home) {
    if (xdgStateHome != nullptr && xdgStateHome[0] == '/') return std::string(xdgStateHome) + "/gorvane";
    return std::string(home != nullptr ? home : "") + "/.local/state/gorvane";
}

// The same absolute path always gives the same 16-hex-digit name, so a restart finds the journal
// again; all untitled work shares one name.
std::string journalPathFor(const std::string& folder, const std::string& absolutePath) {
    if (absolutePath.empty()) return folder + "/untitled.journal";
    return folder + "/" + contentHash(absolutePath) + ".journal";
}

// True only means the file could be opened; whether it parsed is in contents.readable and
// contents.fault.
bool readJournalFile(const std::string& path, JournalContents& contents) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    contents = parseJournal(text.str());
    return true;
}

// The ".aside" suffix keeps the name from ending in ".journal"; a failed rename is ignored and
// leaves the journal in place.
void setJournalAside(const std::string& path) {
    std::error_code ignored;
    std::filesystem::rename(path, path + ".aside", ignored);
}

void removeSetAsideJournals(const std::string& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().string().ends_with(".journal.aside")) std::filesystem::remove(entry.path(), error);
    }
}

// Mirrors the history's counts: an edit adds one and clears the redo count, and an undo or redo
// with nothing to act on is skipped. Example: E E U E gives 2; E U R R gives 1.
int unsavedChangeCount(const JournalContents& contents) {
    int done = 0;
    int undone = 0;
    for (const JournalEntry& entry : contents.entries) {
        if (entry.step == HistoryStep::Edit) {
            ++done;
            undone = 0;
        } else if (entry.step == HistoryStep::Undo && done > 0) {
            --done;
            ++undone;
        } else if (entry.step == HistoryStep::Redo && undone > 0) {
            ++done;
            --undone;
        }
    }
    return done;
}

bool rebuildImportedTables(const JournalHeader& header, Database& db) {
    if (header.start != JournalStart::Imported) return false;
    // Fresh empty tables first, so nothing from the tables passed in survives the import.
    db = Database{};
    db.createEmpty(0, 0);
    import::importGedcom(header.importedBytes, db);
    db.currentfile = std::string(kUntitledFile);
    db.datachanged = true;
    return true;
}

void replayJournal(const JournalContents& contents, Database& db, EditHistory& history) {
    const KeptLines fromFile = db.kept;  // an edit may take a record's lines away and a later one give them back
    for (const JournalEntry& entry : contents.entries) {
        switch (entry.step) {
            case HistoryStep::Edit: {
                Edit edit = entry.edit;
                // Turns the journal's 0/1 kept-line flags into refs from the tables as loaded,
                // before the edit is applied.
                attachKeptLines(edit, fromFile);
                applyEdit(db, edit);
                history.record(db, std::move(edit));
                break;
            }
            case HistoryStep::Undo: history.undo(db); break;
            case HistoryStep::Redo: history.redo(db); break;
            default: break;
        }
    }
}

JournalFile::~JournalFile() { closeFile(); }

void JournalFile::closeFile() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

// Closing here makes the next append open the new path; clearing failed_ lets the new session
// journal again. Nothing is written until that append.
void JournalFile::begin(std::string path, JournalHeader header, KeptLines fromFile, bool continuing) {
    closeFile();
    path_ = std::move(path);
    header_ = std::move(header);
    fromFile_ = std::move(fromFile);
    continuing_ = continuing;
    failed_ = false;
}

bool JournalFile::append(HistoryStep step, const Edit* edit, const Database& db, std::time_t now,
                         std::string& reason) {
    // No path, or an earlier failure: returns true without writing, so only the first failure
    // since begin is reported.
    if (path_.empty() || failed_) return true;
    if (fd_ < 0) {
        if (!makePrivateFolders(std::filesystem::path(path_).parent_path(), reason)) {
            failed_ = true;
            return false;
        }
        // Continuing appends after the replayed steps; otherwise O_TRUNC drops any old journal at
        // the path. A new file is made 0600.
        const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (continuing_ ? O_APPEND : O_TRUNC);
        fd_ = ::open(path_.c_str(), flags, 0600);
        if (fd_ < 0) {
            reason = reasonOf(errno);
            failed_ = true;
            return false;
        }
        if (!continuing_ && !writeAll(fd_, journalHeaderText(header_))) {
            reason = reasonOf(errno);
            closeFile();
            failed_ = true;
            return false;
        }
        // The file now holds a header, so later entries go after it.
        continuing_ = true;
    }
    // The entry is on disk before this returns; after a failed write the torn entry is the file's
    // last, which parseJournal drops as cut short.
    if (!writeAll(fd_, journalEntryText(step, now, edit, db, fromFile_)) || ::fdatasync(fd_) != 0) {
        reason = reasonOf(errno);
        closeFile();
        failed_ = true;
        return false;
    }
    return true;
}

// continuing_ is reset so that a later append starts a fresh journal with its header; path_ is
// kept.
void JournalFile::remove() {
    closeFile();
    continuing_ = false;
    failed_ = false;
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
}

}  // namespace gorvane
