// The traditional tree drawn whole on one surface (the tree on the screen),
// asserted on the recording surface. With the recorder's metric and the
// names at 10 points: line height L = 1, a printed name W0 =
// width("Ggggggggg GGGGGGGGGG") + width("[999]") = 20.83, so columns of
// W0 + 5 = 25.83, starting 2 units in; boxes of H = L x (4.02 + the
// details chosen), starting 1 unit down.
#include <gtest/gtest.h>

#include "charts/traditional/tree_drawing.h"
#include "family_builder.h"
#include "interfaces/palette.h"
#include "support/recording_surface.h"
#include "tree_test_helpers.h"

using namespace gorvane;
using namespace gorvane::test;

namespace {

constexpr double kColumn = 25 * 10.0 / 12 + 5;

struct Drawn {
    RecordingSurface surface;
    TreeGrid grid;
    TreeDrawingGeometry geometry;

    Drawn(FamilyBuilder& b, int subject, const std::function<bool(int, int)>& highlighted = {},
          TreeCellRange range = TreeCellRange{1, 99, 1, 99}) {
        grid = build(b.db, b.params, subject).grid;
        geometry = measureTreeDrawing(surface, b.params, grid);
        const TreeCellContext context{b.db, b.params, surface, screenCellStyle(b.params)};
        drawTreeCells(context, grid, geometry, range, highlighted);
    }
    const DrawOp* text(const std::string& wanted) const {
        for (const DrawOp& o : surface.ops) {
            if (o.kind == DrawOpKind::Text && o.text.find(wanted) != std::string::npos) return &o;
        }
        return nullptr;
    }
};

void withDates(FamilyBuilder& b) {
    b.params[slot::kShowLifeDates].set(1);
    b.params[slot::kShowAlias].set(0);
    b.params[slot::kShowOtherName].set(0);
    b.params[slot::kShowMarriageDates].set(0);
    b.params[slot::kShowNotes].set(0);
    b.params[slot::kShowPlaces].set(0);
    b.params[slot::kHeightAdjustment].set(0);
}

}  // namespace

TEST(TreeDrawing, ColumnsOfOneNameAndRowsOfOneBoxInsideAMargin) {
    Family3 f;
    withDates(f.b);
    const Drawn d(f.b, f.john);
    const TreeDrawingGeometry& g = d.geometry;
    ASSERT_EQ(g.generations, 2);
    EXPECT_NEAR(g.column, kColumn, 1e-9);
    EXPECT_NEAR(g.boxHeight, 5.02, 1e-9);  // one more line for the dates
    EXPECT_DOUBLE_EQ(g.left, kTreeDrawingMarginX);
    EXPECT_DOUBLE_EQ(g.top, kTreeDrawingMarginY);
    EXPECT_NEAR(g.width(), 2 * kTreeDrawingMarginX + g.columns * kColumn, 1e-9);
    EXPECT_NEAR(g.height(), 2 * kTreeDrawingMarginY + 2 * 5.02, 1e-9);

    const CellGeometry cell = g.cell(2, 3);
    EXPECT_NEAR(cell.x, 2 + 2.5 * kColumn, 1e-9);
    EXPECT_NEAR(cell.top, 1 + 5.02, 1e-9);
    EXPECT_NEAR(cell.textTop, 1 + 5.02 + 2, 1e-9);
    EXPECT_TRUE(cell.lastGeneration);

    struct Point {
        double x, y;
        int generation, column;
    };
    for (const Point& p : {Point{2.1, 1.1, 1, 1}, Point{2 + kColumn + 0.1, 1 + 5.1, 2, 2}, Point{1.9, 3, 0, 0},
                           Point{2 + g.columns * kColumn + 0.1, 3, 0, 0}, Point{5, 1 + 2 * 5.02 + 0.1, 0, 0}}) {
        const TreeCellPlace place = g.cellAt(p.x, p.y);
        EXPECT_EQ(place.generation, p.generation) << p.x << "," << p.y;
        EXPECT_EQ(place.column, p.column) << p.x << "," << p.y;
    }
    const TreeCellRange all = g.cellsIn(-100, -100, 1000, 1000);
    EXPECT_EQ(all.firstColumn, 1);
    EXPECT_EQ(all.lastColumn, g.columns);
    EXPECT_EQ(all.lastGeneration, 2);
    EXPECT_TRUE(g.cellsIn(1000, 0, 1100, 10).empty());
}

TEST(TreeDrawing, EveryCellIsDrawnAsOnPaperWithItsDatesAndAlwaysItsId) {
    Family3 f;
    withDates(f.b);
    f.b[f.bob].birthdate = "3 Mar 1880";
    f.b[f.bob].deathdate = "1950";
    f.b[f.john].birthdate = "1850";
    f.b.params[slot::kShowIds].set(0);  // the printout's option; the screen shows them anyway
    const Drawn d(f.b, f.john);
    const DrawOp* bob = d.text("Bob");
    ASSERT_NE(bob, nullptr);
    EXPECT_NE(d.text(" [4]"), nullptr);
    const DrawOp* dates = d.text("3 Mar 1880-1950");
    ASSERT_NE(dates, nullptr);
    EXPECT_TRUE(dates->font.italic);
    EXPECT_GT(dates->y, bob->y);
    EXPECT_NE(d.text("1850-"), nullptr);
    // The sibling bar over Ann, Bob and Carl, and the drop line from the marriage sign.
    const double bar = 1 + 5.02;
    int barPieces = 0;
    for (const DrawOp& o : d.surface.lines()) barPieces += (o.y == bar && o.y2 == bar) ? 1 : 0;
    EXPECT_GE(barPieces, 4);
}

TEST(TreeDrawing, AHighlightedCellIsLightBlueOnTheScreenAndOnlyTheCellsAskedForAreDrawn) {
    Family3 f;
    withDates(f.b);
    const Drawn lit(f.b, f.john, [&](int g, int) { return g == 2; });
    ASSERT_NE(lit.text("Ann"), nullptr);
    EXPECT_EQ(lit.text("Ann")->colour, kLightBlue);
    EXPECT_FALSE(lit.text("Ann")->font.underline);
    EXPECT_EQ(lit.text("John")->colour, kBlack);

    // Without a say of its own, the tags decide.
    f.b[f.mary].tagflags = kTagHighlight;
    const Drawn tagged(f.b, f.john);
    EXPECT_EQ(tagged.text("Mary")->colour, kLightBlue);

    const TreeGrid grid = build(f.b.db, f.b.params, f.john).grid;
    int annColumn = 0;
    for (int c = 1; c <= grid.columns; ++c) annColumn = grid.at(2, c).id == f.ann ? c : annColumn;
    ASSERT_GT(annColumn, 0);
    const Drawn one(f.b, f.john, {}, TreeCellRange{2, 2, annColumn, annColumn});
    EXPECT_NE(one.text("Ann"), nullptr);
    EXPECT_EQ(one.text("Bob"), nullptr);
    EXPECT_EQ(one.text("John"), nullptr);
}
