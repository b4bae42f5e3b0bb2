/*
 * Stores each load's encoded records in append-only arenas and indexes them by ID, by family
 * number and in order of addition, for a save to read back. A load calls expectBytes to start a
 * fresh arena, then store or storeSnapshot to copy bytes in, then the set calls to index the
 * returned pointers. Those pointers stay valid because every arena made is held in arenas_. Tables
 * indexed by number treat zero and negative numbers as absent.
 */
#include "database/kept/kept_lines.h"

#include <algorithm>
#include <cstring>

#include "database/field_text.h"

namespace gorvane {

namespace {

// A snapshot: a count, then per field its number and its text's word.
constexpr std::size_t kSnapshotEntry = 1 + sizeof(std::uintptr_t);

}  // namespace

// Entries are scanned from the start and the first with the field's number wins; a missing field
// reads as empty, just like an empty one.
std::string_view FieldSnapshot::value(KeptField field) const {
    if (bytes_ == nullptr) return {};
    const std::size_t count = bytes_[0];
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint8_t* entry = bytes_ + 1 + k * kSnapshotEntry;
        if (entry[0] == static_cast<std::uint8_t>(field)) return FieldText::viewOfWord(entry + 1);
    }
    return {};
}

// Grows the table to at least its capacity, so after reserveRecords(1000, ...) setting ID 5 sizes
// it to 1000 at once instead of growing again for each higher ID.
KeptLines::Ref& KeptLines::slot(std::vector<Ref>& refs, int n) {
    const auto index = static_cast<std::size_t>(n);
    if (index >= refs.size()) refs.resize(std::max(index + 1, refs.capacity()));
    return refs[index];
}

void KeptLines::reserveRecords(std::size_t individuals, std::size_t families) {
    people_.reserve(individuals);
    families_.reserve(families);
}

// Made lazily after each expectBytes, with its size hint; arenas_ keeps earlier arenas alive.
TextSlab& KeptLines::arena() {
    if (!arena_) {
        arena_ = std::make_shared<TextSlab>();
        if (expected_ != 0) arena_->expectMore(expected_);
        arenas_.push_back(arena_);
    }
    return *arena_;
}

void KeptLines::expectBytes(std::size_t bytes) {
    // Each load stores into an arena of its own: a copy of the store shares
    // the arenas it was copied with, which never change again.
    arena_.reset();
    expected_ = bytes;
}

std::uint8_t* KeptLines::store(std::string_view record) {
    auto* bytes = static_cast<std::uint8_t*>(arena().take(record.size()));
    std::memcpy(bytes, record.data(), record.size());
    return bytes;
}

std::uint8_t* KeptLines::storeSnapshot(std::string_view snapshot) { return store(snapshot); }

TextSlab& KeptLines::snapshotTexts() { return arena(); }

void KeptLines::setIndividual(int id, const std::uint8_t* lines) {
    if (id > 0) slot(people_, id).lines = lines;
}

void KeptLines::setFamily(int f, const std::uint8_t* lines) {
    if (f > 0) slot(families_, f).lines = lines;
}

void KeptLines::setIndividualSnapshot(int id, const std::uint8_t* snapshot) {
    if (id > 0) slot(people_, id).snapshot = snapshot;
}

void KeptLines::setFamilySnapshot(int f, const std::uint8_t* snapshot) {
    if (f > 0) slot(families_, f).snapshot = snapshot;
}

// The returned index is the record's position in order of addition.
std::size_t KeptLines::addRecord(const std::uint8_t* lines, bool beforePeople) {
    records_.push_back(Record{lines, beforePeople});
    return records_.size() - 1;
}

void KeptLines::setSubmitter(long record, KeptOriginator originator) {
    submitter_ = record;
    originator_ = std::move(originator);
}

// Null slabs and slabs already kept, compared by pointer, are skipped.
void KeptLines::keepSlab(std::shared_ptr<const TextSlab> slab) {
    if (!slab) return;
    for (const auto& kept : slabs_) {
        if (kept == slab) return;
    }
    slabs_.push_back(std::move(slab));
}

// Counts capacities, not sizes.
std::size_t KeptLines::bytesHeld() const {
    std::size_t bytes = (people_.capacity() + families_.capacity()) * sizeof(Ref) + records_.capacity() * sizeof(Record);
    for (const auto& arena : arenas_) bytes += arena->bytesHeld();
    return bytes;
}

// Clears the slot rather than shrinking the table; nonpositive or out-of-range IDs do nothing.
void KeptLines::forgetIndividual(int id) {
    if (id > 0 && static_cast<std::size_t>(id) < people_.size()) people_[static_cast<std::size_t>(id)] = Ref{};
}

void KeptLines::restoreIndividual(int id, Ref ref) {
    // An empty ref past the table's end is a no-op, so restoring nothing never grows the table.
    if (id <= 0 || (ref == Ref{} && static_cast<std::size_t>(id) >= people_.size())) return;
    slot(people_, id) = ref;
}

void KeptLines::restoreFamily(int f, Ref ref) {
    if (f <= 0 || (ref == Ref{} && static_cast<std::size_t>(f) >= families_.size())) return;
    slot(families_, f) = ref;
}

void KeptLines::forgetFamily(int f) {
    if (f > 0 && static_cast<std::size_t>(f) < families_.size()) families_[static_cast<std::size_t>(f)] = Ref{};
}

}  // namespace gorvane
