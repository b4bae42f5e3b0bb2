// How a person belongs to each of the families that raised them, read from
// the GEDCOM lines of the person's INDI record and of the FAM records it
// names. Programs mark it in three ways:
//   - "2 PEDI birth|adopted|foster|sealing" under the person's "1 FAMC";
//   - "2 _FREL" and "2 _MREL" (Natural, Adopted, Step, Foster, ...) under
//     the family's "1 CHIL" line for the person, or under the person's FAMC;
//   - "1 ADOP" with "2 FAMC @F@" and "3 ADOP HUSB|WIFE|BOTH".
// _FREL and _MREL name the father's and the mother's side apart, so a family
// can be the natural family for one parent and a step-family for the other.
// A family with no mark is a natural family, as the tables take it.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gorvane {

enum class ParentKind { Natural, Adopted, Foster, Step };

// One parsed GEDCOM line. The views point into text its owner keeps.
struct RecordLine {
    int level = 0;
    std::string_view xref;  // "@I3@" on a record's level-0 line, else empty
    std::string_view tag;
    std::string_view value;
};

// "1 FAMC @F5@" -> {1, "", "FAMC", "@F5@"}; "0 @I3@ INDI" -> {0, "@I3@", "INDI", ""}.
// A line without a level number gives level -1.
RecordLine parseRecordLine(std::string_view line);

// One parent family of the person as the file marks it.
struct MarkedParentFamily {
    std::string family;  // the FAM record's ID, as in "@F5@"
    ParentKind father = ParentKind::Natural;
    ParentKind mother = ParentKind::Natural;

    bool operator==(const MarkedParentFamily&) const = default;
};

// The FAM record with a given ID, or an empty span when the file has none.
using FamilyRecordLookup = std::function<std::span<const RecordLine>(std::string_view familyId)>;

// The person's parent families in the order of the record's FAMC lines,
// each with the kind of the father's and the mother's link. `person` is the
// whole INDI record, its "0 @I..@ INDI" line first.
std::vector<MarkedParentFamily> classifyParentFamilies(std::span<const RecordLine> person,
                                                       const FamilyRecordLookup& familyRecord);

// The kind a PEDI, _FREL or _MREL value stands for (any letter case);
// values it does not know, "birth" and "natural" among them, are Natural.
ParentKind parentKindOf(std::string_view value);

}  // namespace gorvane
