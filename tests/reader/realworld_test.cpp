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
#include "realworld_expectations.h"
#include "support/realworld_files.h"
#include "support/test_paths.h"

using namespace gorvane;

namespace {

// Checks every slot up to the bound, not just up to maxindividual and maxfamily, so unused slots
// must be sound as well. An ASSERT failure here returns only from this helper; the caller goes on.
void expectTablesSound(const Database& db) {
    // Zero passes as well as the numbers up to the bound.
    const auto inIndividuals = [&](int id) { return id >= 0 && id <= db.individualBound(); };
    const auto inFamilies = [&](int f) { return f >= 0 && f <= db.familyBound(); };
    ASSERT_LE(db.maxindividual, db.individualBound());
    ASSERT_LE(db.maxfamily, db.familyBound());
    for (int id = 0; id <= db.individualBound(); ++id) {
        const Individual& p = db.person(id);
        ASSERT_TRUE(p.spousecount >= 0 && p.spousecount <= kMaxSpouseFamilies) << id;
        ASSERT_TRUE(inFamilies(p.parentfamily)) << id;
        // Every spouse-family slot is checked, including those past spousecount.
        for (int16_t f : p.spousefamilies) ASSERT_TRUE(inFamilies(f)) << id;
        // These five fields must be valid UTF-8. The death date is checked only for its width.
        for (const FieldText* text : {&p.forenames, &p.surname, &p.birthdate, &p.hiddennote, &p.address}) {
            ASSERT_TRUE(isValidUtf8(*text)) << id;
        }
        ASSERT_TRUE(p.sex.empty() || p.sex == "M" || p.sex == "F" || p.sex == "U") << id << ": " << p.sex;
        // Widths are counted in characters with charCount, not in bytes.
        ASSERT_LE(charCount(p.forenames), kForenamesWidth);
        ASSERT_LE(charCount(p.surname), kSurnameWidth);
        ASSERT_LE(charCount(p.birthdate), kDateWidth);
        ASSERT_LE(charCount(p.deathdate), kDateWidth);
    }
    for (int f = 0; f <= db.familyBound(); ++f) {
        const Family& family = db.family(f);
        ASSERT_TRUE(family.childcount >= 0 && family.childcount <= kMaxChildren) << f;
        // Every member slot of each family must name an individual within the bound.
        for (int16_t id : family.members) ASSERT_TRUE(inIndividuals(id)) << f;
        ASSERT_LE(charCount(family.marriagedate), kDateWidth);
    }
}

class RealWorldFiles : public ::testing::TestWithParam<std::string> {};

TEST_P(RealWorldFiles, LoadWithTheirPeopleOrSayWhyNot) {
    const std::string& name = GetParam();
    std::string bytes;
    // The bytes go straight to readGedcom through loadFresh, without the open command, so the open
    // command's checks before reading do not apply here.
    ASSERT_TRUE(readWholeFile(test::realworldPath(name), bytes));
    const test::Loaded loaded = test::loadFresh(bytes);

    // For a refused file, the error text is pinned whole, and the prompt wraps it in the "Load
    // cancelled" frame.
    if (const auto refused = test::refusals().find(name); refused != test::refusals().end()) {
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

    // Every INDI and FAM record is read, but for those the report names.
    const test::ManifestFigures expected = test::expectedFigures(name);
    const import::ImportReport& report = loaded.outcome.report;
    // The expected count is the manifest's figure less what the report says was left out. For
    // example, a manifest of 100 people with 2 left out expects report.people to be 98.
    EXPECT_EQ(report.people, expected.individuals - report.peopleLeftOut()) << name;
    EXPECT_EQ(report.families, expected.families - report.familiesLeftOut()) << name;
    // The people found in the tables must agree with the report's count.
    EXPECT_EQ(test::countPeople(loaded.db), report.people) << name;
}

INSTANTIATE_TEST_SUITE_P(Reader, RealWorldFiles, ::testing::ValuesIn(test::realworldFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return test::caseName(info.param); });

// Every manifest entry must be among the files found, whatever the case of its extension. Every
// pinned name must be in the manifest, so a renamed file cannot leave a stale entry.
TEST(RealWorldCollection, EveryFileIsCoveredWhateverTheCaseOfItsExtension) {
    const std::vector<std::string> files = test::realworldFiles();
    const auto manifest = test::realworldManifest();
    EXPECT_EQ(files.size(), manifest.size());
    EXPECT_EQ(manifest.size(), 83u);
    for (const auto& [path, figures] : manifest) {
        EXPECT_NE(std::find(files.begin(), files.end(), path), files.end()) << path;
    }
    for (const auto& [path, figures] : test::differentFigures()) EXPECT_TRUE(manifest.count(path)) << path;
    for (const auto& [path, reason] : test::refusals()) EXPECT_TRUE(manifest.count(path)) << path;
}

}  // namespace
