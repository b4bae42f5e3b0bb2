// The printed compact chart, asserted on the recording surface. With its
// metric, the default options (margins 0.5 inch left and right, none at top
// and bottom) and a 96-unit-wide page: usable width 84, indent step
// R = (84 - 40) / 12 = 3.667, entries at X(1) = 9, X(2) = 12.667, X(3) =
// 16.333; connectors 1.8 left of an entry; one line = 1 unit (10 points).
#include <gtest/gtest.h>

#include "charts/compact/compact_chart.h"
#include "charts/compact/compact_printout.h"
#include "family_builder.h"
#include "interfaces/palette.h"
#include "support/printed_text.h"
#include "support/recording_surface.h"
#include "support/scripted_prompter.h"

using namespace gorvane;
using namespace gorvane::test;

namespace {

// With kStep at 3.667, kLink2 below comes to 12.667 - 1.8 = 10.867.
constexpr double kStep = 44.0 / 12;
constexpr double kX1 = 9;
constexpr double kX2 = kX1 + kStep;
constexpr double kLink2 = kX2 - 1.8;  // the connector column of level 2

// Drives one printer run of the compact chart. The recording surface takes the printout, the
// prompter answers the title question, and the fields below keep what the run's hooks and memory
// report.
struct CompactPrint {
    RecordingSurface surface;
    ScriptedPrompter prompter;
    WalkState walk;
    bool waiting = true;  // the command waits until its run is over
    ChartMemory memory;  // what the latest run left to remember
    // cancelShown holds the last state the cancel-print hook set, and cancelShows counts how often
    // it was switched on.
    bool cancelShown = false;
    int cancelShows = 0;
    // When set, this is the line count of a chart already on screen, and the length question uses
    // it instead of a fresh count.
    std::optional<int> shownLines;
    // The run polls this token; one built from a predicate stops the printout once the predicate
    // returns true.
    CancelToken cancel;

    // The title answer is queued before the run. AnEmptyTitlePrintsNothing passes both an empty
    // string and an empty optional here.
    CompactOutcome print(FamilyBuilder& b, int subject, std::optional<std::string> title = std::string("Our Family")) {
        prompter.inputAnswers.push_back(title);
        waiting = true;
        // The run is built for the printer with empty hooks and then filled in. The finished hook
        // clears waiting, the surface and token are attached, and the shown line count is passed
        // on.
        CompactRun run{b.db, b.params, prompter, walk, ChartOutput::Printer, CompactHooks{}, nullptr, nullptr, std::string(), std::nullopt, {}};
        run.hooks.finished = [this] { waiting = false; };
        run.printer = &surface;
        run.cancel = &cancel;
        run.today = "15-Jun-24";
        run.shownLines = shownLines;
        run.hooks.showCancelPrint = [this](bool on) {
            cancelShown = on;
            cancelShows += on ? 1 : 0;
        };
        CompactOutcome outcome = runCompactChart(run, subject);
        // The run's memory is read only after runCompactChart has returned.
        memory = run.memory;
        return outcome;
    }

    DrawOp text(const std::string& wanted) const { return printedText(surface, wanted); }
    bool printed(const std::string& wanted) const { return hasText(surface, wanted); }
    // The line from (x1, y1) to (x2, y2); fails the test when there is none.
    DrawOp line(double x1, double y1, double x2, double y2) const {
        for (const DrawOp& o : surface.lines()) {
            if (near(o.x, x1) && near(o.y, y1) && near(o.x2, x2) && near(o.y2, y2)) return o;
        }
        ADD_FAILURE() << "no line (" << x1 << ", " << y1 << ") - (" << x2 << ", " << y2 << ")";
        return DrawOp{};
    }
    int count(DrawOpKind kind) const {
        int n = 0;
        for (const DrawOp& o : surface.ops) n += o.kind == kind ? 1 : 0;
        return n;
    }
    // True when a and b differ by less than 1e-6 either way.
    static bool near(double a, double b) { return a - b < 1e-6 && b - a < 1e-6; }
};

}  // namespace

TEST(CompactPrintout, TitleLegendEntriesAndClosingLines) {
    Family3 f;
    CompactPrint run;
    ASSERT_EQ(run.print(f.b, f.john).result, CompactResult::Printed);
    ASSERT_EQ(run.prompter.inputs.size(), 1u);
    EXPECT_EQ(run.prompter.inputs[0].prompt, "Enter title for tree");
    EXPECT_EQ(run.prompter.inputs[0].caption, "Tree Title");
    // The title box proposes a title from the subject's name, and the queued answer "Our Family"
    // replaces it.
    EXPECT_EQ(run.prompter.inputs[0].defaultText, "Descendants chart for John Smith");
    // The answered title names the printed document, and the last op ends that document.
    ASSERT_EQ(run.surface.ops.front().kind, DrawOpKind::BeginDocument);
    EXPECT_EQ(run.surface.ops.front().text, "Our Family");
    EXPECT_EQ(run.surface.ops.back().kind, DrawOpKind::EndDocument);

    struct Expect {
        const char* text;
        double x, y;
        double size;
        bool bold, italic;
    };
    // A later part of a line moves right 10/12 per character at size 10: "John " is 5 characters,
    // so "Smith " starts at 9 + 4.167. Entries are 1 apart, except 1.5 between siblings. The
    // closing lines follow Carl after 2, then 0.8 apart.
    for (const Expect& e : {
             Expect{"Our Family", 6, 1.8, 18, true, true},
             Expect{"Subject", kX1, 4.6, 10, false, true},
             Expect{"Children", kX2, 5.6, 10, false, true},
             Expect{"Grandchildren", kX2 + kStep, 6.6, 10, false, true},
             Expect{"Greatgrandchildren .....", kX2 + 2 * kStep, 7.6, 10, false, true},
             Expect{"John ", kX1, 9.6, 10, false, false},
             Expect{"Smith ", kX1 + 5.0 * 10 / 12, 9.6, 10, true, false},
             Expect{"m", kX1, 10.6, 10, false, false},
             Expect{"Mary ", kX1 + 2.0 * 10 / 12, 10.6, 10, false, false},
             Expect{"Brown ", kX1 + 7.0 * 10 / 12, 10.6, 10, false, false},  // a woman's surname is not bold
             Expect{"Ann ", kX2, 11.6, 10, false, false},                    // the father's surname is left out
             Expect{"Bob ", kX2, 13.1, 10, false, false},                    // half a line between siblings
             Expect{"Carl ", kX2, 14.6, 10, false, false},
             Expect{"Smithson ", kX2 + 5.0 * 10 / 12, 14.6, 10, true, false},
             Expect{"File family.ged updated 14-Jun-24", 6, 16.6, 8, false, false},
             Expect{"Printed on 15-Jun-24 using Gorvane v4.10", 6, 17.4, 8, false, false},
         }) {
        const DrawOp o = run.text(e.text);
        EXPECT_NEAR(o.x, e.x, 1e-9) << e.text;
        EXPECT_NEAR(o.y, e.y, 1e-9) << e.text;
        EXPECT_EQ(o.font.size, e.size) << e.text;
        EXPECT_EQ(o.font.bold, e.bold) << e.text;
        EXPECT_EQ(o.font.italic, e.italic) << e.text;
    }
    EXPECT_EQ(run.prompter.lastPrompt(), "Printing complete .... please select from the menu or toolbar");
    EXPECT_FALSE(run.waiting);
    EXPECT_EQ(run.memory.remembered, f.john);  // printed again by the toolbar's double click
    EXPECT_EQ(run.memory.screensubject, 0);
    // The cancel-print button was shown once for the run and was switched off by its end.
    EXPECT_EQ(run.cancelShows, 1);
    EXPECT_FALSE(run.cancelShown);
    EXPECT_EQ(run.prompter.busyDepth, 0);
}

TEST(CompactPrintout, ConnectorsJoinTheChildrenToTheirParentsLine) {
    Family3 f;
    CompactPrint run;
    run.print(f.b, f.john);
    run.line(kLink2, 5.6, kLink2, 6.1);       // legend: down...
    run.line(kLink2, 6.1, kX2 - 0.3, 6.1);    // ...and across to "Children"
    run.line(kX1 - 0.3, 10.1, kX1 - 1.8, 10.1);  // the subject's tick
    run.line(kLink2, 12.1, kLink2, 11.6);     // the first child's line up to the marriage line
    run.line(kX2 - 0.3, 12.1, kLink2, 12.1);  // Ann's tick
    run.line(kX2 - 0.3, 13.6, kLink2, 13.6);  // Bob's tick
    run.line(kLink2, 13.6, kLink2, 12.1);     // Bob back to Ann
    run.line(kLink2, 15.1, kLink2, 13.6);     // Carl back to Bob
    // 13 lines in all: down and across for each of the three legend levels, the subject's tick,
    // the first child's line up, a tick each for Ann, Bob and Carl, and two joins between
    // siblings.
    EXPECT_EQ(run.count(DrawOpKind::Line), 2 * 3 + 1 + 1 + 3 + 2);
    for (const DrawOp& o : run.surface.lines()) {
        EXPECT_EQ(o.colour, kBlack);  // option 21 is 0: all in black
        EXPECT_EQ(o.style, LineStyle::Solid);
    }
}

TEST(CompactPrintout, APageBreakInsideAFamilyContinuesItsConnector) {
    Family3 f;
    CompactPrint run;
    run.surface.height = 14;  // Bob's line (13.1 + 1) no longer fits
    ASSERT_EQ(run.print(f.b, f.john).result, CompactResult::Printed);
    EXPECT_EQ(run.text("Ann ").page, 1);
    const DrawOp bob = run.text("Bob ");
    EXPECT_EQ(bob.page, 2);
    EXPECT_NEAR(bob.x, kX2, 1e-9);
    // Bob moves to the top of page 2, at y 0, keeping his usual indent.
    EXPECT_NEAR(bob.y, 0, 1e-9);
    EXPECT_EQ(run.line(kLink2, 12.1, kLink2, 14).page, 1);   // down to the page bottom
    EXPECT_EQ(run.line(kLink2, 0.5, kLink2, 0.04).page, 2);  // and on from the next page's top
    EXPECT_EQ(run.text("Carl ").page, 2);
    // Exactly one new page is started for the whole run.
    EXPECT_EQ(run.count(DrawOpKind::NewPage), 1);
    EXPECT_FALSE(run.printed("File family.ged Page 1"));  // no bottom margin, no page footer
}

TEST(CompactPrintout, WithABottomMarginEveryPageBreakPrintsAFooter) {
    Family3 f;
    f.b.params.bottommargin = 0.5f;
    CompactPrint run;
    run.surface.height = 17;  // the same break, 3 units above the page bottom
    run.print(f.b, f.john);
    const DrawOp footer = run.text("File family.ged Page 1");
    EXPECT_EQ(footer.page, 1);
    // The footer goes on page 1 at y 14 in the closing lines' size 8, while Bob keeps the entry
    // size 10 on page 2.
    EXPECT_NEAR(footer.y, 14, 1e-9);
    EXPECT_EQ(footer.font.size, 8);
    EXPECT_EQ(run.text("Bob ").page, 2);
    EXPECT_EQ(run.text("Bob ").font.size, 10);
}

TEST(CompactPrintout, ClosingLinesThatWouldRunOffThePageGoOnTheNext) {
    Family3 f;
    CompactPrint run;
    run.surface.height = 17;  // Carl ends at 15.6: three closing lines do not fit
    run.print(f.b, f.john);
    // Carl still fits on page 1 at 15.6, but the last closing line would reach 17.4, past the page
    // height of 17, so it moves to page 2.
    EXPECT_EQ(run.text("Carl ").page, 1);
    EXPECT_EQ(run.text("Printed on 15-Jun-24 using Gorvane v4.10").page, 2);
}

TEST(CompactPrintout, SeveralMarriagesAreNumberedAndJoinedByADashDotLine) {
    FamilyBuilder b;
    const int adam = b.man("Adam", "Ash");
    const int bea = b.woman("Bea", "Birch");
    const int cal = b.man("Cal", "Ash");
    const int dot = b.woman("Dot", "Dale");
    const int f1 = b.marry(adam, bea, {cal});
    b.marry(adam, dot);
    // Only the first marriage has a date.
    b.db.family(f1).setMarriagedate("1 May 1900");
    CompactPrint run;
    run.print(b, adam);
    // Adam 9.6, m1 Bea 10.6, Cal 11.6, m2 Dot 12.6.
    EXPECT_NEAR(run.text("m1").y, 10.6, 1e-9);
    // The marriage date is drawn in italics, with a space on either side.
    const DrawOp date = run.text(" 1 May 1900 ");
    EXPECT_TRUE(date.font.italic);
    EXPECT_NEAR(run.text("m2").y, 12.6, 1e-9);
    EXPECT_FALSE(run.text(" ").font.italic);
    // The dash-dot line runs down the subject's column, from the y of Cal's line to that of m2.
    const DrawOp link = run.line(kX1, 11.6, kX1, 12.6);
    EXPECT_EQ(link.style, LineStyle::DashDot);
}

TEST(CompactPrintout, APartnerMarriedAgainShowsTheNextSpouseOnADottedBlueLine) {
    FamilyBuilder b;
    const int sam = b.man("Sam", "Stone");
    const int wyn = b.woman("Wyn", "West");
    const int kid = b.man("Kid", "Stone");
    const int otto = b.man("Otto", "Olm");
    b.marry(sam, wyn, {kid});
    // Wyn marries again, and her second husband is printed under Sam's family rather than as a
    // marriage of Sam's.
    const int later = b.marry(otto, wyn);
    b.db.family(later).setMarriagedate("1950");
    CompactPrint run;
    run.print(b, sam);
    // Sam 9.6, Wyn 10.6, Kid 11.6, then Otto 0.6 further right than Wyn.
    std::vector<DrawOp> ms;
    for (const DrawOp& o : run.surface.texts()) {
        if (o.text == "m") ms.push_back(o);
    }
    ASSERT_EQ(ms.size(), 2u);
    // The second "m", for Otto, is 0.6 right of the first, and a blue dotted line runs down at
    // that x from Kid's line to Otto's.
    EXPECT_NEAR(ms[1].x, kX1 + 0.6, 1e-9);
    EXPECT_NEAR(ms[1].y, 12.6, 1e-9);
    EXPECT_NEAR(run.text("Otto ").y, 12.6, 1e-9);
    // Otto's surname is bold, as John's and Carl's are, though he is only the partner of a
    // partner.
    EXPECT_TRUE(run.text("Olm ").font.bold);
    const DrawOp dotted = run.line(kX1 + 0.6, 11.6, kX1 + 0.6, 12.6);
    EXPECT_EQ(dotted.style, LineStyle::Dotted);
    EXPECT_EQ(dotted.colour, kBlue);
}

TEST(CompactPrintout, AFamilyReachedTwiceIsSeenAboveOnALineOfItsOwn) {
    FamilyBuilder b;
    const int sam = b.man("Sam", "Root");
    const int wyn = b.woman("Wyn", "West");
    const int abe = b.man("Abe", "Root");
    const int bel = b.woman("Bel", "Root");
    const int carl = b.man("Carl", "Root");
    const int dora = b.woman("Dora", "Why");
    const int kim = b.man("Kim", "Root");
    b.marry(sam, wyn, {abe, bel});
    // A partner of 0 makes one-parent families. Carl comes through Abe and Dora through Bel, and
    // both lead to the one family with Kim.
    b.marry(abe, 0, {carl});
    b.marry(0, bel, {dora});
    b.marry(carl, dora, {kim});
    CompactPrint run;
    run.print(b, sam);
    int kims = 0;
    for (const DrawOp& o : run.surface.texts()) kims += o.text == "Kim " ? 1 : 0;
    // Kim is printed only once; the second time the family is met, it is only referred to above.
    EXPECT_EQ(kims, 1);
    const DrawOp seen = run.text("(see above)");
    EXPECT_NEAR(seen.x, kX1 + 2 * kStep, 1e-9);  // at the level of Dora (3), who married Carl again
}

TEST(CompactPrintout, HighlightsHiddenBranchesIdsAndNotes) {
    Family3 f;
    f.b[f.john].tagflags = kTagHighlight;
    f.b[f.mary].tagflags = kTagHighlight;
    f.b[f.bob].tagflags = kTagHideDescendants;
    f.b[f.bob].treenote = "Emigrated to Canada in 1905 with his whole family";
    // Showing ids prints "[1] " for a person.
    f.b.params[slot::kShowIds].set(1);
    CompactPrint run;
    run.print(f.b, f.john);
    // Option 21 is 0: a highlighted descendant in black and underlined, a
    // highlighted partner in red and underlined.
    EXPECT_TRUE(run.text("John ").font.underline);
    EXPECT_EQ(run.text("John ").colour, kBlack);
    EXPECT_TRUE(run.text("Mary ").font.underline);
    EXPECT_EQ(run.text("Mary ").colour, kRed);
    EXPECT_FALSE(run.text("Ann ").font.underline);
    EXPECT_TRUE(run.printed("[1] "));
    // Bob's hidden descendants are marked with an italic " >".
    const DrawOp hidden = run.text(" >");
    EXPECT_TRUE(hidden.font.italic);
    const DrawOp note = run.text("Emigrated to Canada in 1905 with his who");
    // The note starts at Bob's indent.
    EXPECT_NEAR(note.x, kX2, 1e-9);

    f.b.params[slot::kPrintInColour].set(1);
    // Printing in colour with a highlight colour gives the highlighted descendant that colour and
    // drops the underline. The partner stays red.
    f.b.params[slot::kHighlightColour].set(kLightBlue);
    CompactPrint coloured;
    coloured.print(f.b, f.john);
    EXPECT_EQ(coloured.text("John ").colour, kLightBlue);
    EXPECT_FALSE(coloured.text("John ").font.underline);
    EXPECT_EQ(coloured.text("Mary ").colour, kRed);
}

// What one printed line reads: the texts at the y of the text `part`, in order.
std::string lineWith(const CompactPrint& run, const std::string& part) {
    const DrawOp anchor = run.text(part);
    std::string line;
    for (const DrawOp& o : run.surface.texts()) {
        // Texts are joined in the order they were drawn, with no sorting by x.
        if (o.page == anchor.page && CompactPrint::near(o.y, anchor.y)) line += o.text;
    }
    return line;
}

// A family note on a partner's line is followed by a space before the
// partner's dates, as the names before it are.
TEST(CompactPrintout, AFamilyNoteIsSpacedFromTheDatesAfterIt) {
    Family3 f;
    const int edith = f.b.woman("Edith", "Lane");
    const int f2 = f.b.marry(f.carl, edith);
    // The note on the family at John's spousefamilies[1] shows on Mary's line, and Carl's marriage
    // to Edith carries its own note. Notes are printed only with kShowNotes on.
    f.b.db.family(f.b[f.john].spousefamilies[1]).familynote = "Married by licence";
    f.b.db.family(f2).familynote = "Divorced 1935 (div)";
    f.b[f.mary].setBirthdate("c 1850");
    f.b[f.mary].setDeathdate("9 Dec 1921");
    f.b[edith].setBirthdate("28 Apr 1901");
    f.b[edith].setDeathdate("1983");
    f.b.params[slot::kShowNotes].set(1);
    CompactPrint run;
    run.print(f.b, f.john);
    // Each partner's line reads name, note, a space, and then the birth-death dates.
    EXPECT_NE(lineWith(run, "Mary ").find("Married by licence c 1850-9 Dec 1921"), std::string::npos)
        << lineWith(run, "Mary ");
    EXPECT_NE(lineWith(run, "Edith ").find("Divorced 1935 (div) 28 Apr 1901-1983"), std::string::npos)
        << lineWith(run, "Edith ");
}

TEST(CompactPrintout, TheLegendFollowsTheLevelLimit) {
    Family3 f;
    // With the generation limit at 3, the legend ends at Grandchildren.
    f.b.params[slot::kTreeGenerations].set(3);
    CompactPrint run;
    run.print(f.b, f.john);
    EXPECT_TRUE(run.printed("Grandchildren"));
    EXPECT_FALSE(run.printed("Greatgrandchildren ....."));
}

TEST(CompactPrintout, ForeignNamesInTheirOwnFontOrLeftOutWhenItIsMissing) {
    Family3 f;
    f.b[f.john].foreignname = "יוחנן";
    f.b.params[slot::kShowOtherName].set(1);
    f.b.params[slot::kOtherNameOption].set(2);
    // Other-name option 2, with the font named here, prints John's foreign name in that font.
    f.b.params[slot::kOtherNameFont].set("Alefbet");
    CompactPrint run;
    run.print(f.b, f.john);
    EXPECT_EQ(run.text(" יוחנן ").font.name, "Alefbet");
    EXPECT_NE(run.text("Mary ").font.name, "Alefbet");

    CompactPrint missing;
    missing.surface.missingFonts.insert("Alefbet");
    const CompactOutcome outcome = missing.print(f.b, f.john);
    // With the font missing on the surface, the foreign name is left out and the outcome names the
    // font.
    EXPECT_FALSE(missing.printed(" יוחנן "));
    EXPECT_EQ(outcome.missingFont, std::optional<std::string>("Alefbet"));
    // The printout reports the font and leaves the options as they were.
    EXPECT_EQ(f.b.params.num(slot::kShowOtherName), 1);
}

TEST(CompactPrintout, LengthQuestionAboveFiftyNames) {
    struct Case {
        int children;
        bool asked;
    };
    // The subject, three wives and the children: 50 or 51 names.
    for (const Case& c : {Case{46, false}, Case{47, true}}) {
        FamilyBuilder b;
        const int dad = b.man("Dad", "Many");
        int left = c.children;
        for (int w = 0; w < 3; ++w) {
            const int wife = b.woman("Wife" + std::to_string(w), "W");
            const int f = b.marry(dad, wife);
            // Up to 20 children go to each wife, so 46 is 20, 20 and 6.
            for (int k = 0; k < 20 && left > 0; ++k, --left) b.addChild(f, b.man("K", "Many"));
        }
        CompactPrint run;
        // No is queued in both cases, but the 46-child run never asks, so there it goes unused.
        run.prompter.messageAnswers.push_back(MessageAnswer::No);
        const CompactOutcome outcome = run.print(b, dad);
        // 46 children make 50 names and no question; 47 make 51, one past fifty, and bring the
        // question.
        if (!c.asked) {
            EXPECT_TRUE(run.prompter.messages.empty());
            EXPECT_EQ(outcome.result, CompactResult::Printed);
            continue;
        }
        ASSERT_EQ(run.prompter.messages.size(), 1u);
        EXPECT_EQ(run.prompter.messages[0].text, "Listing will include about 51 names.  OK to continue?");
        EXPECT_EQ(run.prompter.messages[0].caption, "List length warning!");
        EXPECT_EQ(run.prompter.messages[0].buttons, MessageButtons::YesNo);
        EXPECT_EQ(run.prompter.messages[0].icon, MessageIcon::Information);
        // No stops the run before the title is asked or anything is printed.
        EXPECT_EQ(outcome.result, CompactResult::Stopped);
        EXPECT_TRUE(run.surface.ops.empty());
        EXPECT_TRUE(run.prompter.inputs.empty());
        EXPECT_EQ(run.prompter.lastPrompt(), "Chart preparation cancelled ... please select from menu or toolbar");
        EXPECT_FALSE(run.waiting);
    }
}

TEST(CompactPrintout, WithTheChartOnScreenTheQuestionCountsItsLines) {
    Family3 f;
    CompactPrint run;
    // With a chart on screen, its 60 lines are quoted rather than Family3's 5 names, and the
    // question comes even though 5 is far below 51.
    run.shownLines = 60;
    run.prompter.messageAnswers.push_back(MessageAnswer::Yes);
    EXPECT_EQ(run.print(f.b, f.john).result, CompactResult::Printed);
    ASSERT_EQ(run.prompter.messages.size(), 1u);
    EXPECT_EQ(run.prompter.messages[0].text, "Listing will include about 60 names.  OK to continue?");
}

TEST(CompactPrintout, TheCountingPassIgnoresTagsAndCountsPartners) {
    Family3 f;
    f.b[f.john].tagflags = kTagHideDescendants;
    WalkState walk;
    // John's hide tag is ignored, so he, Mary, Ann, Bob and Carl make 5. A man with no family
    // counts only himself, with the same walk state reused.
    EXPECT_EQ(compactPrintCount(f.b.db, f.b.params, f.john, walk), 5);
    const int lone = f.b.man("Lone", "Wolf");
    EXPECT_EQ(compactPrintCount(f.b.db, f.b.params, lone, walk), 1);
}

TEST(CompactPrintout, AnEmptyTitlePrintsNothing) {
    Family3 f;
    // An empty title and no title both stop the run with nothing drawn.
    for (std::optional<std::string> title : {std::optional<std::string>(""), std::optional<std::string>()}) {
        CompactPrint run;
        EXPECT_EQ(run.print(f.b, f.john, title).result, CompactResult::Stopped);
        EXPECT_TRUE(run.surface.ops.empty());
        EXPECT_EQ(run.prompter.lastPrompt(), "Printing Cancelled  ... please select from the menu or toolbar");
        EXPECT_FALSE(run.waiting);
        EXPECT_FALSE(run.cancelShown);
    }
}

TEST(CompactPrintout, CancelPrintStopsAtTheNextDescendant) {
    Family3 f;
    CompactPrint run;
    int asked = 0;
    // The predicate counts polls, and the third poll returns true, stopping the run before Bob.
    run.cancel = CancelToken([&asked] { return ++asked >= 3; });  // after John and Ann
    EXPECT_EQ(run.print(f.b, f.john).result, CompactResult::Cancelled);
    EXPECT_TRUE(run.printed("Ann "));
    EXPECT_FALSE(run.printed("Bob "));
    // A cancelled printout is never ended with EndDocument.
    EXPECT_EQ(run.count(DrawOpKind::EndDocument), 0);
    EXPECT_FALSE(run.waiting);
    EXPECT_FALSE(run.cancelShown);
}
