/*
 * Tests that turn a laid-out traditional tree into screen cells. Most tests build a family with
 * FamilyBuilder, lay it out with the helper build, and pass the grid to screenTree. They then
 * check each cell's text, its colour and which column holds the subject. ScreenFamily3 adds a
 * screen() call to the Family3 fixture (John, Mary and three children), so several tests share one
 * layout. Other tests call screenCellLines on a hand-made TreeCell to check one cell alone, and
 * the last test checks how idFromTreeCell reads a person id back out of a clicked cell's text.
 */
#include <gtest/gtest.h>

#include "interfaces/palette.h"
#include "charts/traditional/tree_screen.h"
#include "family_builder.h"
#include "tree_test_helpers.h"

using namespace gorvane;
using namespace gorvane::test;

namespace {

// The three-children family with its screen tree.
struct ScreenFamily3 : Family3 {
    // Each call builds again from b, so option or tag changes made to the fixture before the call
    // show in the result.
    ScreenTree screen() {
        const BuiltTree t = build(b.db, b.params, john);
        // The subject is passed again beside the grid because screenTree reports the subject's
        // column.
        return screenTree(b.db, b.params, t.grid, john);
    }
};

}  // namespace

TEST(TreeScreen, CellTextsOfACoupleAndThreeChildren) {
    ScreenFamily3 f;
    const ScreenTree s = f.screen();
    ASSERT_EQ(s.generations, 2);
    ASSERT_EQ(s.columns, 3);
    EXPECT_EQ(s.at(1, 1).text, "\n\nJohn Smith [1]. .");
    // Mary's text begins with the dotted link from John and the marriage symbol, which option 27
    // sets (see the marriage-symbol test); the three " | " lines drop towards the children's bar.
    EXPECT_EQ(s.at(1, 2).text, "\n\n. .m Mary Brown [2]\n | \n | \n | ");
    EXPECT_EQ(s.at(1, 3).text, "\n\n");
    // Each child's first line is its share of the horizontal bar: the first child's starts at the
    // middle, the middle child's spans the width, the last one's stops at the middle.
    EXPECT_EQ(s.at(2, 1).text, "        --------\n|\nAnn [3]");
    EXPECT_EQ(s.at(2, 2).text, "----------------\n|\nBob [4]");
    // Carl's surname differs from his father's, so it is shown; Ann and Bob repeat Smith and show
    // forenames only.
    EXPECT_EQ(s.at(2, 3).text, "--------        \n|\nCarl Smithson [5]");
    EXPECT_EQ(s.subjectColumn, 1);
    for (const ScreenCell& c : s.cells) EXPECT_EQ(c.colour, kBlack);
}

TEST(TreeScreen, Option13ShowsRepeatedSurnames) {
    ScreenFamily3 f;
    // Option 13 set to 1 keeps a repeated surname, so Ann's cell now shows Smith.
    f.b.params[13].set(1);
    EXPECT_EQ(f.screen().at(2, 1).text, "        --------\n|\nAnn Smith [3]");
}

TEST(TreeScreen, MarriageSymbolAndNumbersOnPartners) {
    FamilyBuilder b;
    const int john = b.man("John", "Smith");
    const int ann = b.woman("Ann", "Ash");
    const int beth = b.woman("Beth", "Birch");
    b.marry(john, ann, {b.man("Ken", "Smith")});
    b.marry(john, beth, {b.man("Lee", "Smith")});
    // Option 27 replaces the marriage symbol; with two marriages each partner's name is also
    // preceded by its marriage number.
    b.params[27].set("+");
    const BuiltTree t = build(b.db, b.params, john);
    const ScreenTree s = screenTree(b.db, b.params, t.grid, john);
    std::vector<std::string> names;
    for (const ScreenCell& c : s.cells) {
        // Each partner's name line is picked out by its ". .+" prefix and cut at the next newline,
        // or at the end of the text when none follows.
        const std::size_t at = c.text.find(". .+");
        if (at != std::string::npos) names.push_back(c.text.substr(at, c.text.find('\n', at) - at));
    }
    EXPECT_EQ(names, (std::vector<std::string>{". .+1 Ann Ash [2]", ". .+2 Beth Birch [3]"}));
}

TEST(TreeScreen, LinkThroughAnEmptyCellIsDotted) {
    TreeCell cell;
    // A cell with no person, flagged as a partner with a spouse following, is a gap that the
    // marriage link crosses, so its third line is all dots.
    cell.flags = PartnerNode | SpouseFollows;
    FamilyBuilder b;
    EXPECT_EQ(screenCellLines(b.db, b.params, cell), (std::vector<std::string>{"", "", ". . . . . . . ."}));
}

TEST(TreeScreen, TagsColourAndMarkTheCell) {
    ScreenFamily3 f;
    // A highlight tag turns the cell light blue; adding the hide-descendants tag on Carl appends a
    // "V" line under his name.
    f.b[f.bob].tagflags = kTagHighlight;
    f.b[f.carl].tagflags = kTagHideDescendants | kTagHighlight;
    const ScreenTree s = f.screen();
    EXPECT_EQ(s.at(2, 2).colour, kLightBlue);
    EXPECT_EQ(s.at(2, 1).colour, kBlack);
    EXPECT_EQ(s.at(2, 3).text, "--------        \n|\nCarl Smithson [5]\nV");
}

TEST(TreeScreen, RepeatedBranchSaysSeeElsewhereUnlessOption81) {
    FamilyBuilder b;
    TreeCell cell;
    cell.id = b.man("Ann", "Smith");
    // A repeated branch ends with "(see elsewhere)"; with option 81 set to 1 the cell shows the
    // normal partner line instead.
    cell.flags = PartnerNode | RepeatedBranch;
    EXPECT_EQ(screenCellLines(b.db, b.params, cell).back(), "(see elsewhere)");
    b.params[81].set(1);
    EXPECT_EQ(screenCellLines(b.db, b.params, cell).back(), ". .m Ann Smith [1]");
}

TEST(TreeScreen, SubjectCellIsFoundInTheFirstRow) {
    FamilyBuilder b;
    const int john = b.man("John", "Smith");
    const int f = b.marry(john, b.woman("Mary", "Brown"));
    b.addChildren(f, b.children(6, "Smith"));
    const BuiltTree t = build(b.db, b.params, john);
    // With six children below him, John stands over the middle and his first-row column is 3.
    EXPECT_EQ(screenTree(b.db, b.params, t.grid, john).subjectColumn, 3);
}

TEST(TreeScreen, ClickOnACellPicksTheBracketedId) {
    struct Case {
        const char* text;
        int id;
    };
    // Only a bracketed number from 1 up to the limit passed as second argument is taken: no
    // brackets, 41 above the limit 40, and 0 all give 0.
    for (const Case& c : {Case{"        --------\n|\nAnn [3]", 3}, Case{"\n\n. .m2 Mary Brown [12]\n | ", 12},
                          Case{"----------------\n\n", 0}, Case{"Ann [41]", 0}, Case{"Ann [0]", 0}}) {
        EXPECT_EQ(idFromTreeCell(c.text, 40), c.id) << c.text;
    }
}
