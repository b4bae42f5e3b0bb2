// The journal's own text: a header naming the family file and the hash of
// its content, then one entry per step of the history (an edit with the
// images of the records it touched, an undo, a redo), each closed by a
// line with the entry's checksum. An entry without a good closing line at
// the end of the journal is a write cut short and is left out; anywhere
// else it makes the journal unreadable.
//
// Kept lines are not written: a record's image says only whether it holds
// the lines the family file gave that record (the replay finds them in
// the file, read again).
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/kept/kept_lines.h"
#include "editing/edit.h"
#include "editing/edit_history.h"

namespace gorvane {

// Journals of the first form (no line saying how the work began) read as
// work on an opened file or untitled work.
inline constexpr std::string_view kJournalMagic = "gorvane-journal 2";
inline constexpr std::string_view kFirstJournalMagic = "gorvane-journal 1";

// How the tables the steps start from were made.
enum class JournalStart {
    Loaded,    // the family file opened (its path and hash), or empty tables for untitled work
    Imported,  // a file from another program imported: its bytes are in the journal
};

struct JournalHeader {
    std::string filePath;  // the family file's absolute path; "" for untitled work
    std::string fileHash;  // hash of the file's content as it was loaded; "" for untitled work
    JournalStart start = JournalStart::Loaded;
    std::string importedPath{};   // the imported file, for the user's information
    std::string importedBytes{};  // the imported file's bytes, to import again at a restore
};

struct JournalEntry {
    HistoryStep step = HistoryStep::Edit;
    std::time_t time = 0;
    Edit edit;  // for an edit: its images; kept refs are 1 where the record holds its lines from the file
};

struct JournalContents {
    bool readable = false;
    std::string fault;  // why it could not be read
    JournalHeader header;
    std::vector<JournalEntry> entries;
};

// The hash the journal names a file's content by (64-bit FNV-1a, 16 hex digits).
std::string contentHash(std::string_view bytes);

std::string journalHeaderText(const JournalHeader& header);
// One entry, for a step the tables `db` have just taken. `fromFile`: the
// kept lines as the file gave them, to tell which records still hold theirs.
std::string journalEntryText(HistoryStep step, std::time_t time, const Edit* edit, const Database& db,
                             const KeptLines& fromFile);

JournalContents parseJournal(std::string_view text);

// Gives an entry's images the kept lines of `fromFile` (the file read again).
void attachKeptLines(Edit& edit, const KeptLines& fromFile);

}  // namespace gorvane
