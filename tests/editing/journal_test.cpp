// The journal of unsaved edits: a crash after any step of a history, or in
// the middle of writing a step, gives back the state the tables were in
// after the last whole step; a journal damaged elsewhere is refused.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>
#include <sys/stat.h>

#include "editing/edit_scope.h"
#include "editing/journal.h"
#include "files/gedcom/database_dump.h"
#include "files/gedcom/import/gedcom_import.h"
#include "support/file_bytes.h"
#include "support/test_paths.h"
#include "support/temp_folder.h"
#include "undo_support.h"

namespace gorvane {
namespace {

using test::editKinds;
using test::loadedFamily;
using test::stateOf;

// A fixed-seed history (edits, undos, redos), the journal text written as
// it went, where each entry ends, and the state after each step.
struct Recorded {
    // The journal as it was written: the header, then one entry appended by onStep for each step.
    std::string text;
    std::vector<std::size_t> entryEnds;  // entryEnds[k]: end of the (k+1)th entry
    // This holds one more element than entryEnds, because the state before any step is pushed
    // first.
    std::vector<std::string> states;     // states[k]: after k steps
};

// Starts from the loaded family and writes the header, then each history step appends its entry,
// notes where the entry ends and takes the state it leaves. A generator seeded with 77 picks an
// edit on 6 rolls in 10, an undo on 2 and a redo on 2. The loop counts written entries, not rolls,
// so a roll that makes no step adds nothing toward the requested number.
Recorded recordHistory(int steps) {
    Recorded r;
    Database db = loadedFamily();
    // The kept lines are copied as loaded, before any edit, and the same copy is passed to every
    // entry.
    const KeptLines fromFile = db.kept;
    EditHistory history;
    history.clear(true);
    r.text = journalHeaderText({"/home/user/family.ged", "0123456789abcdef"});
    history.onStep = [&](HistoryStep step, const Edit* edit) {
        // Each entry's time is a fixed base plus its index, so the first entry carries 1765600000.
        r.text += journalEntryText(step, 1765600000 + static_cast<std::time_t>(r.entryEnds.size()), edit, db, fromFile);
        r.entryEnds.push_back(r.text.size());
        // The state is taken inside onStep, so it is the tables as they stand after that step.
        r.states.push_back(stateOf(db));
    };
    r.states.push_back(stateOf(db));
    std::mt19937 pick(77);
    while (static_cast<int>(r.entryEnds.size()) < steps) {
        const unsigned roll = pick() % 10;
        if (roll < 6) {
            const test::EditKind& kind = editKinds()[pick() % editKinds().size()];
            // Appends are skipped here, and they do not count toward the steps.
            if (std::string(kind.name) == "append") continue;  // its own test below
            kind.make(db, history, pick);
        } else if (roll < 8) {
            history.undo(db);
        } else {
            history.redo(db);
        }
    }
    return r;
}

// Replays a journal onto a fresh copy of the loaded family and returns the resulting state, in the
// same form as the recorded states.
std::string replayed(const JournalContents& contents) {
    Database db = loadedFamily();
    EditHistory history;
    history.clear(true);
    replayJournal(contents, db, history);
    return stateOf(db);
}

// For every prefix that ends at a whole entry, parsing gives exactly k entries and replaying gives
// states[k]. The next entry is then cut one byte in, halfway and one byte short. Each torn text
// must still be readable, with that entry dropped.
TEST(Journal, ACrashAfterAnyStepGivesBackTheStateAfterIt) {
    const Recorded r = recordHistory(40);
    const std::size_t headerEnd = journalHeaderText({"/home/user/family.ged", "0123456789abcdef"}).size();
    for (std::size_t k = 0; k <= r.entryEnds.size(); ++k) {
        SCOPED_TRACE("after step " + std::to_string(k));
        // With k == 0 the header alone is parsed, and it must read as a journal with no entries.
        const std::size_t end = k == 0 ? headerEnd : r.entryEnds[k - 1];
        const JournalContents whole = parseJournal(std::string_view(r.text).substr(0, end));
        ASSERT_TRUE(whole.readable) << whole.fault;
        EXPECT_EQ(whole.entries.size(), k);
        EXPECT_EQ(replayed(whole), r.states[k]);
        // After the last entry there is no next entry to tear.
        if (k == r.entryEnds.size()) continue;
        // Cut in the middle of the next entry: that entry is left out.
        const std::size_t next = r.entryEnds[k];
        for (std::size_t cut : {end + 1, (end + next) / 2, next - 1}) {
            const JournalContents torn = parseJournal(std::string_view(r.text).substr(0, cut));
            ASSERT_TRUE(torn.readable) << torn.fault;
            EXPECT_EQ(torn.entries.size(), k);
            EXPECT_EQ(replayed(torn), r.states[k]);
        }
    }
}

// The details typed for a placeholder join the edit that made it: one step
// live, and the journal (the first edit undone, the joined one taken)
// replays to the same tables, before and after an undo of the joined step.
TEST(Journal, AnEditJoinedToTheLastIsOneStepAndReplaysAlike) {
    Database db = loadedFamily();
    const KeptLines fromFile = db.kept;
    EditHistory history;
    history.clear(true);
    std::string text = journalHeaderText({"/home/user/family.ged", "0123456789abcdef"});
    // Every entry here carries the same time, since only the steps and the replay are checked.
    history.onStep = [&](HistoryStep step, const Edit* edit) { text += journalEntryText(step, 1765600000, edit, db, fromFile); };
    const std::string original = stateOf(db);
    {
        // The step is completed when the scope closes at its brace, which the step count below
        // relies on.
        EditScope edit(db, history, "Add Child");
        db.person(1).forenames = std::string("?");
        db.person(2).surname = std::string("PLACEHOLDER");
    }
    {
        EditScope edit(db, history, "Edit Individual Peter");
        // joinLast adds this scope's changes to the step before it. The history then holds a
        // single step under the first name, with nothing to redo.
        edit.joinLast();
        db.person(1).forenames = std::string("Peter");
        db.person(3).occupation = std::string("Miller");
    }
    EXPECT_EQ(history.doneCount(), 1u);
    EXPECT_EQ(history.undoName(), "Add Child");
    EXPECT_FALSE(history.canRedo());
    const std::string joined = stateOf(db);
    EXPECT_EQ(replayed(parseJournal(text)), joined);

    // Undoing the single step takes back both edits at once and returns to the original state.
    // Replaying the journal, which now also records the undo, gives that state too.
    ASSERT_TRUE(history.undo(db));
    EXPECT_EQ(stateOf(db), original);
    EXPECT_FALSE(history.canUndo());
    EXPECT_EQ(replayed(parseJournal(text)), original);
    // Redo brings back both edits as one step.
    ASSERT_TRUE(history.redo(db));
    EXPECT_EQ(stateOf(db), joined);
}

// After a save the last edit is not reopened: the next one is its own step.
TEST(Journal, AnEditAfterASaveIsNotJoined) {
    Database db = loadedFamily();
    EditHistory history;
    history.clear(true);
    {
        EditScope edit(db, history, "Add Child");
        db.person(1).forenames = std::string("?");
    }
    history.markSaved(db);
    {
        EditScope edit(db, history, "Edit Individual Peter");
        edit.joinLast();
        db.person(1).forenames = std::string("Peter");
    }
    EXPECT_EQ(history.doneCount(), 2u);
}

// Parsing gives back the path and hash from the header, and the first entry's time as
// recordHistory wrote it.
TEST(Journal, TheHeaderNamesTheFileAndItsContent) {
    const Recorded r = recordHistory(3);
    const JournalContents contents = parseJournal(r.text);
    EXPECT_EQ(contents.header.filePath, "/home/user/family.ged");
    EXPECT_EQ(contents.header.fileHash, "0123456789abcdef");
    EXPECT_EQ(contents.entries.front().time, 1765600000);
}

// One bit is flipped inside the third entry, which has later entries after it. The whole journal
// is then refused, not cut at the damage as a tear at the end would be. Text that is not a
// journal, and a journal line naming 99, are refused too.
TEST(Journal, DamageBeforeTheLastEntryMakesItUnreadable) {
    const Recorded r = recordHistory(6);
    std::string damaged = r.text;
    // entryEnds[1] is the end of the second entry, so three bytes past it lies inside the third
    // entry.
    damaged[r.entryEnds[1] + 3] ^= 0x01;  // inside the third entry
    EXPECT_FALSE(parseJournal(damaged).readable);
    EXPECT_FALSE(parseJournal("not a journal\n").readable);
    EXPECT_FALSE(parseJournal("gorvane-journal 99\nfile = =\n").readable);
}

// Checks an edit name with doubled spaces, a percent sign and quotes, a note holding a tab, a
// newline, a percent sign and a DEL byte, and an emptied alias. All of them must come back
// unchanged through the journal.
TEST(Journal, TextsOfEveryByteComeBack) {
    Database db = loadedFamily();
    const KeptLines fromFile = db.kept;
    EditHistory history;
    std::string text = journalHeaderText({"", ""});
    history.onStep = [&](HistoryStep step, const Edit* edit) { text += journalEntryText(step, 0, edit, db, fromFile); };
    {
        EditScope edit(db, history, "Edit Individual  100% \"odd\"");
        db.person(1).hiddennote = std::string("tab\there, newline\nthere, % and \x7f and UTF-8 \xc3\xa9", 39);
        db.person(1).alias = "";
    }
    const std::string expected = stateOf(db);
    const JournalContents contents = parseJournal(text);
    ASSERT_TRUE(contents.readable) << contents.fault;
    EXPECT_EQ(contents.entries[0].edit.name, "Edit Individual  100% \"odd\"");
    EXPECT_EQ(replayed(contents), expected);
}

// Runs only the append edit from the table of edit kinds. Replaying its journal must give the same
// records, and undoing the replayed step must bring the highest individual number back to the
// loaded family's.
TEST(Journal, AnAppendComesBackAsTheRecordsItAdded) {
    Database db = loadedFamily();
    const KeptLines fromFile = db.kept;
    EditHistory history;
    std::string text = journalHeaderText({"", ""});
    history.onStep = [&](HistoryStep step, const Edit* edit) { text += journalEntryText(step, 0, edit, db, fromFile); };
    std::mt19937 pick(1);
    for (const test::EditKind& kind : editKinds()) {
        if (std::string(kind.name) == "append") {
            ASSERT_TRUE(kind.make(db, history, pick));
        }
    }
    Database restored = loadedFamily();
    EditHistory again;
    replayJournal(parseJournal(text), restored, again);
    // The people and families, not the lines the appended file held beside them.
    std::string expected = dumpDatabase(db);
    std::string got = dumpDatabase(restored);
    // Erasing up to the first newline removes each dump's first line, keeping the newline, so only
    // what follows is compared.
    expected.erase(0, expected.find('\n'));
    got.erase(0, got.find('\n'));
    EXPECT_EQ(got, expected);
    // The replayed append is itself one step, so undo takes it back on the restored tables.
    ASSERT_TRUE(again.undo(restored));
    EXPECT_EQ(restored.maxindividual, loadedFamily().maxindividual);
}

// The tables the import makes of a file.
Database imported(const std::string& bytes) {
    Database db;
    // createEmpty(0, 0) gives empty tables for the import to fill.
    db.createEmpty(0, 0);
    import::importGedcom(bytes, db);
    db.currentfile = "untitled.ged";  // as the import command leaves it
    db.datachanged = true;
    return db;
}

// The header carries the imported file's path and all its bytes, so rebuildImportedTables can make
// the starting tables from the header alone. Replaying the entries on those tables must reach the
// state left by the random edits.
TEST(Journal, AnImportedSessionComesBackFromTheFileTheJournalHolds) {
    const std::string bytes = test::readAll(test::realworldPath("findmypast/Harry_Potter.ged"));
    ASSERT_FALSE(bytes.empty());
    Database db = imported(bytes);
    const KeptLines fromFile = db.kept;
    EditHistory history;
    JournalHeader header;
    header.start = JournalStart::Imported;
    header.importedPath = "/home/user/Downloads/Harry_Potter.ged";
    header.importedBytes = bytes;
    std::string text = journalHeaderText(header);
    history.onStep = [&](HistoryStep step, const Edit* edit) { text += journalEntryText(step, 9, edit, db, fromFile); };
    std::mt19937 pick(12);
    for (int k = 0; k < 12; ++k) {
        const test::EditKind& kind = editKinds()[pick() % editKinds().size()];
        // Appends are left out, so fewer than twelve edits may be made; the assertion below makes
        // sure at least one step was done.
        if (std::string(kind.name) != "append") kind.make(db, history, pick);
    }
    ASSERT_GT(history.doneCount(), 0u);
    const std::string expected = stateOf(db);

    const JournalContents contents = parseJournal(text);
    ASSERT_TRUE(contents.readable) << contents.fault;
    EXPECT_EQ(contents.header.start, JournalStart::Imported);
    EXPECT_EQ(contents.header.importedPath, "/home/user/Downloads/Harry_Potter.ged");
    Database restored;
    // The rebuilt tables must carry the same file name that imported() gives.
    ASSERT_TRUE(rebuildImportedTables(contents.header, restored));
    EXPECT_EQ(restored.currentfile, "untitled.ged");
    EditHistory again;
    again.clear(false);
    replayJournal(contents, restored, again);
    EXPECT_EQ(stateOf(restored), expected);

    // A heading cut short or changed is not taken for the file.
    std::string damaged = text;
    // The bit flipped is 200 bytes past the first "import" in the journal text.
    damaged[text.find("import") + 200] ^= 0x01;
    EXPECT_FALSE(parseJournal(damaged).readable);
}

// The first form's magic replaces the current magic at the start of the text. The journal must
// still read, as one that began from a loaded file with all five entries. Such a header holds no
// imported file, so rebuildImportedTables refuses it.
TEST(Journal, AJournalOfTheFirstFormStillReads) {
    const Recorded r = recordHistory(5);
    std::string old = r.text;
    // rfind starting at 0 can only match at the start, so this checks that the text begins with
    // the current magic.
    ASSERT_EQ(old.rfind(kJournalMagic, 0), 0u);
    old.replace(0, kJournalMagic.size(), kFirstJournalMagic);
    const JournalContents contents = parseJournal(old);
    ASSERT_TRUE(contents.readable) << contents.fault;
    EXPECT_EQ(contents.header.start, JournalStart::Loaded);
    EXPECT_EQ(contents.entries.size(), 5u);
    EXPECT_EQ(replayed(contents), r.states.back());
    Database untouched;
    EXPECT_FALSE(rebuildImportedTables(contents.header, untouched));
}

// The masks run from none to 0277, which leaves the owner only read permission. The journal lies
// in state/gorvane, and the test makes neither folder. After the first append, both folders must
// have mode 0700 under every mask.
TEST(JournalFile, TheFolderIsTheUsersAloneWhateverTheUmask) {
    for (const mode_t mask : {mode_t{0}, mode_t{022}, mode_t{0277}}) {
        test::TempFolder folder;
        const std::string state = folder.file("state");
        const std::string path = journalPathFor(state + "/gorvane", "");
        Database db = loadedFamily();
        EditHistory history;
        JournalFile journal;
        journal.begin(path, {}, db.kept);
        std::string reason;
        bool written = false;
        history.onStep = [&](HistoryStep step, const Edit* edit) { written = journal.append(step, edit, db, 5, reason); };
        // The umask is set only around the edit, so whatever the append makes on disk is made
        // under that mask.
        const mode_t before = ::umask(mask);
        std::mt19937 pick(4);
        // editKinds()[1] with a fixed seed makes the same edit on every run.
        editKinds()[1].make(db, history, pick);
        ::umask(before);
        EXPECT_TRUE(written) << reason;
        for (const std::string& made : {state, state + "/gorvane"}) {
            struct stat info {};
            ASSERT_EQ(::stat(made.c_str(), &info), 0) << made;
            // Masking with 07777 keeps the permission and special bits and leaves out the file
            // type.
            EXPECT_EQ(info.st_mode & 07777, 0700u) << made << " under umask " << mask;
        }
    }
    // A journal folder left open to others by an earlier version is closed.
    test::TempFolder folder;
    const std::string journals = folder.file("gorvane");
    // mkdir's mode is reduced by the umask, so chmod sets 0755 exactly.
    ASSERT_EQ(::mkdir(journals.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(journals.c_str(), 0755), 0);
    Database db = loadedFamily();
    EditHistory history;
    JournalFile journal;
    journal.begin(journalPathFor(journals, ""), {}, db.kept);
    std::string reason;
    history.onStep = [&](HistoryStep step, const Edit* edit) { EXPECT_TRUE(journal.append(step, edit, db, 5, reason)) << reason; };
    std::mt19937 pick(4);
    editKinds()[1].make(db, history, pick);
    struct stat info {};
    ASSERT_EQ(::stat(journals.c_str(), &info), 0);
    // One append has narrowed the folder that already existed to 0700.
    EXPECT_EQ(info.st_mode & 07777, 0700u);
}

// Different working files get different journal paths. An edit and its undo write two entries to
// disk, and unsavedChangeCount gives 0 for them. After remove(), reading the journal file fails.
TEST(JournalFile, StepsGoToDiskAndTheJournalGoesWithTheWork) {
    test::TempFolder folder;
    const std::string path = journalPathFor(folder.file("state"), "/home/user/family.ged");
    EXPECT_NE(path, journalPathFor(folder.file("state"), "/home/user/family2.ged"));
    Database db = loadedFamily();
    EditHistory history;
    JournalFile journal;
    journal.begin(path, {"/home/user/family.ged", "feed"}, db.kept);
    std::string reason;
    history.onStep = [&](HistoryStep step, const Edit* edit) {
        EXPECT_TRUE(journal.append(step, edit, db, 5, reason)) << reason;
    };
    std::mt19937 pick(4);
    editKinds()[1].make(db, history, pick);
    history.undo(db);
    JournalContents contents;
    ASSERT_TRUE(readJournalFile(path, contents));
    EXPECT_TRUE(contents.readable);
    EXPECT_EQ(contents.entries.size(), 2u);
    EXPECT_EQ(unsavedChangeCount(contents), 0);
    journal.remove();
    EXPECT_FALSE(readJournalFile(path, contents));
}

// A plain file stands where the state folder should be, so the folder cannot be made. append then
// returns false and fills in a reason that can be shown.
TEST(JournalFile, AFolderThatCannotBeWrittenSaysWhy) {
    test::TempFolder folder;
    const std::string blocker = folder.write("state", "a file where the folder should be");
    JournalFile journal;
    Database db = loadedFamily();
    journal.begin(journalPathFor(blocker, ""), {}, db.kept);
    EditHistory history;
    std::string reason;
    // written starts true, so the check below passes only if append itself reported the failure.
    bool written = true;
    history.onStep = [&](HistoryStep step, const Edit* edit) { written = journal.append(step, edit, db, 5, reason); };
    std::mt19937 pick(4);
    editKinds()[1].make(db, history, pick);
    EXPECT_FALSE(written);
    EXPECT_FALSE(reason.empty());
}

// The first argument is used as the state folder's base. When it is null or empty, the folder
// falls back to .local/state under the home folder.
TEST(JournalFile, TheFolderFollowsTheEnvironment) {
    EXPECT_EQ(journalFolder("/state", "/home/u"), "/state/gorvane");
    EXPECT_EQ(journalFolder(nullptr, "/home/u"), "/home/u/.local/state/gorvane");
    EXPECT_EQ(journalFolder("", "/home/u"), "/home/u/.local/state/gorvane");
}

}  // namespace
}  // namespace gorvane
