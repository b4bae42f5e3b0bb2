/*
 * Keeps the session's edits on two stacks, done and undone, with saved_ recording how many done
 * edits the file on disk reflects. Each step (record, undo, redo, save) first moves edits between
 * the tables and the stacks, then recomputes the database's changed flag through atSaved, then
 * tells onStep, so a listener always sees tables that already match the step. Only edits with
 * changesFile set count against the save, so tag-only edits leave the flag clear.
 */
#include "editing/edit_history.h"

#include <algorithm>
#include <utility>

namespace gorvane {

void EditHistory::record(Database& db, Edit edit) {
    // Above done_.size(), saved_ points into the undone edits that the clear below discards; -1
    // keeps the flag set until the next save. Example: saved_ 3, two undos, then a new edit.
    if (saved_ > static_cast<long>(done_.size())) saved_ = -1;  // the saved state was undone and is left behind
    undone_.clear();
    done_.push_back(std::move(edit));
    settleChangedFlag(db);
    if (onStep) onStep(HistoryStep::Edit, &done_.back());
}

namespace {

// The two edits as one: each record as it was before the first of them
// touched it, and as it is now.
Edit joined(const Database& db, Edit first, const Edit& second) {
    Edit out;
    out.name = std::move(first.name);
    out.changesFile = first.changesFile || second.changesFile;
    out.before = std::move(first.before);
    // A record the second edit touched but the first did not keeps the second's before image,
    // which is still its state before both edits.
    for (const PersonImage& p : second.before.people) {
        const bool seen = std::any_of(out.before.people.begin(), out.before.people.end(),
                                      [&](const PersonImage& q) { return q.id == p.id; });
        if (!seen) out.before.people.push_back(p);
    }
    for (const FamilyImage& f : second.before.families) {
        const bool seen = std::any_of(out.before.families.begin(), out.before.families.end(),
                                      [&](const FamilyImage& g) { return g.number == f.number; });
        if (!seen) out.before.families.push_back(f);
    }
    // The after image is read from the tables, which already hold both edits, for every record in
    // before.
    out.after = imageNow(db, out.before);
    dropUnchanged(out.before, out.after);
    return out;
}

}  // namespace

void EditHistory::recordJoined(Database& db, Edit edit) {
    const bool joinable = !done_.empty() && undone_.empty() && !done_.back().wholeFile() && !edit.wholeFile() &&
                          saved_ != static_cast<long>(done_.size());
    if (!joinable) {
        record(db, std::move(edit));
        return;
    }
    // The last edit is only moved and reported as undone, not reversed: the tables already hold
    // both edits, and a listener replays the undo and then the joined edit.
    undone_.push_back(std::move(done_.back()));
    done_.pop_back();
    if (onStep) onStep(HistoryStep::Undo, &undone_.back());
    Edit both = joined(db, std::move(undone_.back()), edit);
    undone_.clear();
    if (both.empty()) {
        settleChangedFlag(db);
        return;
    }
    record(db, std::move(both));
}

std::string EditHistory::undoName() const { return done_.empty() ? std::string() : done_.back().name; }
std::string EditHistory::redoName() const { return undone_.empty() ? std::string() : undone_.back().name; }

bool EditHistory::undo(Database& db) {
    if (done_.empty()) return false;
    reverseEdit(db, done_.back());
    undone_.push_back(std::move(done_.back()));
    done_.pop_back();
    settleChangedFlag(db);
    if (onStep) onStep(HistoryStep::Undo, &undone_.back());
    return true;
}

bool EditHistory::redo(Database& db) {
    if (undone_.empty()) return false;
    applyEdit(db, undone_.back());
    done_.push_back(std::move(undone_.back()));
    undone_.pop_back();
    settleChangedFlag(db);
    if (onStep) onStep(HistoryStep::Redo, &done_.back());
    return true;
}

void EditHistory::markSaved(Database& db) {
    saved_ = static_cast<long>(done_.size());
    settleChangedFlag(db);
    if (onStep) onStep(HistoryStep::Saved, nullptr);
}

void EditHistory::clear(bool onDisk) {
    done_.clear();
    undone_.clear();
    saved_ = onDisk ? 0 : -1;
    if (onStep) onStep(HistoryStep::Cleared, nullptr);
}

bool EditHistory::anyChangesFile(const std::vector<Edit>& edits, std::size_t from, std::size_t to) const {
    for (std::size_t k = from; k < to && k < edits.size(); ++k) {
        if (edits[k].changesFile) return true;
    }
    return false;
}

bool EditHistory::atSaved() const {
    if (saved_ < 0) return false;
    const auto done = done_.size();
    const auto saved = static_cast<std::size_t>(saved_);
    if (saved <= done) return !anyChangesFile(done_, saved, done);
    // The saved state lies among the undone edits: the last undone is the next redo.
    const std::size_t ahead = saved - done;
    if (ahead > undone_.size()) return false;
    return !anyChangesFile(undone_, undone_.size() - ahead, undone_.size());
}

}  // namespace gorvane
