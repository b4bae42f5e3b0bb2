// Finding a person by any part of a name, by ID, by year and by sound, on a
// small file that shows each way.
#include <gtest/gtest.h>

#include "files/gedcom/gedcom_reader.h"
#include "search/find/person_find.h"
#include "support/generated_family.h"

namespace gorvane {
namespace {

class PersonFind : public ::testing::Test {
protected:
    void SetUp() override {
        const char* text =
            "0 HEAD\n"
            "0 @I1@ INDI\n1 NAME Alexandrina Victoria /Hanover/\n1 NAME Drina /Kent/\n1 SEX F\n"
            "1 BIRT\n2 DATE 24 MAY 1819\n1 DEAT\n2 DATE 22 JAN 1901\n"
            "0 @I2@ INDI\n1 NAME Juan Carlos //\n1 SEX M\n1 BIRT\n2 DATE 5 JAN 1938\n"
            "0 @I3@ INDI\n1 NAME Robert /Moskowitz/\n1 SEX M\n1 BIRT\n2 DATE ABT 1856\n"
            "0 @I4@ INDI\n1 NAME Rupert /Moskovitz/\n1 SEX M\n1 DEAT\n2 DATE BET 1899 AND 1905\n"
            "0 @I5@ INDI\n1 NAME Carl /Auerbach/\n1 SEX M\n"
            "0 @I6@ INDI\n1 NAME Anna /Ohrbach/\n1 SEX F\n"
            "0 TRLR\n";
        db.createEmpty(1, 0);
        ASSERT_TRUE(readGedcom(text, db, ReadOptions{}).loaded);
        index = FindIndex(findPeople(db));
    }

    std::vector<int> find(std::string_view text, FindMethod method = FindMethod::AnyPart) {
        auto ids = index.find(parseFindQuery(text, method));
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    Database db;
    FindIndex index;
};

TEST_F(PersonFind, AnyPartOfAnyName) {
    struct Case {
        const char* text;
        std::vector<int> ids;
    };
    const std::vector<Case> cases = {
        {"victoria", {1}},
        {"VICT", {1}},                  // case does not matter
        {"hanover alex", {1}},          // every word, in any order
        {"drina", {1}},                 // inside a forename, and the other NAME line
        {"kent", {1}},                  // the surname of the other NAME line
        {"juan carlos", {2}},           // no surname
        {"carl", {2, 5}},               // forename or part of one
        {"mosk", {3, 4}},
        {"bach", {5, 6}},
        {"victoria carlos", {}},        // two people's words are not one person's
        {"zzz", {}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(find(c.text), c.ids) << c.text;
}

TEST_F(PersonFind, ByIdAndByYear) {
    struct Case {
        const char* text;
        std::vector<int> ids;
    };
    const std::vector<Case> cases = {
        {"#3", {3}},        {"3", {3}},          {"1819", {1}}, {"1901", {1}},  // birth and death
        {"1856", {3}},      {"1899", {4}},       {"#", {}},     {"#99", {}},
        {"mosk 1856", {3}}, {"carl 1938", {2}},  {"#4 mosk", {4}}, {"#4 carl", {}},
        {"99999999999", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(find(c.text), c.ids) << c.text;
}

TEST_F(PersonFind, BySound) {
    EXPECT_EQ(find("Rupert", FindMethod::Soundex), (std::vector<int>{3, 4}));  // Robert and Rupert: R163
    EXPECT_EQ(find("moskowitz", FindMethod::DaitchMokotoff), (std::vector<int>{3, 4}));
    EXPECT_EQ(find("Uhrbach", FindMethod::DaitchMokotoff), (std::vector<int>{5, 6}));
    EXPECT_EQ(find("Uhrbach carl", FindMethod::DaitchMokotoff), (std::vector<int>{5}));
    EXPECT_EQ(find("robert 1856", FindMethod::Soundex), (std::vector<int>{3}));
    EXPECT_TRUE(find("Uhrbach", FindMethod::AnyPart).empty());
}

TEST_F(PersonFind, ResultsComeInTheAlphabeticListsOrder) {
    // Surname first: "Auerbach Carl", then "Juan Carlos" (no surname: the
    // forenames alone, not a blank that would sort first).
    EXPECT_EQ(index.find(parseFindQuery("carl", FindMethod::AnyPart)), (std::vector<int>{5, 2}));
    EXPECT_EQ(index.find(parseFindQuery("bach", FindMethod::AnyPart)), (std::vector<int>{5, 6}));
}

TEST(YearOf, DateForms) {
    EXPECT_EQ(yearOf("3 MAR 1856"), 1856);
    EXPECT_EQ(yearOf("ABT 1850"), 1850);
    EXPECT_EQ(yearOf("c 1850"), 1850);
    EXPECT_EQ(yearOf("1850/51"), 1850);
    EXPECT_EQ(yearOf("12 MAR 867"), 867);
    EXPECT_EQ(yearOf("12/03/18"), 0);
    EXPECT_EQ(yearOf(""), 0);
}

TEST(PersonFindGenerated, EveryoneFoundByTheirOwnId) {
    Database db;
    db.createEmpty(1, 0);
    ASSERT_TRUE(readGedcom(test::generatedFamilyGedcom(500), db, ReadOptions{}).loaded);
    const FindIndex index(findPeople(db));
    ASSERT_EQ(index.size(), 500u);
    for (int id = 1; id <= 500; id += 37) {
        EXPECT_EQ(index.find(parseFindQuery("#" + std::to_string(id), FindMethod::AnyPart)), std::vector<int>{id});
    }
}

}  // namespace
}  // namespace gorvane
