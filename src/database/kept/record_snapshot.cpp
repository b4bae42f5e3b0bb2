/*
 * Keeps the as-read text of each loaded record's fields so a save can later tell edited fields
 * from untouched ones. Two member-pointer tables in KeptField order let keptField turn a field
 * number into the person's or family's member. At the end of a load, snapshotLoadedRecords walks
 * the records that have kept lines. For each one, snapshotOf packs its non-empty fields into bytes
 * held by KeptLines. fieldChanged then compares a field's current text with the value the snapshot
 * gives back for it.
 */
#include "database/kept/record_snapshot.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

namespace gorvane {

namespace {

// The fields in KeptField's order.
constexpr FieldText Individual::*kPersonFields[] = {
    &Individual::forenames,  &Individual::surname,    &Individual::sex,         &Individual::alias,
    &Individual::foreignname, &Individual::occupation, &Individual::address,    &Individual::phone,
    &Individual::birthdate,  &Individual::birthplace, &Individual::birthsource, &Individual::deathdate,
    &Individual::deathplace, &Individual::deathsource, &Individual::burialplace, &Individual::treenote,
    &Individual::hiddennote};
// The family table starts at Marriagedate, so it is indexed by the distance from
// kFirstFamilyField: Marriageplace (18) minus Marriagedate (17) gives entry 1.
constexpr FieldText Family::*kFamilyFields[] = {&Family::marriagedate, &Family::marriageplace, &Family::marriagesource,
                                                &Family::familynote};
// Both tables must stay as long as their KeptField ranges, or a field number would pick the wrong
// member; a field added to one but not the other fails to compile here.
static_assert(std::size(kPersonFields) == static_cast<std::size_t>(kLastPersonField) + 1);
static_assert(std::size(kFamilyFields) == static_cast<std::size_t>(kLastFamilyField) - static_cast<std::size_t>(kFirstFamilyField) + 1);

}  // namespace

const FieldText& keptField(const Individual& p, KeptField field) {
    const auto k = static_cast<std::size_t>(field);
    // A field number past the person table reads the last entry, hiddennote, instead of indexing
    // beyond the array.
    return p.*kPersonFields[k < std::size(kPersonFields) ? k : std::size(kPersonFields) - 1];
}

const FieldText& keptField(const Family& f, KeptField field) {
    // The subtraction is unsigned, so a person field such as Forenames (0) wraps to a huge k, and
    // the clamp below turns it into the last entry, familynote.
    const auto k = static_cast<std::size_t>(field) - static_cast<std::size_t>(kFirstFamilyField);
    return f.*kFamilyFields[k < std::size(kFamilyFields) ? k : std::size(kFamilyFields) - 1];
}

namespace {

// The snapshot's bytes, in the store: a count, then per field that is not
// empty its number and its text's word.
template <typename Record>
const std::uint8_t* snapshotOf(const Record& record, KeptField first, KeptField last, KeptLines& kept) {
    // Room for every field at once: a count byte, then a number byte and a word per field; with 21
    // fields and an 8-byte word that is 1 + 21 × 9 = 190 bytes.
    std::uint8_t bytes[1 + kKeptFieldCount * (1 + sizeof(std::uintptr_t))];
    std::size_t size = 1;
    int count = 0;
    for (int k = static_cast<int>(first); k <= static_cast<int>(last); ++k) {
        const FieldText& field = keptField(record, static_cast<KeptField>(k));
        if (field.empty()) continue;
        std::uintptr_t word = 0;
        FieldText copy;
        // When the field has no shared word, its text is first copied into the snapshot's own
        // texts, and the word is taken from that copy.
        if (!field.sharedWord(word)) {
            // A text in a block of its own may change with the field: the
            // snapshot keeps a copy of it.
            copy.assignIn(kept.snapshotTexts(), field.view());
            copy.sharedWord(word);
        }
        // The field number fits in a byte because there are only 21 fields.
        bytes[size++] = static_cast<std::uint8_t>(k);
        // memcpy because the word lands at an odd offset in a byte buffer that has no alignment
        // for it.
        std::memcpy(bytes + size, &word, sizeof word);
        size += sizeof word;
        ++count;
    }
    // The count is written last, once it is known; at most 21 fields are stored, so it fits in a
    // byte.
    bytes[0] = static_cast<std::uint8_t>(count);
    return kept.storeSnapshot(std::string_view(reinterpret_cast<const char*>(bytes), size));
}

}  // namespace

void snapshotLoadedRecords(Database& db, int firstId, int firstFamily) {
    KeptLines& kept = db.kept;
    // Starts at 1 because slot 0 is never used, and stops at whichever comes first, the counter or
    // the table's bound.
    for (int id = std::max(1, firstId); id <= db.maxindividual && id <= db.individualBound(); ++id) {
        if (kept.individual(id) == nullptr) continue;
        kept.setIndividualSnapshot(id, snapshotOf(db.person(id), kFirstPersonField, kLastPersonField, kept));
    }
    for (int f = std::max(1, firstFamily); f <= db.maxfamily && f <= db.familyBound(); ++f) {
        if (kept.family(f) == nullptr) continue;
        kept.setFamilySnapshot(f, snapshotOf(db.family(f), kFirstFamilyField, kLastFamilyField, kept));
    }
    // Called after every snapshot is taken, passing the shared text slab that the words stored
    // above were taken from.
    kept.keepSlab(db.texts.shared());
}

bool fieldChanged(const Individual& person, const FieldSnapshot& snapshot, KeptField field) {
    return keptField(person, field).view() != snapshot.value(field);
}

bool fieldChanged(const Family& family, const FieldSnapshot& snapshot, KeptField field) {
    return keptField(family, field).view() != snapshot.value(field);
}

}  // namespace gorvane
