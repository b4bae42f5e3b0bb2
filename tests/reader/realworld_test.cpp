// Every GEDCOM file from other programs in the real-world collection either
// loads or ends in a "Load cancelled ... " prompt line with a description;
// never a crash or a hang. A loaded database keeps the table invariants the
// rest of the program relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "database/text.h"
#include "files/commands/open_command.h"
#include "files/gedcom/text_encoding.h"
#include "reader_support.h"
#include "support/test_paths.h"

using namespace gorvane;

namespace {

std::vector<std::string> realworldFiles() {
    std::vector<std::string> files;
    const std::filesystem::path root(test::realworldPath(""));
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file()) continue;
        std::string extension = it->path().extension().string();
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (extension == ".ged") files.push_back(std::filesystem::relative(it->path(), root).generic_string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Files known to stop, with a word of the reason. Any other file may load or
// stop, but must say why when it stops.
const std::map<std::string, std::string>& knownCancellations() {
    static const std::map<std::string, std::string> known{
        {"djeffrey/Greek_Gods.ged", "too far beyond the table"},
        {"djeffrey/Human_and_Computer_Languages_Beta.ged", "more than 20 children"},
        {"djeffrey/IvarKingOfDublin.ged", "more than 20 children"},
        {"djeffrey/Lord_of_the_Rings.ged", "has no \"/\""},
        {"djeffrey/Prophet_Mohommad_Family_Tree.ged", "above the highest number"},
        {"djeffrey/Wikipedia_Gods_not_Yet_Connected.ged", "has no \"/\""},
        {"djeffrey/bourbon.ged", "has no \"/\""},
        {"djeffrey/pres2020.ged", "too far beyond the table"},
        {"findmypast/GoT.ged", "has no \"/\""},
        {"lifelines/gengedcomstrong_test1.ged", "too far beyond the table"},
        {"peers/ancestry_jeffersondemo.ged", "above the highest number"},
        {"peers/macfamilytree104_sample.ged", "above the highest number"},
    };
    return known;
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

TEST_P(RealWorldFiles, LoadOrSayWhyNot) {
    const std::string& name = GetParam();
    std::string bytes;
    ASSERT_TRUE(readWholeFile(test::realworldPath(name), bytes));
    const test::Loaded loaded = test::loadFresh(bytes);

    const auto known = knownCancellations().find(name);
    if (loaded.outcome.loaded) {
        EXPECT_TRUE(known == knownCancellations().end()) << name << " was expected to stop: " << known->second;
        EXPECT_EQ(loaded.outcome.promptLine,
                  "Data now loaded ... Click on an individual or ... select from the menu or toolbar");
        expectTablesSound(loaded.db);
    } else {
        const std::string& prompt = loaded.outcome.promptLine;
        EXPECT_EQ(prompt.rfind("Load cancelled ... line ", 0), 0u) << prompt;
        EXPECT_TRUE(prompt.ends_with(" ... please select from the menu or toolbar")) << prompt;
        EXPECT_GT(loaded.outcome.error.size(), 12u) << prompt;
        if (known != knownCancellations().end()) {
            EXPECT_NE(prompt.find(known->second), std::string::npos) << prompt;
        }
    }
}

std::string testName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Reader, RealWorldFiles, ::testing::ValuesIn(realworldFiles()), testName);

TEST(RealWorldCollection, IsPresent) { EXPECT_GT(realworldFiles().size(), 50u); }

TEST(RealWorldCollection, KnownFilesLoadWithTheirPeople) {
    struct Expected {
        const char* file;
        int valid;
        int present;
    };
    for (const Expected& e : {Expected{"findmypast/Queen.ged", 4683, 2863},
                              Expected{"gedcom-standard/royal92.ged", 2997, 1422},
                              Expected{"djeffrey/US_Presidents_Trees_I.ged", 2144, 1042},
                              Expected{"gedcom-standard/555SAMPLE16LE.GED", 3, 2},
                              Expected{"gedcom-standard/TGC55C.ged", 7, 3}}) {
        std::string bytes;
        ASSERT_TRUE(readWholeFile(test::realworldPath(e.file), bytes)) << e.file;
        const test::Loaded loaded = test::loadFresh(bytes);
        ASSERT_TRUE(loaded.outcome.loaded) << e.file << ": " << loaded.outcome.promptLine;
        int valid = 0;
        int present = 0;
        for (int id = 1; id <= loaded.db.maxindividual; ++id) valid += loaded.db.isValidPerson(id) ? 1 : 0;
        for (int f = 1; f <= loaded.db.maxfamily; ++f) present += loaded.db.isPresentFamily(f) ? 1 : 0;
        EXPECT_EQ(valid, e.valid) << e.file;
        EXPECT_EQ(present, e.present) << e.file;
    }
}

}  // namespace
