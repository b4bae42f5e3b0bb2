// Every kind of edit is a command that can be reversed: undone, the tables
// read and save as they did before it (kept lines included); redone, as
// they did after it. A history of random edits, undos and redos ends where
// a plain model of the history says it does.
#include <gtest/gtest.h>

#include <random>

#include "editing/edit_history.h"
#include "editing/edit_scope.h"
#include "undo_support.h"

namespace gorvane {
namespace {

using test::EditKind;
using test::editKinds;
using test::loadedFamily;
using test::stateOf;

TEST(Undo, EveryKindOfEditIsUndoneAndRedone) {
    for (const EditKind& kind : editKinds()) {
        SCOPED_TRACE(kind.name);
        Database db = loadedFamily();
        EditHistory history;
        history.clear(true);
        std::mt19937 pick(11);
        const std::string before = stateOf(db);
        ASSERT_TRUE(kind.make(db, history, pick));
        const std::string after = stateOf(db);
        ASSERT_NE(after, before);
        ASSERT_TRUE(history.canUndo());
        EXPECT_FALSE(history.canRedo());

        ASSERT_TRUE(history.undo(db));
        EXPECT_EQ(stateOf(db), before);
        EXPECT_FALSE(db.datachanged);
        ASSERT_TRUE(history.redo(db));
        EXPECT_EQ(stateOf(db), after);
        ASSERT_TRUE(history.undo(db));
        EXPECT_EQ(stateOf(db), before);
    }
}

TEST(Undo, AnEditThatChangesNothingLeavesNoTrace) {
    Database db = loadedFamily();
    EditHistory history;
    {
        EditScope edit(db, history, "Edit Individual");
        db.person(3).forenames = std::string(db.person(3).forenames);  // read and written back as it was
    }
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(db.datachanged);
}

TEST(Undo, AScopeInsideAnotherIsPartOfIt) {
    Database db = loadedFamily();
    EditHistory history;
    {
        EditScope outer(db, history, "Delete Individual");
        db.person(3).occupation = "Smith";
        EditScope inner(db, history, "Edit Individual");
        db.person(4).occupation = "Cooper";
    }
    ASSERT_TRUE(history.canUndo());
    EXPECT_EQ(history.undoName(), "Delete Individual");
    history.undo(db);
    EXPECT_FALSE(history.canUndo());
}

TEST(Undo, TheChangedFlagFollowsTheSavedState) {
    Database db = loadedFamily();
    EditHistory history;
    std::mt19937 pick(3);
    const EditKind& rename = editKinds()[1];
    rename.make(db, history, pick);
    EXPECT_TRUE(db.datachanged);
    history.markSaved(db);  // saved after the first edit
    EXPECT_FALSE(db.datachanged);
    rename.make(db, history, pick);
    EXPECT_TRUE(db.datachanged);
    history.undo(db);
    EXPECT_FALSE(db.datachanged);  // back at the save: no question on exit
    history.undo(db);
    EXPECT_TRUE(db.datachanged);
    history.redo(db);
    EXPECT_FALSE(db.datachanged);
    // A new edit where the saved state was undone leaves it out of reach.
    history.undo(db);
    rename.make(db, history, pick);
    history.undo(db);
    EXPECT_TRUE(db.datachanged);
}

TEST(Undo, TagsAloneLeaveTheChangedFlagAlone) {
    Database db = loadedFamily();
    EditHistory history;
    std::mt19937 pick(3);
    for (const EditKind& kind : editKinds()) {
        if (std::string(kind.name) == "highlight tag") {
            ASSERT_TRUE(kind.make(db, history, pick));
        }
    }
    EXPECT_TRUE(history.canUndo());
    EXPECT_FALSE(db.datachanged);
}

TEST(Undo, TheMenuNamesTheEdit) {
    Database db = loadedFamily();
    EditHistory history;
    std::mt19937 pick(3);
    editKinds()[0].make(db, history, pick);
    EXPECT_EQ(history.undoName(), "New Individual");
    history.undo(db);
    EXPECT_EQ(history.undoName(), "");
    EXPECT_EQ(history.redoName(), "New Individual");
}

// A fixed-seed run of edits, undos and redos against a model that keeps
// the state after each step of the history.
TEST(Undo, RandomHistoriesEndWhereTheModelSays) {
    Database db = loadedFamily();
    EditHistory history;
    std::mt19937 pick(20261213);
    std::vector<std::string> done{stateOf(db)};
    std::vector<std::string> undone;
    for (int step = 0; step < 300; ++step) {
        const unsigned roll = pick() % 10;
        if (roll < 6) {
            const EditKind& kind = editKinds()[pick() % editKinds().size()];
            if (std::string(kind.name) == "append" && db.maxindividual > 150) continue;
            if (!kind.make(db, history, pick)) continue;
            const std::string now = stateOf(db);
            if (now == done.back()) continue;  // nothing changed: nothing recorded
            done.push_back(now);
            undone.clear();
        } else if (roll < 8) {
            if (done.size() == 1) {
                EXPECT_FALSE(history.undo(db));
                continue;
            }
            ASSERT_TRUE(history.undo(db));
            undone.push_back(done.back());
            done.pop_back();
        } else {
            if (undone.empty()) {
                EXPECT_FALSE(history.redo(db));
                continue;
            }
            ASSERT_TRUE(history.redo(db));
            done.push_back(undone.back());
            undone.pop_back();
        }
        ASSERT_EQ(stateOf(db), done.back()) << "step " << step;
    }
    EXPECT_EQ(history.doneCount(), done.size() - 1);
}

}  // namespace
}  // namespace gorvane
