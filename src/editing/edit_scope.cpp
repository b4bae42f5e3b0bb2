/*
 * Opens an edit by pointing the database's capture target at its own RecordCapture, which keeps
 * each record's image from before its first write. finish then reads the after image from the
 * tables, drops unchanged records and passes the edit to the history. A scope that finds a target
 * already set never opens, so its writes land in the enclosing capture and its finish does
 * nothing.
 */
#include "editing/edit_scope.h"

#include <memory>
#include <utility>

namespace gorvane {

namespace {

// Tag-only means equal counters, no family touched, and each person matching its before record
// once the before tag flags are put back.
bool onlyTagsDiffer(const TablesImage& before, const TablesImage& after) {
    if (before.maxindividual != after.maxindividual || before.maxfamily != after.maxfamily) return false;
    if (!before.families.empty()) return false;
    for (std::size_t k = 0; k < before.people.size(); ++k) {
        if (!(before.people[k].kept == after.people[k].kept)) return false;
        Individual untagged = after.people[k].record;
        untagged.tagflags = before.people[k].record.tagflags;
        if (!sameRecord(before.people[k].record, untagged)) return false;
    }
    return true;
}

}  // namespace

EditScope::EditScope(Database& db, EditHistory& history, std::string name)
    : db_(db), history_(history), name_(std::move(name)), capture_(db) {
    if (db_.capture.target != nullptr) return;  // part of the edit around it
    db_.capture.target = &capture_;
    open_ = true;
}

EditScope::~EditScope() { finish(); }

bool EditScope::finish() {
    if (!open_) return false;
    open_ = false;
    db_.capture.target = nullptr;
    Edit edit;
    edit.name = std::move(name_);
    edit.before = capture_.takeBefore();
    edit.after = imageNow(db_, edit.before);
    dropUnchanged(edit.before, edit.after);
    if (edit.empty()) return false;
    edit.changesFile = !onlyTagsDiffer(edit.before, edit.after);
    if (joinLast_) {
        history_.recordJoined(db_, std::move(edit));
    } else {
        history_.record(db_, std::move(edit));
    }
    return true;
}

void recordWholeFileEdit(Database& db, EditHistory& history, Database before, std::string name) {
    Edit edit;
    edit.name = std::move(name);
    edit.other = std::make_shared<Database>(std::move(before));
    history.record(db, std::move(edit));
}

}  // namespace gorvane
