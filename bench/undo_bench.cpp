// Undo and the journal on the 32,000-person file: one edit with its journal
// entry flushed to disc; undoing an Append of 32,000 people; the memory the
// history holds after 10,000 edits (it should grow with the edits only).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <malloc.h>

#include "bench_support.h"
#include "editing/edit_history.h"
#include "editing/edit_scope.h"
#include "editing/journal.h"
#include "files/gedcom/gedcom_reader.h"

namespace gorvane::bench {
namespace {

void BM_EditWithJournal32000(benchmark::State& state) {
    Database db;
    loadFamily(kLarge, db);
    EditHistory history;
    JournalFile journal;
    const std::string path = scratchPath("undo-bench.journal");
    // The journal is opened before any step arrives; onStep then appends every history step to it,
    // so each timed edit includes its journal write.
    journal.begin(path, {"/bench/family.ged", "0"}, db.kept);
    std::string reason;
    history.onStep = [&](HistoryStep step, const Edit* edit) { journal.append(step, edit, db, 0, reason); };
    int id = 1;
    for (auto _ : state) {
        EditScope edit(db, history, "Edit Individual");
        db.person(id).occupation = "Cooper " + std::to_string(state.iterations());
        edit.finish();
        // Cycles through IDs 1 to 30000: at 30000, 30000 % 30000 + 1 gives 1.
        id = id % 30000 + 1;
    }
    journal.remove();
}
BENCHMARK(BM_EditWithJournal32000)->Unit(benchmark::kMicrosecond);

void BM_UndoAppend32000(benchmark::State& state) {
    Database db;
    db.createEmpty(0, 0);
    EditHistory history;
    // The appended file is read into a copy of the empty database; the empty one becomes the
    // before state that undo restores.
    Database loaded = db;
    ReadOptions offsets;
    offsets.appending = true;
    readGedcom(familyBytes(kLarge), loaded, offsets);
    Database before = std::move(db);
    db = std::move(loaded);
    recordWholeFileEdit(db, history, std::move(before), "Append");
    for (auto _ : state) {
        history.undo(db);
        // Redo is untimed and brings the Append back, so every iteration undoes the same 32,000
        // people.
        state.PauseTiming();
        history.redo(db);
        state.ResumeTiming();
    }
    // maxindividual after the last redo, to show the Append came back.
    state.counters["people_after_redo"] = db.maxindividual;
}
BENCHMARK(BM_UndoAppend32000)->Unit(benchmark::kMillisecond);

void BM_MemoryAfter10000Edits(benchmark::State& state) {
    for (auto _ : state) {
        Database db;
        loadFamily(kLarge, db);
        EditHistory history;
        // The baseline is taken after the load, so the growth counts only what the edits and the
        // history allocate; uordblks is the heap's bytes in use.
        const std::size_t start = mallinfo2().uordblks;
        for (int k = 0; k < 10000; ++k) {
            EditScope edit(db, history, "Edit Individual");
            // k % 30000 + 1 keeps IDs within 1 to 30000, so the 10,000 edits touch distinct
            // people.
            db.person(k % 30000 + 1).occupation = "Cooper of the town " + std::to_string(k);
        }
        const std::size_t grown = mallinfo2().uordblks - start;
        state.counters["history_bytes"] = static_cast<double>(grown);
        state.counters["bytes_per_edit"] = static_cast<double>(grown) / 10000.0;
    }
}
BENCHMARK(BM_MemoryAfter10000Edits)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace gorvane::bench
