// The as-read values of the records a load filled, kept beside their lines
// so that a save can tell a field the user changed from one left as read.
#pragma once

#include "database/kept/line_owner.h"
#include "database/tables.h"

namespace gorvane {

// The field of a person or a family that `field` names.
const FieldText& keptField(const Individual& person, KeptField field);
const FieldText& keptField(const Family& family, KeptField field);

// The first and last of the fields each kind of record has.
inline constexpr KeptField kFirstPersonField = KeptField::Forenames;
inline constexpr KeptField kLastPersonField = KeptField::Hiddennote;
inline constexpr KeptField kFirstFamilyField = KeptField::Marriagedate;
inline constexpr KeptField kLastFamilyField = KeptField::Familynote;

// Keeps the as-read values of every person from `firstId` and every family
// from `firstFamily` that has kept lines: the end of a load.
void snapshotLoadedRecords(Database& db, int firstId, int firstFamily);

// Whether the field differs from its as-read value.
bool fieldChanged(const Individual& person, const FieldSnapshot& snapshot, KeptField field);
bool fieldChanged(const Family& family, const FieldSnapshot& snapshot, KeptField field);

}  // namespace gorvane
