// The highlight and hide-descendants markers: toggling, removing all of one
// kind, and a compact-chart line rewritten in place after a highlight.
#include <gtest/gtest.h>

#include "charts/tags/tag_marks.h"
#include "family_builder.h"

using namespace gorvane;
using namespace gorvane::test;

// The two toggles work on separate bits of tagflags: highlight alone gives kTagHighlight, adding
// hide-descendants gives 3, and toggling each once more clears both back to 0. None of this marks
// the database as changed.
TEST(TagMarks, TogglingTwiceRestoresTheFirstValue) {
    FamilyBuilder b;
    const int id = b.man("Al", "Elm");
    toggleHighlight(b[id]);
    EXPECT_EQ(b[id].tagflags, kTagHighlight);
    toggleHideDescendants(b[id]);
    EXPECT_EQ(b[id].tagflags, 3);
    toggleHighlight(b[id]);
    toggleHideDescendants(b[id]);
    EXPECT_EQ(b[id].tagflags, 0);
    EXPECT_FALSE(b.db.datachanged);
}

// "both" starts with both markers (3) and "high" with the highlight alone. Removing highlights
// changes two people, leaves "both" with only hide-descendants, and finds nothing on a second
// pass.
TEST(TagMarks, RemovingAllOfOneKindKeepsTheOther) {
    FamilyBuilder b;
    const int both = b.man("Both", "X");
    const int high = b.man("High", "X");
    const int none = b.man("None", "X");
    b[both].tagflags = 3;
    b[high].tagflags = kTagHighlight;
    EXPECT_EQ(removeAllTags(b.db, TagKind::Highlight), 2);
    EXPECT_EQ(b[both].tagflags, kTagHideDescendants);
    EXPECT_EQ(b[high].tagflags, 0);
    EXPECT_EQ(b[none].tagflags, 0);
    EXPECT_EQ(removeAllTags(b.db, TagKind::Highlight), 0);
    EXPECT_EQ(removeAllTags(b.db, TagKind::HideDescendants), 1);
    EXPECT_EQ(b[both].tagflags, 0);
}

TEST(TagMarks, CompactLineAfterHighlight) {
    struct Case {
        const char* before;
        const char* after;
    };
    // Each toggle adds or removes a trailing "****" and drops a trailing blank. The ">" of a
    // hidden branch stays last, directly after "****" when that is present.
    for (const Case& c : {
             Case{"      |- Peter [3] 1926-", "      |- Peter [3] 1926- ****"},
             Case{"      |- Peter [3] 1926- ****", "      |- Peter [3] 1926- "},
             Case{"      |- Peter [3] 1926- **** ", "      |- Peter [3] 1926- "},
             Case{"      |- Peter [3] 1926- > ", "      |- Peter [3] 1926- ****>"},
             Case{"      |- Peter [3] 1926- ****>", "      |- Peter [3] 1926- >"},
             Case{"      |- Peter [3] 1926- ****> ", "      |- Peter [3] 1926- >"},
         }) {
        EXPECT_EQ(compactLineAfterHighlight(c.before), c.after) << c.before;
    }
    // A hidden branch highlighted twice ends in ">" again.
    EXPECT_EQ(compactLineAfterHighlight(compactLineAfterHighlight("|- Al [1] > ")).back(), '>');
}
