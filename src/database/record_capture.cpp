/*
 * Copies the records an edit writes, as they were before the edit, so the edit can be undone and
 * redone. While attached, a RecordCapture copies each person or family the first time it is
 * reached, together with its kept lines, and the counters from when it was made. Afterwards
 * imageNow copies the same records again, in the same order, and dropUnchanged pairs the two lists
 * index by index, dropping records that did not change. writeImage puts either list back into the
 * tables, growing them as needed.
 */
#include "database/record_capture.h"

#include <string_view>

namespace gorvane {

namespace {

// Compares contents, not where the texts are stored, so equal texts in different storage count as
// the same.
bool sameText(const FieldText& a, const FieldText& b) { return std::string_view(a) == std::string_view(b); }

void markSeen(std::vector<bool>& seen, int n) {
    const auto index = static_cast<std::size_t>(n);
    // Grows past the index by half again, so rising ids do not resize on every call: index 10 on
    // an empty vector gives size 16.
    if (index >= seen.size()) seen.resize(index + 1 + index / 2, false);
    seen[index] = true;
}

bool wasSeen(const std::vector<bool>& seen, int n) {
    const auto index = static_cast<std::size_t>(n);
    return index < seen.size() && seen[index];
}

}  // namespace

RecordCapture::RecordCapture(const Database& db) {
    // The counters are taken when the capture is made, before the edit runs, even though records
    // are copied later, one at a time.
    before_.maxindividual = db.maxindividual;
    before_.maxfamily = db.maxfamily;
}

void RecordCapture::person(const Database& db, int id) {
    // Only the first touch is copied; a later touch in the same edit would copy a record the edit
    // has already changed.
    if (id < 0 || wasSeen(seenPeople_, id)) return;
    markSeen(seenPeople_, id);
    PersonImage image;
    image.id = id;
    // An id beyond the table keeps a default-constructed record.
    if (id <= db.individualBound()) image.record = db.person(id);
    image.kept = db.kept.individualRef(id);
    before_.people.push_back(std::move(image));
}

void RecordCapture::family(const Database& db, int f) {
    if (f < 0 || wasSeen(seenFamilies_, f)) return;
    markSeen(seenFamilies_, f);
    FamilyImage image;
    image.number = f;
    if (f <= db.familyBound()) image.record = db.family(f);
    image.kept = db.kept.familyRef(f);
    before_.families.push_back(std::move(image));
}

TablesImage imageNow(const Database& db, const TablesImage& before) {
    TablesImage now;
    now.maxindividual = db.maxindividual;
    now.maxfamily = db.maxfamily;
    // The same records, in the same order and number as before, which dropSamePairs depends on
    // when it pairs entries by index.
    now.people.reserve(before.people.size());
    for (const PersonImage& p : before.people) {
        PersonImage image;
        image.id = p.id;
        if (p.id <= db.individualBound()) image.record = db.person(p.id);
        image.kept = db.kept.individualRef(p.id);
        now.people.push_back(std::move(image));
    }
    now.families.reserve(before.families.size());
    for (const FamilyImage& f : before.families) {
        FamilyImage image;
        image.number = f.number;
        if (f.number <= db.familyBound()) image.record = db.family(f.number);
        image.kept = db.kept.familyRef(f.number);
        now.families.push_back(std::move(image));
    }
    return now;
}

void writeImage(Database& db, const TablesImage& image) {
    for (const PersonImage& p : image.people) {
        // reachIndividual grows the table as far as needed; an id outside 0..32767 is skipped.
        if (!db.reachIndividual(p.id)) continue;
        // Writes the vector directly instead of going through person(), so an attached capture
        // copies nothing while an image is written.
        db.individuals[static_cast<std::size_t>(p.id)] = p.record;
        db.kept.restoreIndividual(p.id, p.kept);
    }
    for (const FamilyImage& f : image.families) {
        if (!db.reachFamily(f.number)) continue;
        db.families[static_cast<std::size_t>(f.number)] = f.record;
        db.kept.restoreFamily(f.number, f.kept);
    }
    // The tables are grown to cover the counters before they are set, so a counter never points
    // past its table's bound.
    db.reachIndividual(image.maxindividual);
    db.reachFamily(image.maxfamily);
    db.maxindividual = image.maxindividual;
    db.maxfamily = image.maxfamily;
}

namespace {

// Drops the pairs of images whose record and kept lines are the same on
// both sides, keeping the order of the others.
template <typename Image>
void dropSamePairs(std::vector<Image>& before, std::vector<Image>& after) {
    // Compacts both vectors in place: kept counts the changed pairs moved so far, and k scans
    // ahead.
    std::size_t kept = 0;
    for (std::size_t k = 0; k < before.size(); ++k) {
        // before[k] and after[k] are taken to be the same record, as imageNow builds them.
        if (sameRecord(before[k].record, after[k].record) && before[k].kept == after[k].kept) continue;
        if (kept != k) {
            before[kept] = std::move(before[k]);
            after[kept] = std::move(after[k]);
        }
        ++kept;
    }
    before.resize(kept);
    after.resize(kept);
}

}  // namespace

void dropUnchanged(TablesImage& before, TablesImage& after) {
    dropSamePairs(before.people, after.people);
    dropSamePairs(before.families, after.families);
}

bool sameRecord(const Individual& a, const Individual& b) {
    return sameText(a.sex, b.sex) && a.parentfamily == b.parentfamily && a.spousecount == b.spousecount &&
           a.tagflags == b.tagflags && a.spousefamilies == b.spousefamilies && sameText(a.forenames, b.forenames) &&
           sameText(a.surname, b.surname) && sameText(a.birthdate, b.birthdate) &&
           sameText(a.deathdate, b.deathdate) && sameText(a.birthplace, b.birthplace) &&
           sameText(a.deathplace, b.deathplace) && sameText(a.burialplace, b.burialplace) &&
           sameText(a.birthsource, b.birthsource) && sameText(a.deathsource, b.deathsource) &&
           sameText(a.occupation, b.occupation) && sameText(a.address, b.address) && sameText(a.phone, b.phone) &&
           sameText(a.alias, b.alias) && sameText(a.foreignname, b.foreignname) &&
           sameText(a.treenote, b.treenote) && sameText(a.hiddennote, b.hiddennote);
}

bool sameRecord(const Family& a, const Family& b) {
    return a.members == b.members && a.childcount == b.childcount && sameText(a.marriagedate, b.marriagedate) &&
           sameText(a.marriageplace, b.marriageplace) && sameText(a.marriagesource, b.marriagesource) &&
           sameText(a.familynote, b.familynote);
}

// Called only from person() and family(), which check capture.target first.
void Database::noteTouchedPerson(int id) { capture.target->person(*this, id); }
void Database::noteTouchedFamily(int f) { capture.target->family(*this, f); }

void Database::forgetKeptIndividual(int id) {
    // The check is needed here because this path does not go through person(); the record and its
    // kept lines are copied before being forgotten, so an undo can return them.
    if (capture.target) capture.target->person(*this, id);
    kept.forgetIndividual(id);
}

void Database::forgetKeptFamily(int f) {
    if (capture.target) capture.target->family(*this, f);
    kept.forgetFamily(f);
}

}  // namespace gorvane
