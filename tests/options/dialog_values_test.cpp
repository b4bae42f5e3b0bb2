// The values of the page setup and tree options dialogs: which typed values
// are refused, what is stored in which slot, which displays a change makes
// out of date, and that every stored value reads back the same from the
// options file.
#include <gtest/gtest.h>

#include "files/options/page_setup_values.h"
#include "files/options/tree_option_values.h"
#include "options_fixture.h"

using namespace gorvane;
using namespace gorvane::test;

namespace {

// Printable page size in inches, passed to checkPageSetup; the margin sums and the cut margins in
// the tests below are judged against it.
constexpr double kA4Width = 7.77;   // printable inches
constexpr double kA4Height = 11.19;

// Builds the typed text of the six boxes. A refused case changes only the boxes it is testing, and
// the expected field index runs 0 left, 1 top, 2 right, 4 title size, 5 names size.
PageSetupEntries entries(const std::string& left, const std::string& top = "0", const std::string& right = "0.5",
                         const std::string& bottom = "0", const std::string& title = "18",
                         const std::string& names = "10") {
    PageSetupEntries e;
    e.left = left;
    e.top = top;
    e.right = right;
    e.bottom = bottom;
    e.titleSize = title;
    e.nameSize = names;
    return e;
}

// Writes the options file of `state` and reads it back into a fresh state.
OptionsState roundTrip(OptionsState& state) {
    const std::string text = optionsText(state.database, state.params);
    OptionsState back;
    EXPECT_EQ(back.read(text).outcome, OptionsOutcome::Applied);
    return back;
}

}  // namespace

// Each case expects no numbers, the index of the box to focus, and a problem text containing the
// given words. The problem text itself is printed when the words are not found.
TEST(PageSetupValues, RefusedEntriesNameTheirBox) {
    struct Case {
        PageSetupEntries e;
        int field;
        const char* words;
    };
    // "5" and "5" are each valid alone but together too wide for 7.77 inches, just as 7 and 7 are
    // too tall for 11.19. Both "0.4" and an empty box are refused as the names size.
    for (const Case& c : {Case{entries(""), 0, "Left Margin must be a number"},
                          Case{entries("abc"), 0, "Left Margin must be a number"},
                          Case{entries("0.5", "-3"), 1, "Top Margin must be a number of inches, 0 or more"},
                          Case{entries("0.5", "0", "1..2"), 2, "Right Margin"},
                          Case{entries("5", "0", "5"), 0, "left and right margins together"},
                          Case{entries("0.5", "7", "0.5", "7"), 1, "top and bottom margins together"},
                          Case{entries("0.5", "0", "0.5", "0", "0"), 4, "title font size"},
                          Case{entries("0.5", "0", "0.5", "0", "18", ""), 5, "names font size"},
                          Case{entries("0.5", "0", "0.5", "0", "18", "0.4"), 5, "names font size"},
                          Case{entries("0.5", "0", "0.5", "0", "x"), 4, "title font size"}}) {
        const PageSetupCheck check = checkPageSetup(c.e, kA4Width, kA4Height);
        EXPECT_FALSE(check.numbers) << c.words;
        EXPECT_EQ(check.field, c.field) << c.words;
        EXPECT_NE(check.problem.find(c.words), std::string::npos) << check.problem;
    }
}

TEST(PageSetupValues, LargeMarginsAreCutAndSizesRounded) {
    // Margins of 9 and 8 are not refused but cut, to 5 and 7. Sizes are trimmed and rounded, so "
    // 9.6 " gives 10 and 33 is kept.
    const PageSetupCheck nine = checkPageSetup(entries("9", "8", "0.5", "1"), kA4Width, kA4Height);
    ASSERT_TRUE(nine.numbers);
    EXPECT_EQ(nine.numbers->left, 5);
    EXPECT_EQ(nine.numbers->top, 7);
    const PageSetupCheck sizes = checkPageSetup(entries("0.5", "0", "0.5", "0", "33", " 9.6 "), kA4Width, kA4Height);
    ASSERT_TRUE(sizes.numbers);
    EXPECT_EQ(sizes.numbers->titleSize, 33);
    EXPECT_EQ(sizes.numbers->nameSize, 10);
}

TEST(PageSetupValues, EveryStoredValueReadsBackTheSame) {
    OptionsState state;
    // A left margin with many decimals, together with non-default colours, checks that the stored
    // slot numbers survive the text of the options file unchanged.
    PageSetupEntries e = entries(".123456789", "0.25", "1.3", "0.8", "24", "12");
    e.colours = true;
    e.titleColour = 2;
    e.textColour = 6;
    e.highlightColour = 3;
    const PageSetupCheck check = checkPageSetup(e, kA4Width, kA4Height);
    ASSERT_TRUE(check.numbers);
    storePageSetup(state.params, *check.numbers, e, "Courier New");

    OptionsState back = roundTrip(state);
    // Slots 1 to 4 hold the margins, 6 and 7 the font sizes, and 21 to 24 the colour choices.
    for (int n : {1, 2, 3, 4, 6, 7, 21, 22, 23, 24}) {
        EXPECT_EQ(back.params.num(n), state.params.num(n)) << "slot " << n;
    }
    EXPECT_EQ(back.params.chartFont(), "Courier New");
    EXPECT_EQ(back.params.leftmargin, state.params.leftmargin);
    EXPECT_EQ(back.params.rightmargin, state.params.rightmargin);
    EXPECT_EQ(back.params.topmargin, state.params.topmargin);
    EXPECT_EQ(back.params.bottommargin, state.params.bottommargin);
    EXPECT_EQ(back.params.titlefontsize, 24);
    EXPECT_EQ(back.params.namefontsize, 12);
    // And the dialog opens again on the same values.
    const PageSetupEntries again = pageSetupEntriesFrom(back.params);
    // The reopened left box is compared with what the original state gives, not with the typed
    // ".123456789".
    EXPECT_EQ(again.left, pageSetupEntriesFrom(state.params).left);
    EXPECT_TRUE(again.colours);
    EXPECT_EQ(again.textColour, 6);
}

// Only a slot holding exactly 1 ticks its box, so places at 2 reads 0. A width adjustment of 2
// shows as 100 percent, while 0.73 shows as 73. With the other-name option off, both name boxes
// read 2; turning the option on makes the first read 0, because its slot holds 2.
TEST(TreeOptionValues, OpeningTicksSlotsHoldingOneAndGreysTheNamesWhileTheOptionIsOff) {
    OptionsState state;
    state.params[slot::kShowIds].set(1);
    state.params[slot::kShowPlaces].set(2);  // only 1 ticks
    state.params[slot::kWidthAdjustment].set(2);
    state.params[slot::kHeightAdjustment].set(-2);
    TreeOptionValues v = treeOptionValuesFrom(state.params);
    EXPECT_EQ(v.ids, 1);
    EXPECT_EQ(v.places, 0);
    EXPECT_EQ(v.widthPercent, 100);  // 2 is out of range
    EXPECT_EQ(v.heightAdjustment, -2);
    EXPECT_EQ(v.otherName, 2);
    EXPECT_EQ(v.ancestryOtherName, 2);
    // OK stores 2 in the greyed slots.
    storeTreeOptions(state.params, v);
    EXPECT_EQ(state.params.num(slot::kShowOtherName), 2);
    EXPECT_EQ(state.params.num(slot::kAncestryShowOtherName), 2);

    state.params[slot::kOtherNameOption].set(1);
    state.params[slot::kWidthAdjustment].set(0.73);
    v = treeOptionValuesFrom(state.params);
    EXPECT_EQ(v.otherName, 0);
    EXPECT_EQ(v.widthPercent, 73);
}

// Each case starts from the stored values with the other-name option on, changes some boxes, and
// checks which of the ancestry, compact and tree grid displays the store marks out of date.
TEST(TreeOptionValues, RefreshFlagsFollowTheSlotsThatChanged) {
    struct Case {
        void (*change)(TreeOptionValues&);
        bool ancestry, compact, tree;
    };
    // Places, ids, alias, generations and the symbol choice mark nothing. Repeated surnames and
    // repeated branches mark both compact and tree grid, and the date and notes boxes mark only
    // compact.
    const Case cases[] = {
        {[](TreeOptionValues& v) { v.places = 1; }, false, false, false},
        {[](TreeOptionValues& v) { v.ids = 1; v.alias = 1; v.ancestryIds = 1; }, false, false, false},
        {[](TreeOptionValues& v) { v.repeatedSurnames = 1; }, false, true, true},
        {[](TreeOptionValues& v) { v.repeatedBranches = 1; }, false, true, true},
        {[](TreeOptionValues& v) { v.lifeDates = 0; }, false, true, false},
        {[](TreeOptionValues& v) { v.marriageDates = 0; }, false, true, false},
        {[](TreeOptionValues& v) { v.notes = 0; }, false, true, false},
        {[](TreeOptionValues& v) { v.ancestryAlias = 1; }, true, false, false},
        {[](TreeOptionValues& v) { v.generations = "4"; v.symbolChoice = 2; }, false, false, false},
    };
    for (const Case& c : cases) {
        OptionsState state;
        state.params[slot::kOtherNameOption].set(1);
        TreeOptionValues v = treeOptionValuesFrom(state.params);
        c.change(v);
        const RefreshFlags flags = storeTreeOptions(state.params, v);
        EXPECT_EQ(flags.ancestry, c.ancestry);
        EXPECT_EQ(flags.compact, c.compact);
        EXPECT_EQ(flags.treeGrid, c.tree);
    }
}

TEST(TreeOptionValues, GenerationsClampedSymbolsStoredAndAllReadBack) {
    // A value above the maximum gives the maximum, one below the minimum or not a number gives the
    // minimum, and a value in range is kept as its text.
    EXPECT_EQ(clampedGenerations("25", 3, 20), "20");
    EXPECT_EQ(clampedGenerations("2", 3, 20), "3");
    EXPECT_EQ(clampedGenerations("abc", 3, 7), "3");
    EXPECT_EQ(clampedGenerations("5", 3, 7), "5");
    TreeOptionValues bad;
    bad.generations = "";
    EXPECT_NE(treeOptionsProblem(bad).find("generations"), std::string::npos);

    OptionsState state;
    state.params[slot::kOtherNameOption].set(1);
    TreeOptionValues v = treeOptionValuesFrom(state.params);
    v.otherName = 1;
    v.ancestryOtherName = 1;
    v.generations = "12";
    v.ancestryGenerations = "9";
    v.repeatedBranches = 1;
    v.places = 1;
    v.symbolChoice = 5;
    v.ownSymbol = " & ";
    v.widthPercent = 137;
    v.heightAdjustment = 3;
    v.ancestryIds = 1;
    storeTreeOptions(state.params, v);
    // The typed "9" is cut to 7, matching clampedGenerations with a maximum of 7.
    EXPECT_EQ(state.params.num(slot::kAncestryGenerations), 7);
    EXPECT_EQ(state.params.marriageSymbol(), " & ");
    EXPECT_EQ(state.params.num(slot::kMarriageSymbolChoice), 5);

    OptionsState back = roundTrip(state);
    // Compares each of the first 100 slots as text rather than as numbers, so a change in
    // formatting shows up too.
    for (int n = 1; n <= 100; ++n) {
        if (n == slot::kHighlightCount || n == slot::kHiddenCount) continue;
        EXPECT_EQ(back.params.text(n), state.params.text(n)) << "slot " << n;
    }
    const TreeOptionValues again = treeOptionValuesFrom(back.params);
    EXPECT_EQ(again.widthPercent, 137);
    EXPECT_EQ(again.heightAdjustment, 3);
    EXPECT_EQ(again.ownSymbol, " & ");
    EXPECT_EQ(again.generations, "12");

    // Choice 3 replaces the typed " & " with "~", so the own symbol is not kept once another
    // choice is stored.
    v.symbolChoice = 3;
    storeTreeOptions(state.params, v);
    EXPECT_EQ(state.params.marriageSymbol(), "~");
}

TEST(TreeOptionValues, GreyedNameBoxesStayUnshownAfterASave) {
    OptionsState state;
    // Stores the untouched values, whose other-name option is off, and then reads the saved file
    // back.
    storeTreeOptions(state.params, treeOptionValuesFrom(state.params));
    OptionsState back = roundTrip(state);
    // Opening the file with the name option off clears the ancestry box;
    // neither value shows the names.
    EXPECT_EQ(back.params.num(slot::kShowOtherName), 2);
    EXPECT_EQ(back.params.num(slot::kAncestryShowOtherName), 0);
}
