// Every file of the real-world collection imports, with a report; its
// people and families are the file's INDI and FAM records (as counted in
// the collection's manifest) less those the report names; and sampled
// people keep the names, dates and places the file gives them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "database/text.h"
#include "files/commands/open_command.h"
#include "files/gedcom/import/gedcom_import.h"
#include "files/gedcom/text_encoding.h"
#include "import_support.h"
#include "support/realworld_files.h"
#include "support/test_paths.h"

using namespace gorvane;

namespace {

// The INDI and FAM record counts for one collection file, taken from its manifest row.
struct ManifestEntry {
    int individuals = 0;
    int families = 0;
};

// path -> INDI and FAM records, from manifest.tsv (columns path, bytes,
// sha256, INDI, FAM, ...).
const std::map<std::string, ManifestEntry>& manifest() {
    // The manifest is read once, on the first call, into a function-local static, and later calls
    // return the same map.
    static const std::map<std::string, ManifestEntry> entries = [] {
        std::map<std::string, ManifestEntry> read;
        std::ifstream in(test::realworldPath("manifest.tsv"));
        std::string line;
        // The first line holds the column names and is discarded.
        std::getline(in, line);  // column names
        while (std::getline(in, line)) {
            std::vector<std::string> columns;
            std::stringstream fields(line);
            std::string column;
            while (std::getline(fields, column, '\t')) columns.push_back(column);
            // Rows with fewer than five columns are skipped. std::stoi throws if column 3 or 4 is
            // not a number, which fails the test.
            if (columns.size() < 5) continue;
            read[columns[0]] = ManifestEntry{std::stoi(columns[3]), std::stoi(columns[4])};
        }
        return read;
    }();
    return entries;
}

// A failed read is a non-fatal failure, and the import still runs on whatever the buffer holds.
test::Imported importFile(const std::string& name) {
    std::string bytes;
    EXPECT_TRUE(readWholeFile(test::realworldPath(name), bytes)) << name;
    return test::importFresh(bytes);
}

class RealWorldImport : public ::testing::TestWithParam<std::string> {};

// Every collection file must have a manifest row. The imported people and families must equal the
// manifest counts less those the report says it left out.
TEST_P(RealWorldImport, PeopleAndFamiliesMatchTheFile) {
    const std::string& name = GetParam();
    const auto found = manifest().find(name);
    ASSERT_NE(found, manifest().end()) << name << " is not in the manifest";
    const test::Imported imported = importFile(name);
    const import::ImportReport& report = imported.report;

    EXPECT_EQ(report.people, found->second.individuals - report.peopleLeftOut()) << name;
    EXPECT_EQ(report.families, found->second.families - report.familiesLeftOut()) << name;
    const std::string text = import::reportText(report);
    // rfind at position 0 checks that the report text starts with the people line and then the
    // families line.
    EXPECT_EQ(text.rfind("people " + std::to_string(report.people) + "\nfamilies " +
                             std::to_string(report.families) + "\n", 0),
              0u)
        << text;

    // The tables hold exactly the people counted, every link inside them
    // and both directions agreeing.
    const Database& db = imported.db;
    // A slot counts as a person when its sex is non-empty. Each person's text must be valid UTF-8
    // within its width, and every spouse and parent link must be matched from the family's side.
    int people = 0;
    for (int id = 1; id <= db.maxindividual; ++id) {
        const Individual& p = db.person(id);
        if (p.sex.empty()) continue;
        ++people;
        ASSERT_TRUE(isValidUtf8(p.forenames) && isValidUtf8(p.surname) && isValidUtf8(p.hiddennote)) << id;
        ASSERT_LE(charCount(p.forenames), kForenamesWidth);
        ASSERT_LE(charCount(p.birthdate), kDateWidth);
        ASSERT_LE(p.spousecount, kMaxSpouseFamilies);
        // spousefamilies is 1-based, so the index runs from 1 to spousecount.
        for (int k = 1; k <= p.spousecount; ++k) {
            const Family& f = db.family(p.spousefamilies[static_cast<std::size_t>(k)]);
            ASSERT_TRUE(f.husband() == id || f.wife() == id) << name << " person " << id;
        }
        if (p.parentfamily != 0) {
            const Family& f = db.family(p.parentfamily);
            // A family holds its children in members from kFirstChildSlot onwards, and the person
            // must be among them.
            ASSERT_NE(std::find(f.members.begin() + kFirstChildSlot, f.members.end(), id), f.members.end())
                << name << " person " << id;
        }
    }
    EXPECT_EQ(people, report.people) << name;
    // The reverse check: every child a family lists must name that family as its parent family.
    for (int f = 1; f <= db.maxfamily; ++f) {
        const Family& family = db.family(f);
        ASSERT_LE(family.childcount, kMaxChildren);
        for (int k = 1; k <= family.childcount; ++k) ASSERT_EQ(db.person(family.child(k)).parentfamily, f) << name;
    }
}

// Test names may hold only letters, digits and underscores, so every other character of the path,
// such as / or ., becomes _.
std::string testName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

// One test is made for each file the collection returns.
INSTANTIATE_TEST_SUITE_P(Import, RealWorldImport, ::testing::ValuesIn(test::realworldFiles()), testName);

// The number of files found must equal the number of manifest rows, and there must be more than 80
// of them.
TEST(RealWorldImportCollection, EveryManifestFileIsFound) {
    EXPECT_EQ(test::realworldFiles().size(), manifest().size());
    EXPECT_GT(manifest().size(), 80u);
}

// A person is found by exact forenames and surname. The birth date must match exactly, but each
// place need only begin with the given text. deathplace defaults to empty, which every place
// begins with.
struct Sample {
    const char* file;
    const char* forenames;
    const char* surname;
    const char* birthdate;
    const char* birthplace;  // its beginning
    const char* deathplace = "";  // its beginning
};

// Searches from ID 1 upwards and returns the first person whose names both match exactly, or null
// if none does.
const Individual* findPerson(const Database& db, std::string_view forenames, std::string_view surname) {
    for (int id = 1; id <= db.maxindividual; ++id) {
        if (db.person(id).forenames == forenames && db.person(id).surname == surname) return &db.person(id);
    }
    return nullptr;
}

TEST(RealWorldImportCollection, SampledPeopleMatchTheirFile) {
    // Forenames are given as stored after the cut to 20 characters, as in "Elizabeth II Alexand"
    // and "code: E2 (Unicode: a".
    const Sample samples[] = {
        {"djeffrey/Lord_of_the_Rings.ged", "Frodo", "", "1368", ""},
        {"djeffrey/Norse_Gods.ged", "", "T\xC3\xBDr", "", ""},
        {"peers/macfamilytree104_sample.ged", "Rosemary", "Kennedy", "SEP 1918", "Boston, Suffolk County"},
        {"gedcom-standard/TGC55C.ged", "Joseph Tag", "Torture", "31 DEC 1965", "Salt Lake City, UT"},
        {"gedcom-standard/eichmann/ANSEL.GED", "code: E2 (Unicode: a", "acute accent", "",
         "\xC3\x81\x42\xCC\x81\xC4\x86"},
        {"gedcom-standard/eichmann/ULHCL.GED", "code: 0301", "ACUTE", "", "ACEGI", "\xC3\x81\xC4\x86\xC3\x89"},
        {"findmypast/Queen.ged", "Victoria", "Hanover", "24 MAY 1819", "Kensington, Palace, London"},
        {"findmypast/Queen.ged", "Elizabeth II Alexand", "Windsor", "21 APR 1926", "17 Bruton St., London"},
    };
    for (const Sample& sample : samples) {
        const test::Imported imported = importFile(sample.file);
        const Individual* person = findPerson(imported.db, sample.forenames, sample.surname);
        // A person not found stops this test, so the samples after it are not checked.
        ASSERT_NE(person, nullptr) << sample.file << ": " << sample.forenames << " /" << sample.surname << "/";
        EXPECT_EQ(person->birthdate, sample.birthdate) << sample.file;
        EXPECT_EQ(person->birthplace.rfind(sample.birthplace, 0), 0u) << sample.file << ": " << person->birthplace;
        EXPECT_EQ(person->deathplace.rfind(sample.deathplace, 0), 0u) << sample.file << ": " << person->deathplace;
    }
}

}  // namespace
