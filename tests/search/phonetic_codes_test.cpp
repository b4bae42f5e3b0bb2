// Soundex and Daitch-Mokotoff codes against the examples their rules are
// published with.
#include <gtest/gtest.h>

#include "search/find/phonetic_codes.h"

namespace gorvane {
namespace {

// Names that sound alike must share one code; Robert and Rupert both give R163.
TEST(Soundex, PublishedExamples) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"Robert", "R163"},   {"Rupert", "R163"}, {"Rubin", "R150"},   {"Ashcraft", "A261"}, {"Ashcroft", "A261"},
        {"Tymczak", "T522"},  {"Pfister", "P236"}, {"Honeyman", "H555"}, {"Lee", "L000"},     {"Gutierrez", "G362"},
        {"Jackson", "J250"},  {"Washington", "W252"}, {"o'Hara", "O600"}, {"VanDeusen", "V532"},
    };
    // Streaming the name makes a failing row say which name it was.
    for (const auto& [name, code] : cases) EXPECT_EQ(soundex(name), code) << name;
}

// A word with no letters gets an empty code, not a padded one: "1856" gives "".
TEST(Soundex, AWordWithoutLettersHasNoCode) {
    EXPECT_EQ(soundex(""), "");
    EXPECT_EQ(soundex("1856"), "");
    EXPECT_EQ(soundex("robert"), "R163");  // case does not matter
}

// One name may yield several codes. Jackson yields four, one for each reading of its letters.
TEST(DaitchMokotoff, PublishedExamples) {
    using Codes = std::vector<std::string>;
    const std::vector<std::pair<const char*, Codes>> cases = {
        {"Moskowitz", {"645740"}},
        {"Moskovitz", {"645740"}},
        {"Auerbach", {"097500", "097400"}},
        {"Ohrbach", {"097500", "097400"}},
        {"Uhrbach", {"097500", "097400"}},
        {"Peters", {"739400", "734000"}},
        {"Peterson", {"739460", "734600"}},
        {"Lipshitz", {"874400"}},
        {"Lippszyc", {"874500", "874400"}},
        {"Lewinsky", {"876450"}},
        {"Levinsky", {"876450"}},
        {"Szlachter", {"485390", "484390"}},
        {"George", {"595000"}},
        {"John", {"160000", "460000"}},
        {"Jackson", {"154600", "145460", "454600", "445460"}},
    };
    // Both lists are sorted before they are compared, so only which codes come back is checked,
    // not their order.
    for (const auto& [name, codes] : cases) {
        Codes got = daitchMokotoff(name);
        Codes want = codes;
        std::sort(got.begin(), got.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << name;
    }
}

// If readings were not merged, thirty letters with two readings each would give 2^30 codes. The
// bound of 64 checks that the list stays small.
TEST(DaitchMokotoff, ManyAlternativesStayFew) {
    // Every C may sound two ways; the readings that meet go on as one.
    const auto codes = daitchMokotoff("Cccccccccccccccccccccccccccccc");
    EXPECT_LE(codes.size(), 64u);
    // An empty name gives no codes at all.
    EXPECT_TRUE(daitchMokotoff("").empty());
}

}  // namespace
}  // namespace gorvane
