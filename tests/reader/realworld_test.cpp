// Every GEDCOM file from other programs in the real-world collection, with
// any case of extension: it loads with the people and families its manifest
// counts (or the figures below, where the line rules keep fewer), or it is
// refused for the reason pinned below. A loaded database keeps the table
// invariants the rest of the program relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "database/text.h"
#include "files/commands/open_command.h"
#include "files/gedcom/text_encoding.h"
#include "reader_support.h"
#include "support/realworld_files.h"
#include "support/test_paths.h"

using namespace gorvane;

namespace {

// Files whose load keeps other figures than the manifest's INDI and FAM
// records, and why. The reader keeps only records numbered "@I<n>@" and
// "@F<n>@" (n > 0), and families only after the first person and before
// any source record that is not followed by another person.
struct Figures {
    int people;
    int families;
    const char* why;
};

constexpr const char* kNamedRecords = "records named, not numbered (@PERSON1@, @1@, @Homer_Simpson@)";

const std::map<std::string, Figures>& differentFigures() {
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
        {"lifelines/pedigree-longname_test1.ged", {3, 0, "the family comes before the first person"}},
        {"peers/gramps403_gracis.ged", {579, 180, "@I0000@ is number 0"}},
        {"peers/webtrees172_tree1.ged", {1031, 307, "@I0000@ is number 0; 3 families have no members"}},
    };
    return figures;
}

// Files the reader refuses, with the whole description of the refusal.
const std::map<std::string, std::string>& refusals() {
    static const std::map<std::string, std::string> refused{
        {"djeffrey/Greek_Gods.ged", "line 16: individual number 13684 is too far beyond the table of 1000 individuals"},
        {"djeffrey/Human_and_Computer_Languages_Beta.ged", "line 4611: family 1 has more than 20 children"},
        {"djeffrey/IvarKingOfDublin.ged", "line 17022: family 245 has more than 20 children"},
        {"djeffrey/Lord_of_the_Rings.ged", "line 13: the name \"Frodo\" has no \"/\" before its surname"},
        {"djeffrey/Prophet_Mohommad_Family_Tree.ged",
         "line 58: individual number 082722 is above the highest number allowed, 32767"},
        {"djeffrey/Wikipedia_Gods_not_Yet_Connected.ged", "line 7: the name \"AAH\" has no \"/\" before its surname"},
        {"djeffrey/bourbon.ged", "line 1614: the name \"\" has no \"/\" before its surname"},
        {"djeffrey/pres2020.ged", "line 40: individual number 2184 is too far beyond the table of 1000 individuals"},
        {"findmypast/GoT.ged", "line 4545: the name \"\" has no \"/\" before its surname"},
        {"lifelines/gengedcomstrong_test1.ged",
         "line 20: individual number 1012 is too far beyond the table of 1000 individuals"},
        {"peers/ancestry_jeffersondemo.ged",
         "line 23: individual number 372431381856 is above the highest number allowed, 32767"},
        {"peers/macfamilytree104_sample.ged",
         "line 14: individual number 1355708042 is above the highest number allowed, 32767"},
    };
    return refused;
}

void expectTablesSound(const Database& db) {
    const auto inIndividuals = [&](int id) { return id >= 0 && id <= db.individualBound(); };
    const auto inFamilies = [&](int f) { return f >= 0 && f <= db.familyBound(); };
    ASSERT_LE(db.maxindividual, db.individualBound());
    ASSERT_LE(db.maxfamily, db.familyBound());
    for (int id = 0; id <= db.individualBound(); ++id) {
        const Individual& p = db.person(id);
        ASSERT_TRUE(p.spousecount >= 0 && p.spousecount <= kMaxSpouseFamilies) << id;
        ASSERT_TRUE(inFamilies(p.parentfamily)) << id;
        for (int16_t f : p.spousefamilies) ASSERT_TRUE(inFamilies(f)) << id;
        for (const std::string* text : {&p.forenames, &p.surname, &p.birthdate, &p.hiddennote, &p.address}) {
            ASSERT_TRUE(isValidUtf8(*text)) << id;
        }
        ASSERT_TRUE(p.sex.empty() || p.sex == "M" || p.sex == "F" || p.sex == "U") << id << ": " << p.sex;
        ASSERT_LE(charCount(p.forenames), kForenamesWidth);
        ASSERT_LE(charCount(p.surname), kSurnameWidth);
        ASSERT_LE(charCount(p.birthdate), kDateWidth);
        ASSERT_LE(charCount(p.deathdate), kDateWidth);
    }
    for (int f = 0; f <= db.familyBound(); ++f) {
        const Family& family = db.family(f);
        ASSERT_TRUE(family.childcount >= 0 && family.childcount <= kMaxChildren) << f;
        for (int16_t id : family.members) ASSERT_TRUE(inIndividuals(id)) << f;
        ASSERT_LE(charCount(family.marriagedate), kDateWidth);
    }
}

class RealWorldFiles : public ::testing::TestWithParam<std::string> {};

TEST_P(RealWorldFiles, LoadWithTheirPeopleOrSayWhyNot) {
    const std::string& name = GetParam();
    std::string bytes;
    ASSERT_TRUE(readWholeFile(test::realworldPath(name), bytes));
    const test::Loaded loaded = test::loadFresh(bytes);

    if (const auto refused = refusals().find(name); refused != refusals().end()) {
        EXPECT_FALSE(loaded.outcome.loaded) << name << " was expected to be refused";
        EXPECT_EQ(loaded.outcome.error, refused->second);
        EXPECT_EQ(loaded.outcome.promptLine,
                  "Load cancelled ... " + refused->second + " ... please select from the menu or toolbar");
        return;
    }
    ASSERT_TRUE(loaded.outcome.loaded) << name << ": " << loaded.outcome.promptLine;
    EXPECT_EQ(loaded.outcome.promptLine,
              "Data now loaded ... Click on an individual or ... select from the menu or toolbar");
    expectTablesSound(loaded.db);

    const auto manifest = test::realworldManifest();
    const auto listed = manifest.find(name);
    ASSERT_NE(listed, manifest.end()) << name << " is not in the manifest";
    int people = listed->second.individuals;
    int families = listed->second.families;
    if (const auto other = differentFigures().find(name); other != differentFigures().end()) {
        people = other->second.people;
        families = other->second.families;
    }
    EXPECT_EQ(test::countPeople(loaded.db), people) << name;
    EXPECT_EQ(test::countFamilies(loaded.db), families) << name;
}

INSTANTIATE_TEST_SUITE_P(Reader, RealWorldFiles, ::testing::ValuesIn(test::realworldFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return test::caseName(info.param); });

TEST(RealWorldCollection, EveryFileIsCoveredWhateverTheCaseOfItsExtension) {
    const std::vector<std::string> files = test::realworldFiles();
    const auto manifest = test::realworldManifest();
    EXPECT_EQ(files.size(), manifest.size());
    EXPECT_EQ(manifest.size(), 83u);
    for (const auto& [path, figures] : manifest) {
        EXPECT_NE(std::find(files.begin(), files.end(), path), files.end()) << path;
    }
    for (const auto& [path, figures] : differentFigures()) EXPECT_TRUE(manifest.count(path)) << path;
    for (const auto& [path, reason] : refusals()) EXPECT_TRUE(manifest.count(path)) << path;
}

}  // namespace
