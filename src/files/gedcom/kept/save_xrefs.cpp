/*
 * Decides, for one save, which kept records are written and the xref each pointer is written with.
 * recordsToWrite marks every kept record outside a branch save; in a branch save it walks
 * breadth-first from the selected people's and families' pointers, the header's pointers and the
 * submitter. The SaveXrefs constructor marks valid stored people the selection leaves out.
 * chooseRecordXrefs then gives each written record its own xref, or a fresh "@X<n>@" when that
 * xref clashes. pointer maps each line target to its written xref, or to nothing so its line is
 * dropped.
 */
#include "files/gedcom/kept/save_xrefs.h"

#include <deque>
#include <unordered_set>

#include "database/kept/record_snapshot.h"
#include "database/text.h"
#include "files/gedcom/kept/line_parts.h"

namespace gorvane {

namespace {

// Calls f(target) for every pointer of a kept record.
template <typename F>
void forEachPointer(const KeptLines& kept, const std::uint8_t* record, F f) {
    // kept.individual and kept.family can give null for an ID with no kept record; such a record
    // has no pointers.
    if (record == nullptr) return;
    KeptRecordReader reader = kept.reader(record);
    KeptLine line;
    while (reader.next(line)) {
        if (line.form == LineForm::Pointer) f(line.target);
    }
}

// True at the first line whose owner is in `owners`. A record without lines, or an empty list,
// gives false. Callers check for null first.
bool hasOwnedLine(const KeptLines& kept, const std::uint8_t* record, std::initializer_list<LineOwner> owners) {
    KeptRecordReader reader = kept.reader(record);
    KeptLine line;
    while (reader.next(line)) {
        for (LineOwner owner : owners) {
            if (line.owner == owner) return true;
        }
    }
    return false;
}

}  // namespace

bool writtenForKeptLines(const Database& db, int id) {
    const std::uint8_t* record = db.kept.individual(id);
    // No kept lines means nothing to write for them.
    if (record == nullptr) return false;
    const FieldSnapshot snapshot = db.kept.individualSnapshot(id);
    if (!trim(snapshot.value(KeptField::Forenames)).empty() || !trim(snapshot.value(KeptField::Surname)).empty()) {
        return false;  // it had a name: without one now, it was deleted
    }
    // A spouse-family or parent-family line ties the person to a family, so the record is not one
    // kept for its lines alone.
    return !hasOwnedLine(db.kept, record, {LineOwner::SpouseFamily, LineOwner::ParentFamily});
}

bool familyWrittenForKeptLines(const Database& db, int f) {
    const std::uint8_t* record = db.kept.family(f);
    if (record == nullptr) return false;
    // A family holding any husband, wife or child line has members and is written through them.
    return !hasOwnedLine(db.kept, record, {LineOwner::Husband, LineOwner::Wife, LineOwner::Child});
}

std::vector<bool> recordsToWrite(const Database& db, const WriteSelection& selection) {
    const KeptLines& kept = db.kept;
    // In a branch save every record starts unwritten, and only records reached below become
    // written.
    std::vector<bool> written(kept.recordCount(), !selection.branch);
    if (!selection.branch) return written;
    std::deque<std::size_t> waiting;
    // Marking a record before queueing it keeps each record in the queue at most once, so cycles
    // among records still end. Non-record targets and out-of-range indexes are ignored.
    const auto reach = [&](LineTarget target) {
        if (target.kind != TargetKind::Record || target.value >= written.size() || written[target.value]) return;
        written[target.value] = true;
        waiting.push_back(target.value);
    };
    for (int id : selection.people) forEachPointer(kept, kept.individual(id), reach);
    for (int f : selection.families) forEachPointer(kept, kept.family(f), reach);
    forEachPointer(kept, kept.header(), reach);
    // The submitter is reached even when nothing points to it; a negative index means the file
    // named none.
    if (kept.submitterRecord() >= 0) reach({TargetKind::Record, static_cast<std::uint32_t>(kept.submitterRecord())});
    // Each popped record's own pointers reach further records. Example: a person points to a
    // source, the source to a repository; the source is marked from the person and the repository
    // when the source is popped.
    while (!waiting.empty()) {
        const std::size_t index = waiting.front();
        waiting.pop_front();
        forEachPointer(kept, kept.record(index), reach);
    }
    return written;
}

SaveXrefs::SaveXrefs(const Database& db, const WriteSelection& selection, bool ordinary)
    : selection_(selection), personLeftOut_(db.individuals.size(), false), ordinary_(ordinary) {
    // Every valid stored person from ID 1 up counts as left out until the next line clears the
    // selected ones; index 0 stays false.
    for (int id = 1; id < static_cast<int>(personLeftOut_.size()); ++id) {
        personLeftOut_[static_cast<std::size_t>(id)] = db.isValidPerson(id);
    }
    for (int id : selection.people) personLeftOut_[static_cast<std::size_t>(id)] = false;
    chooseRecordXrefs(db, recordsToWrite(db, selection));
}

void SaveXrefs::chooseRecordXrefs(const Database& db, const std::vector<bool>& written) {
    const KeptLines& kept = db.kept;
    // "" means not written; only records marked in `written` get an xref below.
    recordXrefs_.assign(kept.recordCount(), std::string());
    // The xrefs the save writes for people and families, and the submitter's.
    std::vector<bool> personNumbers(kHighestNumber + 1, false);
    std::vector<bool> familyNumbers(kHighestNumber + 1, false);
    for (int id : selection_.people) {
        if (const int n = selection_.personNumber(id); n > 0 && n <= kHighestNumber) personNumbers[static_cast<std::size_t>(n)] = true;
    }
    for (int f : selection_.families) {
        if (const int n = selection_.familyNumber(f); n > 0 && n <= kHighestNumber) familyNumbers[static_cast<std::size_t>(n)] = true;
    }
    // "@SUBM@" is the writer's own submitter's when the file named none.
    const bool ownSubmitter = kept.submitterRecord() < 0;
    const auto taken = [&](const std::string& key) {
        if (ownSubmitter && key == kSubmitterXref) return true;
        // A leading zero ("@I05@") never matches a written "@I<n>@", so it is not taken.
        if (key.size() < 4 || key.front() != '@' || key.back() != '@' || key[2] == '0') return false;
        if (key[1] != 'I' && key[1] != 'F') return false;
        long number = 0;
        for (std::size_t k = 2; k + 1 < key.size(); ++k) {
            // Stopping once the number passes kHighestNumber keeps `number` from overflowing on
            // long digit runs.
            if (key[k] < '0' || key[k] > '9' || number > kHighestNumber) return false;
            number = number * 10 + (key[k] - '0');
        }
        if (number > kHighestNumber) return false;
        return (key[1] == 'I' ? personNumbers : familyNumbers)[static_cast<std::size_t>(number)] == true;
    };
    std::unordered_set<std::string> used;
    int fresh = 0;
    for (std::size_t index = 0; index < kept.recordCount(); ++index) {
        if (!written[index]) continue;
        KeptRecordReader reader = kept.reader(kept.record(index));
        KeptLine first;
        // "@" keeps the record written (non-empty) but is too short for pointer to write a pointer
        // to it.
        if (!reader.next(first) || first.form != LineForm::Record || first.xref.empty()) {
            recordXrefs_[index] = "@";  // a record without an xref: written, nothing points to it
            continue;
        }
        // Keys are compared in upper case, so "@s1@" and "@S1@" clash, and the 'I'/'F' test in
        // taken also catches lower-case IDs.
        std::string key = upper(first.xref);
        if (used.count(key) != 0 || taken(key)) {
            // Example: if the selection writes @I3@ and a kept record is also @I3@, the record
            // becomes @X1@, or @X2@ when @X1@ is used. The counter runs on across records.
            do {
                key = "@X" + std::to_string(++fresh) + "@";
            } while (used.count(key) != 0 || taken(key));
            recordXrefs_[index] = key;
        } else {
            // A kept xref is written in its read case.
            recordXrefs_[index] = std::string(first.xref);
        }
        // Renamed keys go in too, so a later record whose own xref is "@X1@" is renamed as well.
        used.insert(key);
    }
}

std::optional<std::string> SaveXrefs::pointer(LineTarget target, std::string_view asRead) const {
    switch (target.kind) {
        case TargetKind::Individual: {
            const int number = selection_.personNumber(static_cast<int>(target.value));
            // The left-out check applies only to IDs inside the table; a number of 0 or less means
            // the selection writes no such person.
            if (number <= 0 || (target.value < personLeftOut_.size() && personLeftOut_[target.value])) return std::nullopt;
            return "@I" + std::to_string(number) + "@";
        }
        case TargetKind::Family: {
            const int number = selection_.familyNumber(static_cast<int>(target.value));
            if (number <= 0) return std::nullopt;
            return "@F" + std::to_string(number) + "@";
        }
        case TargetKind::Record: {
            if (target.value >= recordXrefs_.size()) return std::nullopt;
            const std::string& xref = recordXrefs_[target.value];
            // Filters both "" (not written) and "@" (record without xref).
            if (xref.size() < 3) return std::nullopt;
            return xref;
        }
        case TargetKind::Unresolved:
            // Only an ordinary save writes an unresolved pointer, and it writes the text as read.
            if (!ordinary_) return std::nullopt;
            return std::string(asRead);
        default: return std::nullopt;
    }
}

}  // namespace gorvane
