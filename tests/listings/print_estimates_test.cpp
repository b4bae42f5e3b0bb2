// The live estimates of the settings dialogs on the recording surface
// (96 x 66 page; "Ggggggggg GGGGGGGGGG" is 16.67 wide at 10 points, "MMM"
// 1 high at 10 points and 1.8 at 18).
#include <gtest/gtest.h>

#include "charts/family_builder.h"
#include "charts/output/print_estimates.h"
#include "support/recording_surface.h"

using namespace gorvane;
using namespace gorvane::test;

// Each case sets margins in inches, the names across and three options, then reads the estimate
// text. The printer's own font must survive the measuring done in "Courier New".
TEST(PrintEstimates, NameWidthsPerPageMoveWithMarginsSizeAndOptions) {
    FamilyBuilder b;
    RecordingSurface printer;
    printer.setFontName("Arial");
    printer.setFontSize(14);
    struct Case {
        double names, left, right;
        int ids, places;
        double factor;
        const char* expected;
    };
    // Narrower names (8) or a factor of 0.7 raise the count. Wide margins, or IDs with places,
    // lower it. A factor of 1.6 gives the same 5 as a factor of 1.
    for (const Case& c : {Case{10, 0.5, 0.5, 0, 0, 1, "( 5 name-widths per page)"},
                          Case{8, 0.5, 0.5, 0, 0, 1, "( 6 name-widths per page)"},
                          Case{10, 2, 2, 0, 0, 1, "( 2 name-widths per page)"},
                          Case{10, 0.5, 0.5, 0, 0, 0.7, "( 7 name-widths per page)"},
                          Case{10, 0.5, 0.5, 0, 0, 1.6, "( 5 name-widths per page)"},
                          Case{10, 0.5, 0.5, 1, 1, 1, "( 2 name-widths per page)"}}) {
        // The same builder serves every case, so each case sets all three options rather than
        // relying on earlier values.
        b.params[slot::kShowIds].set(c.ids);
        b.params[slot::kShowPlaces].set(c.places);
        b.params[slot::kWidthAdjustment].set(c.factor);
        EXPECT_EQ(pageSetupEstimate(printer, b.params, "Courier New", c.names, c.left, c.right), c.expected);
        // The printer's font is put back.
        EXPECT_EQ(printer.font().name, "Arial");
        EXPECT_EQ(printer.font().size, 14);
    }
}

TEST(PrintEstimates, GenerationsAndNamesOfTheTreeOptions) {
    FamilyBuilder b;
    RecordingSurface printer;
    TreeEstimateInputs inputs;  // dates, marriage dates and notes ticked
    std::optional<TreeEstimate> e = treeOptionsEstimate(printer, b.params, inputs);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->generations, "8 gens");  // (66 - 2 - 1.8 - 1) / 7.02
    EXPECT_EQ(e->names, "5 names per page");

    inputs.heightAdjustment = 3;  // the bar towards "-": 4.02 fewer lines a generation
    inputs.alias = 1;
    e = treeOptionsEstimate(printer, b.params, inputs);
    EXPECT_EQ(e->generations, "12 gens");  // 61.2 / 5.02
    // Adding IDs puts 4.17 beside the 16.67 name width, and 60% scales the sum: 20.84 x 0.6 =
    // 12.5, and 84 / 12.5 = 6.72 names, shown as 6.
    inputs.ids = 1;
    inputs.widthPercent = 60;
    e = treeOptionsEstimate(printer, b.params, inputs);
    EXPECT_EQ(e->names, "6 names per page");  // 84 / ((16.67 + 4.17) x 0.6)
}

TEST(PrintEstimates, NoRoomGivesNoEstimate) {
    FamilyBuilder b;
    RecordingSurface printer;
    // A zero-size page leaves no room, so the estimate comes back empty instead of as a text.
    printer.width = 0;
    printer.height = 0;
    EXPECT_FALSE(pageSetupEstimate(printer, b.params, "Arial", 0, 0.5, 0.5));
}
