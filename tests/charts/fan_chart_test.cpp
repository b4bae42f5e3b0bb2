// The fan chart of ancestors, laid out and drawn on the recording surface:
// where each ancestor's piece lies, which person a point falls on, how the
// names are fitted and turned, and both looks.
#include <gtest/gtest.h>

#include <cmath>

#include "ancestry_family.h"
#include "charts/chart/chart.h"
#include "charts/fan/fan_chart.h"
#include "support/printed_text.h"
#include "support/recording_surface.h"

using namespace gorvane;
using namespace gorvane::test;

namespace {

// The middle of a piece, in units.
SurfacePoint middleOf(const FanLayout& layout, const FanPiece& piece) {
    return layout.pointAt((piece.inner + piece.outer) / 2, (piece.start + piece.end) / 2);
}

const DrawOp* textOf(const RecordingSurface& surface, const std::string& wanted) {
    for (const DrawOp& o : surface.ops) {
        if (o.kind == DrawOpKind::Text && o.text.find(wanted) != std::string::npos) return &o;
    }
    return nullptr;
}

}  // namespace

TEST(FanChart, PlacesEachAncestorByAhnentafelNumber) {
    FullAncestry family(3);
    const FanLayout layout = layOutFan(family.b.db, family.subject, 4, false);
    ASSERT_EQ(layout.pieces.size(), 15u);
    for (int n = 1; n <= 15; ++n) {
        EXPECT_EQ(layout.pieceAtPosition(n)->id, family.ids.at(n)) << n;
    }
    // The father's line on the left, the mother's on the right, each
    // generation splitting its parent's piece in two.
    const FanPiece& father = *layout.pieceAtPosition(2);
    const FanPiece& mother = *layout.pieceAtPosition(3);
    EXPECT_DOUBLE_EQ(father.start, 180);
    EXPECT_DOUBLE_EQ(father.end, 270);
    EXPECT_DOUBLE_EQ(mother.start, 270);
    EXPECT_DOUBLE_EQ(mother.end, 360);
    EXPECT_DOUBLE_EQ(layout.pieceAtPosition(8)->end - layout.pieceAtPosition(8)->start, 22.5);
    EXPECT_DOUBLE_EQ(layout.pieceAtPosition(4)->inner, father.outer);
}

TEST(FanChart, UnknownAncestorsLeaveEmptyPiecesAndTheSizeFollowsTheGenerations) {
    SmallAncestry family;
    const FanLayout half = layOutFan(family.b.db, family.kit, 6, false);
    const FanLayout full = layOutFan(family.b.db, family.kit, 6, true);
    EXPECT_EQ(half.pieces.size(), 63u);
    EXPECT_EQ(half.pieceAtPosition(2)->id, family.bob);
    EXPECT_EQ(half.pieceAtPosition(6)->id, family.adam);
    EXPECT_EQ(half.pieceAtPosition(7)->id, 0);  // Adam had no wife
    EXPECT_EQ(half.pieceAtPosition(12)->id, 0);
    // A half circle is as wide as a full one and half as high.
    EXPECT_DOUBLE_EQ(half.width, full.width);
    EXPECT_NEAR(full.height - 2, 2 * (half.height - 2), 1e-9);
    EXPECT_NEAR(half.width - 4, 2 * fanOuterRadius(6) * 12, 1e-9);
    // The generations asked for are kept within 4 to 8.
    EXPECT_EQ(layOutFan(family.b.db, family.kit, 12, false).generations, 8);
    EXPECT_EQ(layOutFan(family.b.db, family.kit, 2, false).generations, 4);
}

TEST(FanChart, APointFindsThePersonOfItsPiece) {
    FullAncestry family(7);
    for (const bool fullCircle : {false, true}) {
        const FanLayout layout = layOutFan(family.b.db, family.subject, 8, fullCircle);
        for (const int n : {1, 2, 3, 5, 12, 27, 64, 100, 127, 128, 200, 255}) {
            const FanPiece& piece = *layout.pieceAtPosition(n);
            const SurfacePoint at = n == 1 ? SurfacePoint{layout.centreX, layout.centreY - 3} : middleOf(layout, piece);
            const FanPiece* found = layout.pieceAt(at.x, at.y);
            ASSERT_NE(found, nullptr) << n << (fullCircle ? " full" : " half");
            EXPECT_EQ(found->position, n) << (fullCircle ? " full" : " half");
        }
        // Beyond the outer ring, nobody.
        EXPECT_EQ(layout.pieceAt(layout.centreX, layout.centreY - fanOuterRadius(8) * 6 - 0.5), nullptr);
    }
    // Below the centre of a half fan there is no piece.
    const FanLayout half = layOutFan(family.b.db, family.subject, 5, false);
    EXPECT_EQ(half.pieceAt(half.centreX, half.centreY + 2), nullptr);
    const FanLayout full = layOutFan(family.b.db, family.subject, 5, true);
    // Straight below the centre of a full fan: where the father's and mother's lines meet.
    const FanPiece* below = full.pieceAt(full.centreX - 0.5, full.centreY + 1.5 * 6);
    ASSERT_NE(below, nullptr);
    EXPECT_EQ(below->generation, 2);
}

TEST(FanChart, TheContractAnswersThePersonAtAPoint) {
    FullAncestry family(4);
    RecordingSurface surface;
    ChartRequest request;
    request.kind = ChartKind::Fan;
    request.subject = family.subject;
    request.generations = 5;
    request.fullCircle = false;
    const std::unique_ptr<Chart> chart = makeChart(family.b.db, family.b.params, request, surface);
    ASSERT_NE(chart, nullptr);
    const FanLayout layout = layOutFan(family.b.db, family.subject, 5, false);
    const SurfacePoint mother = middleOf(layout, *layout.pieceAtPosition(3));
    EXPECT_EQ(chart->personAt(mother.x, mother.y), family.ids.at(3));
    EXPECT_EQ(chart->personAt(0.1, 0.1), 0);
    EXPECT_DOUBLE_EQ(chart->width(), layout.width);
}

TEST(FanChart, ModernPiecesAreFilledBySexWithAMarkAndTheSubjectStandsOut) {
    FullAncestry family(2);
    const FanLayout layout = layOutFan(family.b.db, family.subject, 4, false);
    RecordingSurface surface;
    drawFan(family.b.db, family.b.params, layout, surface, ChartLook::Modern, ChartDetail::Full,
            {0, 0, layout.width, layout.height});
    const std::vector<DrawOp> shapes = surface.shapes();
    ASSERT_EQ(shapes.size(), 15u);  // every piece, known or not
    const auto fillOf = [&](int n) { return shapes[static_cast<std::size_t>(n - 1)].fill; };
    EXPECT_EQ(fillOf(1).red, 255);           // the subject: gold
    EXPECT_GT(fillOf(2).blue, fillOf(2).red);  // a father: blue
    EXPECT_GT(fillOf(3).red, fillOf(3).blue);  // a mother: rose
    EXPECT_EQ(fillOf(8).red, 250);           // unknown: an empty piece
    // The sex is marked in the text as well as by colour.
    const DrawOp* father = textOf(surface, "P2");
    ASSERT_NE(father, nullptr);
    EXPECT_EQ(father->text.rfind("\u2642", 0), 0u) << father->text;
    const DrawOp* mother = textOf(surface, "P3");
    ASSERT_NE(mother, nullptr);
    EXPECT_EQ(mother->text.rfind("\u2640", 0), 0u) << mother->text;

    RecordingSurface classic;
    drawFan(family.b.db, family.b.params, layout, classic, ChartLook::Classic, ChartDetail::Full,
            {0, 0, layout.width, layout.height});
    for (const DrawOp& shape : classic.shapes()) EXPECT_EQ(shape.fill.red + shape.fill.green + shape.fill.blue, 765);
    EXPECT_EQ(textOf(classic, "\u2642"), nullptr);
}

TEST(FanChart, NamesAreTurnedNeverUpsideDownAndShortenedToFit) {
    FullAncestry family(7);
    family.b[family.ids.at(200)].setForenames("Maximiliana Wilhelmina");
    const FanLayout layout = layOutFan(family.b.db, family.subject, 8, false);
    RecordingSurface surface;
    drawFan(family.b.db, family.b.params, layout, surface, ChartLook::Classic, ChartDetail::Full,
            {0, 0, layout.width, layout.height});
    int turned = 0;
    for (const DrawOp& o : surface.texts()) {
        ASSERT_TRUE(o.turned);
        // Reading left to right or up and down, never leftwards.
        const double angle = std::fmod(o.angle + 720, 360);
        EXPECT_TRUE(angle <= 90.5 || angle >= 269.5) << o.text << " " << o.angle;
        if (std::abs(o.angle) > 1) ++turned;
    }
    EXPECT_GT(turned, 100);
    // A name too long for its piece is shortened, never drawn past it.
    EXPECT_EQ(textOf(surface, "Maximiliana Wilhelmina"), nullptr);
    EXPECT_NE(textOf(surface, "M. W. Line"), nullptr);
}

TEST(FanChart, ZoomedOutItShowsInitialsOrOnlyThePieces) {
    FullAncestry family(3);
    const FanLayout layout = layOutFan(family.b.db, family.subject, 4, false);
    RecordingSurface initials;
    drawFan(family.b.db, family.b.params, layout, initials, ChartLook::Modern, ChartDetail::Initials,
            {0, 0, layout.width, layout.height});
    EXPECT_NE(textOf(initials, "PL"), nullptr);  // "P8 Line" as initials
    EXPECT_EQ(textOf(initials, "Line"), nullptr);
    RecordingSurface shapes;
    drawFan(family.b.db, family.b.params, layout, shapes, ChartLook::Modern, ChartDetail::Shapes,
            {0, 0, layout.width, layout.height});
    EXPECT_TRUE(shapes.texts().empty());
    EXPECT_EQ(shapes.shapes().size(), 15u);
}

TEST(FanChart, OnlyPiecesInTheAreaAreDrawn) {
    FullAncestry family(5);
    const FanLayout layout = layOutFan(family.b.db, family.subject, 6, false);
    RecordingSurface all;
    drawFan(family.b.db, family.b.params, layout, all, ChartLook::Modern, ChartDetail::Full,
            {0, 0, layout.width, layout.height});
    RecordingSurface left;
    drawFan(family.b.db, family.b.params, layout, left, ChartLook::Modern, ChartDetail::Full,
            {0, 0, layout.centreX / 6, layout.height});
    EXPECT_LT(left.shapes().size(), all.shapes().size() / 4);
    EXPECT_GT(left.shapes().size(), 0u);
}

TEST(FanChart, ARightToLeftNameGoesToTheSurfaceWholeInItsOrder) {
    FamilyBuilder b;
    const int father = b.man("\u05D0\u05D1\u05E8\u05D4\u05DD", "\u05DB\u05D4\u05DF");
    const int mother = b.woman("Sarah", "Levi");
    const int child = b.man("Isaac", "Cohen");
    b.marry(father, mother, {child});
    const FanLayout layout = layOutFan(b.db, child, 4, false);
    RecordingSurface surface;
    drawFan(b.db, b.params, layout, surface, ChartLook::Classic, ChartDetail::Full, {0, 0, layout.width, layout.height});
    EXPECT_NE(textOf(surface, "\u05D0\u05D1\u05E8\u05D4\u05DD \u05DB\u05D4\u05DF"), nullptr);
}

TEST(FanChart, GenerationsAndCircleComeFromTheOptions) {
    FamilyBuilder b;
    EXPECT_EQ(fanGenerations(b.params), kFanDefaultGenerations);
    EXPECT_FALSE(fanFullCircle(b.params));
    b.params[slot::kFanGenerations].set(7.0);
    b.params[slot::kFanFullCircle].set(1.0);
    EXPECT_EQ(fanGenerations(b.params), 7);
    EXPECT_TRUE(fanFullCircle(b.params));
    b.params[slot::kFanGenerations].set(9.0);
    EXPECT_EQ(fanGenerations(b.params), kFanDefaultGenerations);
}
