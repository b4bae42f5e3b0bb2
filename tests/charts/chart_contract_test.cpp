// Every chart through the one chart contract, in both looks, on the
// recording surface: its size, what a drawing of it holds, and which person
// a point falls on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ancestry_family.h"
#include "charts/chart/chart.h"
#include "charts/chart/person_look.h"
#include "support/printed_text.h"
#include "support/recording_surface.h"

using namespace gorvane;
using namespace gorvane::test;

namespace {

// Builds a request for one kind, subject and look, and passes it to makeChart with the builder's
// database and options. A null result means no chart was made.
std::unique_ptr<Chart> chartOf(const FamilyBuilder& b, ChartKind kind, int subject, ChartLook look,
                               RecordingSurface& surface) {
    ChartRequest request;
    request.kind = kind;
    request.subject = subject;
    request.look = look;
    return makeChart(b.db, b.params, request, surface);
}

// Where a text was drawn, its middle; the test then asks who is there.
std::pair<double, double> middleOfText(RecordingSurface& surface, const std::string& wanted) {
    // Takes the first drawn text that contains the wanted name, so a name looked for should not
    // occur inside an earlier text.
    for (const DrawOp& o : surface.texts()) {
        if (o.text.find(wanted) == std::string::npos) continue;
        // For a turned text the drawing point itself is used, with no width estimate.
        if (o.turned) return {o.x, o.y};
        // The width is estimated as font size / 12 per byte of text. "Carl" at size 12 is 4 wide,
        // so the point asked about is x + 2, y + 0.6.
        const double width = static_cast<double>(o.text.size()) * o.font.size / 12.0;
        return {o.x + width / 2, o.y + o.font.size / 20.0};
    }
    ADD_FAILURE() << "no text " << wanted;
    // After ADD_FAILURE the test carries on, and (-1, -1) gives the caller a point to ask about.
    return {-1, -1};
}

}  // namespace

// The one test body runs for every pair of kind and look; the instantiation below gives 4 kinds ×
// 2 looks = 8 runs.
class EveryChart : public ::testing::TestWithParam<std::tuple<ChartKind, ChartLook>> {};

TEST_P(EveryChart, DrawsItsPeopleAndFindsThemAgainByPoint) {
    const auto [kind, look] = GetParam();
    // Carl's ancestry for the ancestry charts, John's descendants for the others.
    Family3 family;
    // Giving John parents adds a generation above him, so Carl's ancestry reaches his grandfather
    // Walter.
    FamilyBuilder& b = family.b;
    const int grandfather = b.man("Walter", "Smith");
    const int grandmother = b.woman("Edith", "Jones");
    b.marry(grandfather, grandmother, {family.john});
    // Ancestry and fan charts go up from Carl; tree and compact charts go down from John.
    const bool ancestors = kind == ChartKind::Ancestry || kind == ChartKind::Fan;
    const int subject = ancestors ? family.carl : family.john;

    RecordingSurface surface;
    const std::unique_ptr<Chart> chart = chartOf(b, kind, subject, look, surface);
    ASSERT_NE(chart, nullptr);
    EXPECT_GT(chart->width(), 0);
    EXPECT_GT(chart->height(), 0);
    // Ops recorded while the chart was made are dropped, so the checks below see only what draw
    // records.
    surface.ops.clear();
    chart->draw(surface, chart->whole(), ChartDetail::Full);

    const std::vector<std::pair<std::string, int>> people =
        ancestors ? std::vector<std::pair<std::string, int>>{{"Carl", family.carl}, {"Mary", family.mary},
                                                             {"Walter", grandfather}}
                  : std::vector<std::pair<std::string, int>>{{"Ann", family.ann}, {"Mary", family.mary},
                                                             {"Carl", family.carl}};
    for (const auto& [name, id] : people) {
        const auto [x, y] = middleOfText(surface, name);
        // Each drawn name's estimated middle has to map back to that person's id, and a point off
        // the chart has to map to 0.
        EXPECT_EQ(chart->personAt(x, y), id) << name;
    }
    EXPECT_EQ(chart->personAt(-5, -5), 0);
    // Modern charts fill a shape for each person; classic ones draw no fills
    // but the fan's pieces.
    if (look == ChartLook::Modern && kind != ChartKind::Ancestry) {
        EXPECT_GE(surface.shapes().size(), 3u);
    }
    if (look == ChartLook::Classic && kind != ChartKind::Fan) {
        EXPECT_TRUE(surface.shapes().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(BothLooks, EveryChart,
                         ::testing::Combine(::testing::Values(ChartKind::Tree, ChartKind::Compact, ChartKind::Ancestry,
                                                              ChartKind::Fan),
                                            ::testing::Values(ChartLook::Classic, ChartLook::Modern)));

TEST(ChartContract, NoChartForSomeoneWhoIsNotThere) {
    Family3 family;
    RecordingSurface surface;
    // An id past the people (99) and id 0 both give no chart, for a descendant kind and an
    // ancestor kind alike.
    EXPECT_EQ(chartOf(family.b, ChartKind::Tree, 99, ChartLook::Modern, surface), nullptr);
    EXPECT_EQ(chartOf(family.b, ChartKind::Fan, 0, ChartLook::Modern, surface), nullptr);
}

TEST(ChartContract, KindsAreNamedAndTheirGenerationsBounded) {
    for (const ChartKind kind : {ChartKind::Tree, ChartKind::Compact, ChartKind::Ancestry, ChartKind::Fan}) {
        // Each kind's name has to parse back to the same kind, while an unknown name such as
        // "pedigree" parses to nothing.
        EXPECT_EQ(chartKindNamed(chartKindName(kind)), kind);
    }
    EXPECT_FALSE(chartKindNamed("pedigree"));
    // Each kind has an inclusive range of generations. The loop checks that both ends are allowed
    // and one step past either end is refused; ancestry allows 3 to 7 but not 2 or 8.
    const struct {
        ChartKind kind;
        int low, high;
    } bounds[] = {{ChartKind::Tree, 3, 20}, {ChartKind::Compact, 1, 20}, {ChartKind::Ancestry, 3, 7},
                  {ChartKind::Fan, 4, 8}};
    for (const auto& b : bounds) {
        EXPECT_FALSE(generationsAllowed(b.kind, b.low - 1));
        EXPECT_TRUE(generationsAllowed(b.kind, b.low));
        EXPECT_TRUE(generationsAllowed(b.kind, b.high));
        EXPECT_FALSE(generationsAllowed(b.kind, b.high + 1));
    }
}

TEST(ChartContract, TheLooksComeFromTheOptionsModernOnScreenClassicOnPaper) {
    Family3 family;
    Params& params = family.b.params;
    // With the options as the builder leaves them, the screen look is modern and the printed look
    // classic. Setting each slot to 1 swaps both.
    EXPECT_EQ(screenLook(params), ChartLook::Modern);
    EXPECT_EQ(printedLook(params), ChartLook::Classic);
    params[slot::kScreenLook].set(1.0);
    params[slot::kPrintedLook].set(1.0);
    EXPECT_EQ(screenLook(params), ChartLook::Classic);
    EXPECT_EQ(printedLook(params), ChartLook::Modern);
}

TEST(ModernTree, ChildrenHangFromTheLineBetweenBothParents) {
    Family3 family;
    RecordingSurface surface;
    const std::unique_ptr<Chart> chart = chartOf(family.b, ChartKind::Tree, family.john, ChartLook::Modern, surface);
    surface.ops.clear();
    chart->draw(surface, chart->whole(), ChartDetail::Full);
    // John's box and Mary's box, side by side; the line to the children
    // leaves from the marriage line between them, at the column border.
    // The first generation's boxes, left to right.
    std::vector<DrawOp> top;
    // The smallest y of any shape's first point is the top row of boxes, and shapes starting there
    // are the first generation.
    double topY = 1e9;
    for (const DrawOp& shape : surface.shapes()) topY = std::min(topY, shape.points[0].y);
    for (const DrawOp& shape : surface.shapes()) {
        if (shape.points[0].y == topY) top.push_back(shape);
    }
    ASSERT_EQ(top.size(), 2u);
    // Sorting by the first point's x puts John first and Mary second.
    std::sort(top.begin(), top.end(), [](const DrawOp& a, const DrawOp& b) { return a.points[0].x < b.points[0].x; });
    const DrawOp& john = top[0];
    const DrawOp& mary = top[1];
    // points[1] of John's box and points[0] of Mary's are taken as the facing edges, so the border
    // is the middle of the gap between them.
    const double border = (john.points[1].x + mary.points[0].x) / 2;
    // Halfway between John's first and third points in y, the middle of his box's height.
    const double marriageY = (john.points[0].y + john.points[2].y) / 2;
    bool marriage = false;
    bool drop = false;
    for (const DrawOp& line : surface.lines()) {
        if (std::abs(line.y - marriageY) < 1e-9 && std::abs(line.y2 - marriageY) < 1e-9) marriage = true;
        // A drop starts on the marriage line within half a unit of the border and runs downward.
        // The marriage line itself is any line lying level at that y.
        if (std::abs(line.x - border) < 0.5 && std::abs(line.y - marriageY) < 1e-9 && line.y2 > marriageY) drop = true;
    }
    EXPECT_TRUE(marriage);
    EXPECT_TRUE(drop);
    // The subject's box is gold, the others by sex.
    EXPECT_EQ(john.fill.red, modernBoxColours(family.b[family.john], true).fill.red);
    EXPECT_EQ(mary.fill.red, modernBoxColours(family.b[family.mary], false).fill.red);
    // Mary's full name follows the female sign U+2640.
    EXPECT_TRUE(hasText(surface, "\u2640 Mary Brown"));
}

TEST(ModernTree, ZoomedOutBoxesShowInitialsThenNothingButTheBoxes) {
    Family3 family;
    RecordingSurface surface;
    const std::unique_ptr<Chart> chart = chartOf(family.b, ChartKind::Tree, family.john, ChartLook::Modern, surface);
    surface.ops.clear();
    // At Initials detail, John's box shows the male sign U+2642 and "JS", with no forename.
    chart->draw(surface, chart->whole(), ChartDetail::Initials);
    EXPECT_TRUE(hasText(surface, "\u2642JS"));  // the mark and the initials
    EXPECT_FALSE(hasText(surface, "John"));
    surface.ops.clear();
    chart->draw(surface, chart->whole(), ChartDetail::Shapes);
    EXPECT_TRUE(surface.texts().empty());
    // At Shapes detail no text is drawn and five shapes remain, one for each of John, Mary, Ann,
    // Bob and Carl.
    EXPECT_EQ(surface.shapes().size(), 5u);
}

TEST(PersonLook, YearsAndInitials) {
    FamilyBuilder b;
    const int v = b.woman("Alexandrina Victoria", "Hanover");
    b[v].setBirthdate("24 MAY 1819");
    b[v].setDeathdate("22 JAN 1901");
    // The birth and death years are joined by the en dash U+2013. shortName cuts each forename to
    // its initial with a dot, and initialsOf takes the first letter of each forename and of the
    // surname.
    EXPECT_EQ(lifeYears(b[v]), "1819\u20131901");
    EXPECT_EQ(shortName(b[v]), "A. V. Hanover");
    EXPECT_EQ(initialsOf(b[v]), "AVH");
    // yearOf keeps the year of an approximate date and the part before the slash of a double-dated
    // year. It gives an empty string when there is no year.
    EXPECT_EQ(yearOf("ABT 850"), "850");
    EXPECT_EQ(yearOf("1 JAN 1900/01"), "1900");
    EXPECT_EQ(yearOf("unknown"), "");
}
