// What the reader makes of each file of the real-world collection: the
// files it refuses, with the whole description of the refusal, and the
// files whose load keeps other figures than the manifest's INDI and FAM
// records, with the reason. The figures were counted apart from the
// program, by the line rules: the reader keeps only records numbered
// "@I<n>@" and "@F<n>@" (n > 0), and families only after the first person
// and not after source records until the next person.
#pragma once

#include <map>
#include <string>

#include "support/realworld_files.h"

namespace gorvane::test {

struct Figures {
    int people;
    int families;
    const char* why;
};

inline constexpr const char* kNamedRecords = "records named, not numbered (@PERSON1@, @1@, @Homer_Simpson@)";

inline const std::map<std::string, Figures>& differentFigures() {
    static const std::map<std::string, Figures> figures{
    };
    return figures;
}

// Files the reader refuses, with the whole description of the refusal.
inline const std::map<std::string, std::string>& refusals() {
    static const std::map<std::string, std::string> refused{
        {"djeffrey/Greek_Gods.ged", "line 107: individual number 34409 is above the highest number allowed, 32767"},
        {"djeffrey/Prophet_Mohommad_Family_Tree.ged",
         "line 58: individual number 082722 is above the highest number allowed, 32767"},
        {"peers/ancestry_jeffersondemo.ged",
         "line 23: individual number 372431381856 is above the highest number allowed, 32767"},
    };
    return refused;
}

// Files whose reopened save differs from the first load, with the one dump
// line that differs and why.
struct RoundTripDifference {
    const char* dumpLines;  // as dumpDifferences() shows them
    const char* why;
};

inline const std::map<std::string, RoundTripDifference>& roundTripDifferences() {
    static const std::map<std::string, RoundTripDifference> differences{
        {"djeffrey/Human_and_Computer_Languages_Beta.ged",
         {"  saved    individual[345].spousefamilies=0 134 0 0 0 0 0 0 0\n"
          "  reopened individual[345].spousefamilies=88 134 0 0 0 0 0 0 0\n",
          "a FAMS pointer to a family the file lacks (@F00088@) is kept as it was; the save numbers the families "
          "1, 2, 3 ... (the file's own IDs are not all numbers), and the reopened file reads it as family 88"}},
    };
    return differences;
}

// Files the open command refuses before any record is read, because they
// are not GEDCOM files at all (the reader alone would take them), with the
// whole description of the refusal.
inline const std::map<std::string, std::string>& notGedcomFiles() {
    static const std::map<std::string, std::string> files{
        {"lifelines/annotated-pointers_ann.ged",
         "annotated-pointers_ann.ged is not a GEDCOM file: it does not begin with \"0 HEAD\""},
    };
    return files;
}

// The people and families a load of `name` keeps: the manifest's figures
// unless the file is listed above.
inline ManifestFigures expectedFigures(const std::string& name) {
    if (const auto other = differentFigures().find(name); other != differentFigures().end()) {
        return {other->second.people, other->second.families};
    }
    const auto manifest = realworldManifest();
    const auto listed = manifest.find(name);
    return listed == manifest.end() ? ManifestFigures{-1, -1} : listed->second;
}

}  // namespace gorvane::test
