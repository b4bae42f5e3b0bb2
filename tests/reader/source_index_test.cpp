// Source citations resolved through the index give what the first source
// record containing the citation gives.
#include "files/gedcom/source_index.h"

#include <gtest/gtest.h>

#include "reader_support.h"

namespace gorvane {
namespace {

// The rule itself: the first key, in file order, that contains the citation.
const std::string* firstContaining(const SourceRecords& sources, const std::string& citation) {
    for (const auto& [key, text] : sources) {
        if (key.find(citation) != std::string::npos) return &text;
    }
    return nullptr;
}

TEST(SourceIndex, FindsWhatAPassOverEverySourceFinds) {
    const SourceRecords sources{
        {"@S1@ SOUR", "one"},          {"@S12@ SOUR", "twelve"},      {"@S1@ SOUR", "one again"},
        {"@S3@ SOUR @S1@", "three"},   {"@s4@ SOUR", "four"},         {"@S5@ SOUR extra words", "five"},
        {"@S7@", "seven"},             {"@SN@ SOUR", "letters"},      {"@S8@@S9@ SOUR", "joined"},
    };
    const SourceIndex index(sources);
    for (const std::string citation :
         {"@S1@", "@S12@", "@S1", "@S", "@S3@ SOUR @S1@", "@S4@", "@s4@", "@S5@ SOUR", "@S5@ SOUR extra", "@S7@",
          "@S7@ SOUR", "@SN@", "@S9@", "@S8@@S9@", "S8@@S9", "@S99@", "x @S1@", "@S1@ SOUR", "@S12@ SOURCE"}) {
        const std::string* expected = firstContaining(sources, citation);
        const std::string* actual = index.find(citation);
        ASSERT_EQ(actual == nullptr, expected == nullptr) << citation;
        if (expected) {
            EXPECT_EQ(actual, expected) << citation;  // the same record, not an equal text
        }
    }
}

TEST(SourceIndex, TheReaderResolvesCitationsThroughIt) {
    const auto loaded = test::loadFresh(test::gedcom({
        "0 @I1@ INDI", "1 BIRT", "2 SOUR @S2@", "1 DEAT", "2 SOUR @S9@", "0 @I2@ INDI", "1 BIRT", "2 SOUR @S1",
        "0 @F1@ FAM", "1 MARR", "2 SOUR @S1@", "0 @S1@ SOUR", "1 TITL Parish", "0 @S2@ SOUR", "1 TITL Census 1881",
    }));
    ASSERT_TRUE(loaded.outcome.loaded) << loaded.outcome.promptLine;
    EXPECT_EQ(loaded.db.person(1).birthsource, "Census 1881");
    EXPECT_EQ(loaded.db.person(1).deathsource, "@S9@");  // unmatched references stay
    EXPECT_EQ(loaded.db.person(2).birthsource, "Parish");
    EXPECT_EQ(loaded.db.family(1).marriagesource, "Parish");
}

}  // namespace
}  // namespace gorvane
