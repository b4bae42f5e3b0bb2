#include "database/kept/record_snapshot.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace gorvane {

const FieldText& keptField(const Individual& p, KeptField field) {
    switch (field) {
        case KeptField::Forenames: return p.forenames;
        case KeptField::Surname: return p.surname;
        case KeptField::Sex: return p.sex;
        case KeptField::Alias: return p.alias;
        case KeptField::Foreignname: return p.foreignname;
        case KeptField::Occupation: return p.occupation;
        case KeptField::Address: return p.address;
        case KeptField::Phone: return p.phone;
        case KeptField::Birthdate: return p.birthdate;
        case KeptField::Birthplace: return p.birthplace;
        case KeptField::Birthsource: return p.birthsource;
        case KeptField::Deathdate: return p.deathdate;
        case KeptField::Deathplace: return p.deathplace;
        case KeptField::Deathsource: return p.deathsource;
        case KeptField::Burialplace: return p.burialplace;
        case KeptField::Treenote: return p.treenote;
        default: return p.hiddennote;
    }
}

const FieldText& keptField(const Family& f, KeptField field) {
    switch (field) {
        case KeptField::Marriagedate: return f.marriagedate;
        case KeptField::Marriageplace: return f.marriageplace;
        case KeptField::Marriagesource: return f.marriagesource;
        default: return f.familynote;
    }
}

namespace {

template <typename Record>
std::string snapshotOf(const Record& record, KeptField first, KeptField last, KeptLines& kept) {
    std::string bytes(1, '\0');
    int count = 0;
    for (int k = static_cast<int>(first); k <= static_cast<int>(last); ++k) {
        const FieldText& field = keptField(record, static_cast<KeptField>(k));
        if (field.empty()) continue;
        std::uintptr_t word = 0;
        FieldText copy;
        if (!field.sharedWord(word)) {
            // A text in a block of its own may change with the field: the
            // snapshot keeps a copy of it.
            copy.assignIn(kept.snapshotTexts(), field.view());
            copy.sharedWord(word);
        }
        bytes += static_cast<char>(k);
        char wordBytes[sizeof word];
        std::memcpy(wordBytes, &word, sizeof word);
        bytes.append(wordBytes, sizeof word);
        ++count;
    }
    bytes[0] = static_cast<char>(count);
    return bytes;
}

}  // namespace

void snapshotLoadedRecords(Database& db, int firstId, int firstFamily) {
    KeptLines& kept = db.kept;
    for (int id = std::max(1, firstId); id <= db.maxindividual && id <= db.individualBound(); ++id) {
        if (kept.individual(id) == nullptr) continue;
        kept.setIndividualSnapshot(
            id, kept.storeSnapshot(snapshotOf(db.person(id), kFirstPersonField, kLastPersonField, kept)));
    }
    for (int f = std::max(1, firstFamily); f <= db.maxfamily && f <= db.familyBound(); ++f) {
        if (kept.family(f) == nullptr) continue;
        kept.setFamilySnapshot(
            f, kept.storeSnapshot(snapshotOf(db.family(f), kFirstFamilyField, kLastFamilyField, kept)));
    }
    kept.keepSlab(db.texts.shared());
}

bool fieldChanged(const Individual& person, const FieldSnapshot& snapshot, KeptField field) {
    return keptField(person, field).view() != snapshot.value(field);
}

bool fieldChanged(const Family& family, const FieldSnapshot& snapshot, KeptField field) {
    return keptField(family, field).view() != snapshot.value(field);
}

}  // namespace gorvane
