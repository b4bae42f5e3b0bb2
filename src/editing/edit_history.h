// The edits of a session, for Undo and Redo, and where the last save left
// them. There is no limit; a save keeps them. Undoing or redoing back to
// the saved state clears the changed flag, any other state sets it.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "database/tables.h"
#include "editing/edit.h"

namespace gorvane {

// What the history just did: took an edit, undid or redid one, was saved,
// or was cleared for another file.
enum class HistoryStep { Edit, Undo, Redo, Saved, Cleared };

class EditHistory {
public:
    // Takes an edit already applied to the tables.
    void record(Database& db, Edit edit);
    // Takes an edit that finishes the last one (the details of a person the
    // last edit made as a placeholder): the two become one step, under the
    // last one's name. Listeners see the last edit undone and the joined one
    // taken, so a journal replays the same tables. An edit after a save, an
    // undo or a change of the whole file is taken on its own.
    void recordJoined(Database& db, Edit edit);
    bool canUndo() const { return !done_.empty(); }
    bool canRedo() const { return !undone_.empty(); }
    // The name of the edit an Undo or a Redo would act on ("" when none).
    std::string undoName() const;
    std::string redoName() const;
    bool undo(Database& db);
    bool redo(Database& db);

    // The tables are now as the file on disk.
    void markSaved(Database& db);
    // A new file or another file opened: nothing to undo. `onDisk`: the
    // tables are as a file on disk (an import is not). The changed flag is
    // left as the load set it.
    void clear(bool onDisk);
    // No edit that changes the file lies between the tables and the last save.
    bool atSaved() const;
    std::size_t doneCount() const { return done_.size(); }
    const Edit& lastDone() const { return done_.back(); }

    // Told of each step after the tables have taken it (the Edit menu, the
    // journal); the edit is null for Saved and Cleared.
    std::function<void(HistoryStep, const Edit*)> onStep;

private:
    void settleChangedFlag(Database& db) const { db.datachanged = !atSaved(); }
    bool anyChangesFile(const std::vector<Edit>& edits, std::size_t from, std::size_t to) const;

    std::vector<Edit> done_;
    std::vector<Edit> undone_;
    // done_.size() at the last save; -1 once that state cannot come back.
    long saved_ = 0;
};

}  // namespace gorvane
