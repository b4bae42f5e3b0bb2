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
        {"djeffrey/Kennedy_Family_EasyTree.ged", {69, 0, "every family follows the source records"}},
        {"djeffrey/Norse_Gods.ged", {117, 45, "24 families numbered like @F00-10@ read as number 0"}},
        {"djeffrey/input_handcoded.ged", {14, 6, "@I0000@ and @F0000@ are number 0"}},
        {"findmypast/Microsoft_Windows_DOS_OS2.ged", {121, 74, "19 families numbered like @F00-26@ read as 0"}},
        {"findmypast/Simpsons_Cartoon.ged", {0, 0, kNamedRecords}},
        {"findmypast/The_Kennedy_Family.ged", {69, 18, "@I0@ and @F0@ are number 0"}},
        {"gedcom-standard/TGC551.ged", {7, 3, "8 people and 4 families are named records"}},
        {"gedcom-standard/TGC551LF.ged", {7, 3, "8 people and 4 families are named records"}},
        {"gedcom-standard/TGC55C.ged", {7, 3, "8 people and 4 families are named records"}},
        {"gedcom-standard/TGC55CLF.ged", {7, 3, "8 people and 4 families are named records"}},
        {"gedcom-standard/allged.ged", {0, 0, kNamedRecords}},
        {"gedcom-standard/eichmann/ANSEL.GED", {0, 0, kNamedRecords}},
        {"gedcom-standard/eichmann/LTERCR.GED", {0, 0, kNamedRecords}},
        {"gedcom-standard/eichmann/LTERCRLF.GED", {0, 0, kNamedRecords}},
        {"gedcom-standard/eichmann/LTERLF.GED", {0, 0, kNamedRecords}},
        {"gedcom-standard/eichmann/LTERLFCR.GED", {0, 0, kNamedRecords}},
        {"gedcom-standard/eichmann/SIMPLE.GED", {0, 0, kNamedRecords}},
        {"gedcom-standard/eichmann/UHLBOMCL.GED", {0, 0, kNamedRecords}},
        {"gedcom-standard/eichmann/ULHBOMCL.GED", {0, 0, kNamedRecords}},
        {"gedcom-standard/eichmann/ULHCL.GED", {0, 0, kNamedRecords}},
        {"gedcom-standard/sample-5.51.ged", {0, 0, kNamedRecords}},
        {"gedcom7code-551/age-invalid.ged", {0, 0, kNamedRecords}},
        {"gedcom7code-551/age-valid.ged", {0, 0, kNamedRecords}},
        {"gedcom7code-551/date-all.ged", {0, 0, kNamedRecords}},
        {"gedcom7code-551/date-dual-invalid.ged", {0, 0, kNamedRecords}},
        {"gedcom7code-551/date-dual-valid.ged", {0, 0, kNamedRecords}},
        {"gedcom7code-551/enum-ext.ged", {0, 0, kNamedRecords}},
        {"gedcom7code-551/obje-1.ged", {0, 0, kNamedRecords}},
        {"gedcom7code-551/pedi-1.ged", {0, 0, kNamedRecords}},
        {"gedcom7code-551/rela_1.ged", {0, 0, kNamedRecords}},
        {"gedcom7code-551/sour-1.ged", {0, 0, kNamedRecords}},
        {"lifelines/gengedcomstrong_test1.ged", {5, 0, "the family comes before the first person"}},
        {"lifelines/pedigree-longname_test1.ged", {3, 0, "the family comes before the first person"}},
        {"peers/gramps403_gracis.ged", {579, 180, "@I0000@ is number 0"}},
        {"peers/webtrees172_tree1.ged", {1031, 307, "@I0000@ is number 0; 3 families have no members"}},
    };
    return figures;
}

// Files the reader refuses, with the whole description of the refusal.
inline const std::map<std::string, std::string>& refusals() {
    static const std::map<std::string, std::string> refused{
        {"djeffrey/Greek_Gods.ged", "line 107: individual number 34409 is above the highest number allowed, 32767"},
        {"djeffrey/Human_and_Computer_Languages_Beta.ged", "line 4611: family 1 has more than 20 children"},
        {"djeffrey/IvarKingOfDublin.ged", "line 17022: family 245 has more than 20 children"},
        {"djeffrey/Lord_of_the_Rings.ged", "line 13: the name \"Frodo\" has no \"/\" before its surname"},
        {"djeffrey/Prophet_Mohommad_Family_Tree.ged",
         "line 58: individual number 082722 is above the highest number allowed, 32767"},
        {"djeffrey/Wikipedia_Gods_not_Yet_Connected.ged", "line 7: the name \"AAH\" has no \"/\" before its surname"},
        {"djeffrey/bourbon.ged", "line 1614: the name \"\" has no \"/\" before its surname"},
        {"djeffrey/pres2020.ged", "line 9057: the name \"Hotspur\" has no \"/\" before its surname"},
        {"findmypast/GoT.ged", "line 4545: the name \"\" has no \"/\" before its surname"},
        {"peers/ancestry_jeffersondemo.ged",
         "line 23: individual number 372431381856 is above the highest number allowed, 32767"},
        {"peers/macfamilytree104_sample.ged",
         "line 14: individual number 1355708042 is above the highest number allowed, 32767"},
    };
    return refused;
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
