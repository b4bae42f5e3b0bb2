// The ancestry chart on the chart picture, asserted on the recording
// surface. The chart is spread over 150 x 60 units from the top-left
// corner: columns c = (150 - 30) / 4 = 30 apart, and with the picture's
// 8.25-point font (line height 0.825) the rows are (60 - 0.4125) / 128
// apart. Without a layout of its own it keeps a margin inside the picture.
#include <gtest/gtest.h>

#include "ancestry_family.h"
#include "charts/ancestry/ancestry_screen.h"
#include "interfaces/palette.h"
#include "support/printed_text.h"
#include "support/recording_surface.h"
#include "support/scripted_prompter.h"

using namespace gorvane;
using namespace gorvane::test;

namespace {

// 60 units less half an 8.25-point line (0.4125), split into 128 rows: ≈ 0.4655 apart.
constexpr double kRow = (60 - 0.5 * 0.825) / 128;

// Gathers what one showAncestryChart call needs and records what its hooks report: labels, the
// order of the hook calls and any fit request.
struct ScreenRun {
    RecordingSurface picture;
    ScriptedPrompter prompter;
    AncestryTables tables;
    bool waiting = true;  // the command waits until its run is over
    ChartMemory memory;  // what the latest run left to remember
    std::vector<AncestryLabelPlace> labels;
    std::vector<std::string> hooks;
    // The chart is spread over the whole 150 × 60 picture, from its top-left corner.
    AncestryLayout layout{0, 0, 150, 60};
    // Sizes passed to the fit hook, recorded only when `fit` installs that hook.
    std::vector<std::pair<double, double>> fitted;
    bool fit = false;

    ScreenRun() {
        picture.width = 150;
        picture.height = 60;
        // The picture starts on the chart's own background, which the highlight colour depends on.
        picture.setBackColour(kAncestryPictureBackground);
    }

    void show(const FamilyBuilder& b, int subject) {
        // The run is local, so its memory is copied out after the chart is shown.
        AncestryScreenRun run{b.db, b.params, prompter, picture, tables, [this] { waiting = false; }, {}, layout, {}};
        run.hooks.hideOtherDisplays = [this] { hooks.push_back("hide others"); };
        run.hooks.showPicture = [this] { hooks.push_back("show picture"); };
        run.hooks.placeLabel = [this](const AncestryLabelPlace& place) { labels.push_back(place); };
        run.hooks.enableCloseDisplay = [this] { hooks.push_back("close display on"); };
        if (fit) run.hooks.fitPicture = [this](double w, double h) { fitted.emplace_back(w, h); };
        showAncestryChart(run, subject);
        memory = run.memory;
    }

    DrawOp text(const std::string& wanted) const { return printedText(picture, wanted); }
    bool printed(const std::string& wanted) const { return hasText(picture, wanted); }
    // The texts drawn on one row, joined.
    std::string rowText(double y) const {
        std::string out;
        for (const DrawOp& o : picture.texts()) {
            if (o.y > y - 1e-9 && o.y < y + 1e-9) out += o.text;
        }
        return out;
    }
};

// Endpoints must match in the order given. A stroke recorded backwards is not found.
bool hasLine(const RecordingSurface& s, double x1, double y1, double x2, double y2) {
    for (const DrawOp& o : s.lines()) {
        if (std::abs(o.x - x1) < 1e-9 && std::abs(o.y - y1) < 1e-9 && std::abs(o.x2 - x2) < 1e-9 &&
            std::abs(o.y2 - y2) < 1e-9)
            return true;
    }
    return false;
}

}  // namespace

TEST(AncestryScreen, EntriesSitInTheirColumnsOnTheirRows) {
    SmallAncestry f;
    ScreenRun run;
    run.show(f.b, f.kit);
    // On screen each name carries its ID and two spaces, followed by any dates.
    EXPECT_EQ(run.rowText(64 * kRow), "Kit Smith [6]  ");
    EXPECT_EQ(run.rowText(32 * kRow), "Bob Smith [4]  ");
    EXPECT_EQ(run.rowText(96 * kRow), "Eve Green [5]  ");
    EXPECT_EQ(run.rowText(16 * kRow), "John Smith [1]  3 Mar 1850-1920");
    EXPECT_EQ(run.rowText(48 * kRow), "Mary Brown [2]  1855-");
    EXPECT_EQ(run.rowText(80 * kRow), "Adam Green [3]  d 1901");
    EXPECT_EQ(run.rowText(112 * kRow), "");  // Eve's mother is missing
    struct Expect {
        const char* text;
        double x;
        double row;
    };
    // Columns 30 apart from 0: (150 − 30) / 4.
    for (const Expect& e : {Expect{"Kit Smith", 0, 64}, Expect{"Bob Smith", 30, 32}, Expect{"Eve Green", 30, 96},
                            Expect{"John Smith", 60, 16}, Expect{"Adam Green", 60, 80}}) {
        const DrawOp o = run.text(e.text);
        EXPECT_DOUBLE_EQ(o.x, e.x) << e.text;
        EXPECT_DOUBLE_EQ(o.y, e.row * kRow) << e.text;
        EXPECT_DOUBLE_EQ(o.font.size, 8.25) << e.text;
        EXPECT_EQ(o.colour, kBlack) << e.text;
    }
}

TEST(AncestryScreen, BracketsJoinFathersDownAndMothersUp) {
    SmallAncestry f;
    ScreenRun run;
    run.show(f.b, f.kit);
    // Generation 1 at x = 30: back to 30 - 120 / 6 = 10, then 4 down or up.
    const double bob = 32 * kRow + 0.5;
    const double eve = 96 * kRow + 0.5;
    EXPECT_TRUE(hasLine(run.picture, 29.5, bob, 10, bob));
    EXPECT_TRUE(hasLine(run.picture, 10, bob, 10, bob + 4));
    EXPECT_TRUE(hasLine(run.picture, 29.5, eve, 10, eve));
    EXPECT_TRUE(hasLine(run.picture, 10, eve, 10, eve - 4));
    // Generation 2 at x = 60: back to 40, strokes of 1.7.
    const double john = 16 * kRow + 0.5;
    EXPECT_TRUE(hasLine(run.picture, 59.5, john, 40, john));
    EXPECT_TRUE(hasLine(run.picture, 40, john, 40, john + 1.7));
    // No bracket for the subject: two per ancestor drawn.
    EXPECT_EQ(run.picture.lines().size(), 2u * 5u);
}

TEST(AncestryScreen, FiveGenerationsShownAndALabelForEveryName) {
    // Seven generations are in the family, but only five are drawn.
    FullAncestry family(6);
    ScreenRun run;
    run.show(family.b, family.subject);
    // One label per drawn name: 2^5 − 1 = 31.
    ASSERT_EQ(run.labels.size(), 31u);
    for (const AncestryLabelPlace& place : run.labels) {
        EXPECT_GE(place.position, 1);
        EXPECT_LE(place.position, 31);
        const int g = ancestryGeneration(place.position);
        // Labels share the drawn text's left edge and row: x = 30 × generation.
        EXPECT_DOUBLE_EQ(place.x, g * 30.0) << place.position;
        EXPECT_DOUBLE_EQ(place.y, ancestryRowOf(place.position) * kRow) << place.position;
        EXPECT_GT(place.width, 5.0) << place.position;
    }
    EXPECT_TRUE(run.printed("P31 Line"));
    EXPECT_FALSE(run.printed("P32 Line"));  // generations 5 and 6 are collected, not drawn
    EXPECT_FALSE(run.printed("P127 Line"));
    // The tables still hold generation 6, up to position 127.
    EXPECT_EQ(run.tables.at(127), family.ids.at(127));
}

TEST(AncestryScreen, PromptSubjectMemoriesAndHooks) {
    SmallAncestry f;
    ScreenRun run;
    run.show(f.b, f.kit);
    // The prompt names the subject. Both the screen subject and the general memory are set to the
    // subject.
    EXPECT_EQ(run.prompter.lastPrompt(), "Ancestry chart for ... Kit Smith.  Click on a name, or select from menu/toolbar");
    EXPECT_EQ(run.memory.screensubject, f.kit);
    EXPECT_EQ(run.memory.remembered, f.kit);
    EXPECT_FALSE(run.waiting);
    // Other displays are hidden before the picture is shown. The close command is enabled last.
    EXPECT_EQ(run.hooks, (std::vector<std::string>{"hide others", "show picture", "close display on"}));
    ASSERT_FALSE(run.picture.ops.empty());
    // The picture is cleared before anything is drawn.
    EXPECT_EQ(run.picture.ops.front().kind, DrawOpKind::Clear);
    EXPECT_EQ(run.prompter.busyDepth, 0);
}

TEST(AncestryScreen, HighlightShowsInLightBlueOnlyOnTheGreenBackground) {
    SmallAncestry f;
    f.b[f.bob].tagflags = kTagHighlight;
    ScreenRun green;
    green.show(f.b, f.kit);
    // On the chart's background a highlight is light blue and bold. On white it is plain black.
    EXPECT_EQ(green.text("Bob Smith").colour, kLightBlue);
    EXPECT_TRUE(green.text("Bob Smith").font.bold);
    EXPECT_EQ(green.text("Eve Green").colour, kBlack);
    EXPECT_FALSE(green.text("Eve Green").font.bold);

    ScreenRun white;
    white.picture.setBackColour(kWhite);
    white.show(f.b, f.kit);
    EXPECT_EQ(white.text("Bob Smith").colour, kBlack);
    EXPECT_FALSE(white.text("Bob Smith").font.bold);
}

TEST(AncestryScreen, ForeignNameAndAliasFollowTheOptions) {
    SmallAncestry f;
    f.b[f.bob].foreignname = "Βασίλειος";
    f.b[f.bob].alias = "Bobby  ";
    ScreenRun plain;
    plain.show(f.b, f.kit);
    // With the options off, neither the foreign name nor the alias appears.
    EXPECT_EQ(plain.rowText(32 * kRow), "Bob Smith [4]  ");

    f.b.params[slot::kAncestryShowOtherName].set(1);
    f.b.params[slot::kAncestryShowAlias].set(1);
    // Option 1 draws the foreign name in the chart font, straight after the name.
    f.b.params[slot::kOtherNameOption].set(1);
    ScreenRun sameFont;
    sameFont.show(f.b, f.kit);
    EXPECT_EQ(sameFont.rowText(32 * kRow), "Bob Smith [4]  Βασίλειος Bobby ");

    // Option 2 draws the foreign name in its own font at 12 points. The alias keeps the chart font
    // and size.
    f.b.params[slot::kOtherNameOption].set(2);
    f.b.params[slot::kOtherNameFont].set("Greek Font");
    ScreenRun ownFont;
    ownFont.show(f.b, f.kit);
    const DrawOp greek = ownFont.text(" Βασίλειος");
    EXPECT_EQ(greek.font.name, "Greek Font");
    EXPECT_DOUBLE_EQ(greek.font.size, 12);
    EXPECT_DOUBLE_EQ(ownFont.text(" Bobby").font.size, 8.25);
    EXPECT_EQ(ownFont.text(" Bobby").font.name, "Arial");

    ScreenRun missing;
    // With its font missing, the foreign name is left out and the alias remains.
    missing.picture.missingFonts.insert("Greek Font");
    missing.show(f.b, f.kit);
    EXPECT_EQ(missing.rowText(32 * kRow), "Bob Smith [4]  Bobby ");
}

TEST(AncestryScreen, ChartFontOptionSetsThePictureFont) {
    SmallAncestry f;
    // The chart font option changes the font's name only; the size stays 8.25.
    f.b.params[slot::kChartFont].set("Courier New");
    ScreenRun run;
    run.show(f.b, f.kit);
    EXPECT_EQ(run.text("Kit Smith").font.name, "Courier New");
    EXPECT_DOUBLE_EQ(run.text("Kit Smith").font.size, 8.25);
}

TEST(AncestryScreen, ASubjectWithoutParentsIsDrawnAlone) {
    SmallAncestry f;
    ScreenRun run;
    run.show(f.b, f.john);
    // John's whole line is three texts: no strokes and a single label, for position 1.
    ASSERT_EQ(run.picture.texts().size(), 3u);
    EXPECT_EQ(run.rowText(64 * kRow), "John Smith [1]  3 Mar 1850-1920");
    EXPECT_TRUE(run.picture.lines().empty());
    ASSERT_EQ(run.labels.size(), 1u);
    EXPECT_EQ(run.labels[0].position, 1);
}

TEST(AncestryScreen, WithoutALayoutTheChartKeepsAMarginInsideThePicture) {
    SmallAncestry f;
    ScreenRun run;
    // An empty layout makes the chart keep the margins inside the picture.
    run.layout = AncestryLayout{};
    run.show(f.b, f.kit);
    // Spread over 146 x 58 units from (2, 1): columns 29 apart.
    const double row = (58 - 0.5 * 0.825) / 128;
    EXPECT_DOUBLE_EQ(run.text("Kit Smith").x, kAncestryMarginX);
    EXPECT_DOUBLE_EQ(run.text("Kit Smith").y, kAncestryMarginY + 64 * row);
    EXPECT_DOUBLE_EQ(run.text("Bob Smith").x, kAncestryMarginX + 29);
    EXPECT_DOUBLE_EQ(run.text("John Smith").y, kAncestryMarginY + 16 * row);
}

TEST(AncestryScreen, ThePictureIsAskedToHoldTheWholeChartWithItsMargins) {
    FullAncestry family(5);
    // The longest name is put in generation 4, the last column drawn.
    family.b[family.ids.at(16)].forenames = "Bartholomew Maximus";
    family.b[family.ids.at(16)].surname = "Fitzwilliam-Montgomerie";
    ScreenRun run;
    run.fit = true;
    // The layout for a 150 × 60 picture, which leaves its margins.
    run.layout = ancestryLayoutWithin(150, 60);
    run.show(family.b, family.subject);
    ASSERT_EQ(run.fitted.size(), 1u);
    double right = 0;
    double bottom = 0;
    // The chart's extent is the furthest right and lowest corner over all labels.
    for (const AncestryLabelPlace& place : run.labels) {
        right = std::max(right, place.x + place.width);
        bottom = std::max(bottom, place.y + place.height);
    }
    // The long name in the last column reaches past the area the chart is spread over.
    EXPECT_GT(right, 150 - kAncestryMarginX);
    // The picture is asked for the extent plus one margin on the right and one below.
    EXPECT_DOUBLE_EQ(run.fitted[0].first, right + kAncestryMarginX);
    EXPECT_DOUBLE_EQ(run.fitted[0].second, bottom + kAncestryMarginY);
    // The picture is asked before anything is drawn on it.
    EXPECT_EQ(run.picture.ops.front().kind, DrawOpKind::Clear);
}
