// The printed ancestry chart, asserted on the recording surface. With the
// default options (six generations, names 10 points, titles 18) and the
// 96 x 66 page: usable width Wp = 84, entry width B = 46 characters of 10
// points = 38.33, so the columns are x(g) = 6 + g (84 - B) / 5; the title
// sits at y 1.8, the headings at 4.88 (one shifted to 5.68), the first
// row's base Y0 = 5.88 and the rows 0.95 (66 - Y0) / 128 apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "ancestry_family.h"
#include "charts/ancestry/ancestry_printout.h"
#include "database/text.h"
#include "interfaces/palette.h"
#include "support/printed_text.h"
#include "support/recording_surface.h"
#include "support/scripted_prompter.h"

using namespace gorvane;
using namespace gorvane::test;

namespace {

// Entry width B in page units: 46 characters at 10 points, each character measured as size / 12
// wide, so 46 × 10 / 12 ≈ 38.33.
constexpr double kEntry = 46 * 10.0 / 12;
constexpr double kY0 = 5.88;
// Row spacing: 0.95 × (66 − 5.88) / 128 ≈ 0.4462. The subject sits on row 64, parents on 32 and
// 96, grandparents on 16, 48, 80 and 112. So position n in generation g lands on row (2(n − 2^g) +
// 1) × 128 / 2^(g+1).
constexpr double kRow = 0.95 * (66 - kY0) / 128;

// Left edge of generation g's column. For example, column(1) = 6 + (84 − 38.33) / 5 ≈ 15.13. The
// last column, column(5) ≈ 51.67, plus B reaches 90, the right margin.
double column(int g, int generations = 6, double entry = kEntry) { return 6 + g * (84 - entry) / (generations - 1); }

// Gathers everything one printAncestryChart call needs and keeps what its callbacks report, so
// each test can inspect the recorded page, the prompts and the end state after the call.
struct AncestryPrint {
    RecordingSurface printer;
    ScriptedPrompter prompter;
    AncestryTables tables;
    bool waiting = true;  // the command waits until its run is over
    ChartMemory memory;  // what the latest run left to remember
    // How many times the printout switched the cancel control on; a finished run expects exactly
    // one.
    int cancelShows = 0;
    // Last state the printout gave the cancel control; it must end false whether the run finishes
    // or not.
    bool cancelShown = false;
    int cancelAtRow = 0;  // the token answers "cancelled" before this row
    // Copied from the run after printing: the font the printout found missing, if any.
    std::optional<std::string> missingFont;

    // The title is queued as the prompter's answer to the single input prompt. An empty string and
    // an absent answer both stop the print before anything is drawn.
    PrintOutcome print(FamilyBuilder& b, int subject, std::optional<std::string> title = std::string("Our Roots")) {
        prompter.inputAnswers.push_back(title);
        int rows = 0;
        // Each query of the token counts one row, and the token turns true on the cancelAtRow-th
        // query. With the default 0 it never cancels. `rows` is local but outlives the token,
        // because the whole print finishes inside this call.
        CancelToken token([this, &rows] { return cancelAtRow > 0 && ++rows >= cancelAtRow; });
        // The print date given here is the one that appears in the "Printed on" footer. The
        // callback after it tracks the cancel control's visibility.
        AncestryPrintRun run{b.db, b.params, prompter, printer, token, tables, [this] { waiting = false; }, "15-Jun-24",
                             [this](bool on) {
                                 cancelShown = on;
                                 cancelShows += on ? 1 : 0;
                             }, {}, {}};
        // The run is local, so its memory and missing-font report are copied out before it goes
        // away.
        const PrintOutcome outcome = printAncestryChart(run, subject);
        memory = run.memory;
        missingFont = run.missingFont;
        return outcome;
    }

    DrawOp text(const std::string& wanted) const { return printedText(printer, wanted); }
    bool printed(const std::string& wanted) const { return hasText(printer, wanted); }
    // Endpoints must match in the order given, within 1e-9. A line recorded in the other direction
    // does not count.
    bool hasLine(double x1, double y1, double x2, double y2) const {
        for (const DrawOp& o : printer.lines()) {
            if (std::abs(o.x - x1) < 1e-9 && std::abs(o.y - y1) < 1e-9 && std::abs(o.x2 - x2) < 1e-9 &&
                std::abs(o.y2 - y2) < 1e-9)
                return true;
        }
        return false;
    }
    // Counts recorded operations of one kind across the whole page, for example whether
    // EndDocument was reached.
    int count(DrawOpKind kind) const {
        int n = 0;
        for (const DrawOp& o : printer.ops) n += o.kind == kind ? 1 : 0;
        return n;
    }
};

}  // namespace

TEST(AncestryPrintout, TitleHeadingsAndFooter) {
    SmallAncestry f;
    AncestryPrint run;
    ASSERT_EQ(run.print(f.b, f.kit), PrintOutcome::Printed);
    // Exactly one input prompt: the title. Its default text is built from the subject's forenames
    // and surname.
    ASSERT_EQ(run.prompter.inputs.size(), 1u);
    EXPECT_EQ(run.prompter.inputs[0].prompt, "Enter title for tree");
    EXPECT_EQ(run.prompter.inputs[0].caption, "Tree Title");
    EXPECT_EQ(run.prompter.inputs[0].defaultText, "Ancestry chart for Kit Smith");
    // The document is opened under the chosen title before anything else is recorded, and it is
    // closed as the last operation.
    ASSERT_EQ(run.printer.ops.front().kind, DrawOpKind::BeginDocument);
    EXPECT_EQ(run.printer.ops.front().text, "Our Roots");
    EXPECT_EQ(run.printer.ops.back().kind, DrawOpKind::EndDocument);

    const DrawOp title = run.text("Our Roots");
    // The title sits at the left margin, at 18 points, bold and italic.
    EXPECT_DOUBLE_EQ(title.x, 6);
    EXPECT_DOUBLE_EQ(title.y, 1.8);
    EXPECT_DOUBLE_EQ(title.font.size, 18);
    EXPECT_TRUE(title.font.bold);
    EXPECT_TRUE(title.font.italic);

    struct Heading {
        const char* text;
        int g;
        double y;
    };
    // "Gt-grandparents" ends beyond x(4), so the next heading drops 0.8;
    // "Gt-gt-grandparents" ends beyond x(5), so the last climbs back.
    for (const Heading& h : {Heading{"Subject", 0, 4.88}, Heading{"Parents", 1, 4.88},
                             Heading{"Grandparents", 2, 4.88}, Heading{"Gt-grandparents", 3, 4.88},
                             Heading{"Gt-gt-grandparents", 4, 5.68}, Heading{"3Gt-grandparents", 5, 4.88}}) {
        // Worked numbers: x(3) ≈ 33.4, and "Gt-grandparents" is 15 × 8 / 12 = 10 wide, so it ends
        // at 43.4, past x(4) ≈ 42.53. Next, "Gt-gt-grandparents" is 18 × 8 / 12 = 12 wide from
        // 42.53, so it ends at 54.53, past x(5) ≈ 51.67.
        const DrawOp o = run.text(h.text);
        EXPECT_NEAR(o.x, column(h.g), 1e-9) << h.text;
        EXPECT_NEAR(o.y, h.y, 1e-9) << h.text;
        EXPECT_DOUBLE_EQ(o.font.size, 8) << h.text;
        EXPECT_TRUE(o.font.italic) << h.text;
    }
    // Six generations give six headings, so the seventh heading is absent.
    EXPECT_FALSE(run.printed("4Gt-grandparents"));

    // The two footer lines sit 0.8 apart, one 8-point line height, with the lower one 1.2 above
    // the 66-unit page bottom.
    const DrawOp file = run.text("File family.ged updated 14-Jun-24");
    EXPECT_DOUBLE_EQ(file.x, 6);
    EXPECT_DOUBLE_EQ(file.y, 64);
    EXPECT_DOUBLE_EQ(file.font.size, 8);
    const DrawOp printed = run.text("Printed on 15-Jun-24 using Gorvane v4.10");
    EXPECT_DOUBLE_EQ(printed.x, 6);
    EXPECT_DOUBLE_EQ(printed.y, 64.8);

    EXPECT_EQ(run.prompter.lastPrompt(),
              "Print processing complete .... please click on a name or choose from the menu or toolbar");
    // The done callback cleared `waiting`, and the subject was remembered for the next command.
    EXPECT_FALSE(run.waiting);
    EXPECT_EQ(run.memory.remembered, f.kit);
    EXPECT_EQ(run.cancelShows, 1);
    EXPECT_FALSE(run.cancelShown);
    // Every busy state the printout entered was left again.
    EXPECT_EQ(run.prompter.busyDepth, 0);
}

TEST(AncestryPrintout, EntriesOnTheirRowsWithSurnamesBoldAndDatesItalic) {
    SmallAncestry f;
    AncestryPrint run;
    run.print(f.b, f.kit);
    struct Expect {
        const char* text;
        int g;
        int row;
        bool bold;
        bool italic;
    };
    // Forenames are drawn with a trailing space as their own text, and the bold surname follows as
    // a separate text.
    for (const Expect& e : {Expect{"Kit ", 0, 64, false, false}, Expect{"Bob ", 1, 32, false, false},
                            Expect{"Eve ", 1, 96, false, false}, Expect{"John ", 2, 16, false, false},
                            Expect{"Mary ", 2, 48, false, false}, Expect{"Adam ", 2, 80, false, false}}) {
        const DrawOp o = run.text(e.text);
        EXPECT_NEAR(o.x, column(e.g), 1e-9) << e.text;
        // For example, Bob on row 32: 5.88 + 32 × 0.4462 ≈ 20.16.
        EXPECT_NEAR(o.y, kY0 + e.row * kRow, 1e-9) << e.text;
        EXPECT_DOUBLE_EQ(o.font.size, 10) << e.text;
        EXPECT_FALSE(o.font.bold) << e.text;
    }
    const DrawOp smith = run.text("Smith");  // John's, on the first row drawn
    EXPECT_TRUE(smith.font.bold);
    // The surname starts after "John ", five characters at 10 / 12 each: 24.27 + 4.17 ≈ 28.43.
    EXPECT_NEAR(smith.x, column(2) + 5 * 10.0 / 12, 1e-9);
    // Both dates are present, so they are joined by a hyphen after a leading space. Birth only
    // leaves a trailing hyphen, and death only is shown with a "d" prefix.
    const DrawOp dates = run.text(" 3 Mar 1850-1920");
    EXPECT_TRUE(dates.font.italic);
    EXPECT_FALSE(dates.font.bold);
    EXPECT_TRUE(run.printed(" 1855-"));
    EXPECT_TRUE(run.printed(" d 1901"));
    EXPECT_FALSE(run.printed(" [1]"));  // option 33 off: no ID numbers on paper
}

TEST(AncestryPrintout, BracketsInTheTitleColourJoinEveryAncestor) {
    SmallAncestry f;
    AncestryPrint run;
    run.print(f.b, f.kit);
    const double back = (84 - kEntry) / 8;  // (Wp - B) / (G + 2)
    // Brackets meet an entry 0.5 below its base y. Bob's is at about 20.66.
    const double bob = kY0 + 32 * kRow + 0.5;
    const double eve = kY0 + 96 * kRow + 0.5;
    const double john = kY0 + 16 * kRow + 0.5;
    // From 0.5 left of Bob's column, back by (84 − 38.33) / 8 ≈ 5.71.
    EXPECT_TRUE(run.hasLine(column(1) - 0.5, bob, column(1) - back, bob));
    // A father's vertical stroke runs down and a mother's runs up, 66 / 6 = 11 long in generation
    // 1 and 66 / 15 = 4.4 in generation 2.
    EXPECT_TRUE(run.hasLine(column(1) - back, bob, column(1) - back, bob + 66.0 / 6));
    EXPECT_TRUE(run.hasLine(column(1) - back, eve, column(1) - back, eve - 66.0 / 6));
    EXPECT_TRUE(run.hasLine(column(2) - back, john, column(2) - back, john + 66.0 / 15));
    // Five ancestors drawn, each with one horizontal and one vertical stroke. The subject gets
    // none.
    EXPECT_EQ(run.printer.lines().size(), 10u);
}

TEST(AncestryPrintout, GenerationsFromOption31) {
    struct Case {
        const char* option;
        int generations;
    };
    // Values 3, 5 and 7 are taken as given. Here 2, 8, 0 and a non-number all fall back to six
    // generations.
    for (const Case& c : {Case{"3", 3}, Case{"7", 7}, Case{"5", 5}, Case{"2", 6}, Case{"8", 6}, Case{"0", 6},
                          Case{"many", 6}}) {
        // FullAncestry(6) holds seven generations (positions 1–127), so the generation after the
        // last printed one always exists unless seven are printed.
        FullAncestry family(6);
        family.b.params[slot::kAncestryGenerations].set(c.option);
        EXPECT_EQ(printedAncestryGenerations(family.b.params), c.generations) << c.option;
        AncestryPrint run;
        run.print(family.b, family.subject);
        // The last generation printed is there, the next one is not.
        const int last = c.generations - 1;
        // The first position of generation `last` is 2^last. With six generations P32 is printed
        // and P64 is not.
        EXPECT_TRUE(run.printed("P" + std::to_string(1 << last) + " ")) << c.option;
        EXPECT_FALSE(run.printed("P" + std::to_string(1 << (last + 1)) + " ")) << c.option;
        // The last column ends at the right margin, one entry width B of the names' size in.
        const DrawOp lastEntry = run.text("P" + std::to_string(1 << last) + " ");
        // The entry's own font size is used, because the names may have been shrunk. At 10 points
        // this gives 90 − 38.33 ≈ 51.67, the same as column(5).
        EXPECT_NEAR(lastEntry.x, 90 - 46 * lastEntry.font.size / 12, 1e-9) << c.option;
    }
}

// The box a recorded text takes, measured as the recording surface measures.
struct TextBox {
    double left, top, right, bottom;
    std::string text;
};

// Width is characters × size / 12 and height is size / 10. For example, "Kit " at 10 points is a
// 3.33 × 1 box.
std::vector<TextBox> textBoxes(const RecordingSurface& printer) {
    std::vector<TextBox> boxes;
    for (const DrawOp& o : printer.texts()) {
        boxes.push_back({o.x, o.y, o.x + static_cast<double>(charCount(o.text)) * o.font.size / 12,
                         o.y + o.font.size / 10, o.text});
    }
    return boxes;
}

// Two boxes are apart when one lies wholly left, right, above or below the other. Edges that touch
// within 1e-9 still count as apart.
bool apart(const TextBox& a, const TextBox& b) {
    constexpr double kTouching = 1e-9;
    return a.right <= b.left + kTouching || b.right <= a.left + kTouching || a.bottom <= b.top + kTouching ||
           b.bottom <= a.top + kTouching;
}

// Seven full generations of long names with both dates on an A4 page: the
// names get smaller until no heading, entry, title or footer overlaps
// another, and no bracket runs through a name.
TEST(AncestryPrintout, SevenGenerationsKeepEveryHeadingAndRowClearOfTheOthers) {
    // Both the default size and a larger one must be shrunk to fit.
    for (const double namesSize : {10.0, 14.0}) {
        FullAncestry family(6);
        // Every person gets the same long names and full dates, so every entry is as wide as the
        // widest.
        for (const auto& [position, id] : family.ids) {
            family.b[id].setForenames("Maximilian Augustus");
            family.b[id].setSurname("Hohenzollern-Sigmaringen");
            family.b[id].setBirthdate("12 Sep 1801");
            family.b[id].setDeathdate("30 Dec 1899");
        }
        // Seven generations: 2^7 − 1 = 127 entries, from the subject to P127.
        family.b.params[slot::kAncestryGenerations].set(7);
        family.b.params.namefontsize = namesSize;
        AncestryPrint run;
        run.printer.width = 93;   // A4 less a quarter inch at each edge
        run.printer.height = 67;
        ASSERT_EQ(run.print(family.b, family.subject), PrintOutcome::Printed);

        const std::vector<TextBox> boxes = textBoxes(run.printer);
        int entries = 0;
        // Entries are counted by their forename text, which every person shares.
        for (const TextBox& box : boxes) entries += box.text == "Maximilian Augustus " ? 1 : 0;
        EXPECT_EQ(entries, 127);
        for (const char* heading : {"Subject", "Parents", "Grandparents", "Gt-grandparents", "Gt-gt-grandparents",
                                    "3Gt-grandparents", "4Gt-grandparents"}) {
            EXPECT_TRUE(run.printed(heading)) << heading;
        }
        // Every pair of recorded texts is compared, headings, title and footers included.
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                ASSERT_TRUE(apart(boxes[i], boxes[j]))
                    << "\"" << boxes[i].text << "\" at " << boxes[i].left << "," << boxes[i].top << " overlaps \""
                    << boxes[j].text << "\" at " << boxes[j].left << "," << boxes[j].top;
            }
        }
        // Each line becomes a zero-width or zero-height box. The strict comparisons let a stroke
        // end exactly on a text edge without counting as a crossing.
        for (const DrawOp& line : run.printer.lines()) {
            const TextBox stroke{std::min(line.x, line.x2), std::min(line.y, line.y2), std::max(line.x, line.x2),
                                 std::max(line.y, line.y2), "line"};
            for (const TextBox& box : boxes) {
                const bool crosses = stroke.left < box.right && box.left < stroke.right && stroke.top < box.bottom &&
                                     box.top < stroke.bottom;
                ASSERT_FALSE(crosses) << "a bracket at " << line.x << "," << line.y << " runs through \"" << box.text
                                      << "\" at " << box.left << "," << box.top;
            }
        }
        // Smaller names, still one size for all of them.
        const DrawOp subject = run.text("Maximilian Augustus ");
        // The names are drawn smaller than the page setup asked, but never below 3 points.
        EXPECT_LT(subject.font.size, namesSize);
        EXPECT_GE(subject.font.size, 3);
    }
}

// Where nothing would overlap, the page setup's sizes stand.
TEST(AncestryPrintout, AChartThatFitsKeepsThePageSetupSizes) {
    // Three generations, seven people, with the default page.
    FullAncestry family(2);
    family.b.params[slot::kAncestryGenerations].set(3);
    AncestryPrint run;
    ASSERT_EQ(run.print(family.b, family.subject), PrintOutcome::Printed);
    EXPECT_DOUBLE_EQ(run.text("P1 ").font.size, 10);
    EXPECT_DOUBLE_EQ(run.text("Subject").font.size, 8);
}

TEST(AncestryPrintout, OptionsWidenTheEntryAndShowIdsAndAliases) {
    SmallAncestry f;
    f.b.params[slot::kAncestryShowIds].set(1);
    f.b.params[slot::kAncestryShowAlias].set(1);
    f.b[f.bob].alias = "Bobby";
    AncestryPrint run;
    run.print(f.b, f.kit);
    // The ID adds 5 characters and the alias 10, each at 10 / 12 wide: B ≈ 38.33 + 4.17 + 8.33 =
    // 50.83.
    const double entry = kEntry + 5 * 10.0 / 12 + 10 * 10.0 / 12;
    EXPECT_NEAR(run.text("Bob ").x, column(1, 6, entry), 1e-9);
    // Bob's ID is 4 because the builder numbers people in creation order: John, Mary, Adam, then
    // Bob.
    EXPECT_TRUE(run.printed(" [4]"));
    EXPECT_TRUE(run.text(" Bobby").font.italic);
}

TEST(AncestryPrintout, LargeNamesMakeSmallerHeadings) {
    SmallAncestry f;
    f.b.params.namefontsize = 12;
    AncestryPrint run;
    run.print(f.b, f.kit);
    // Headings take the whole part of 0.8 × the names' size: 12 × 0.8 = 9.6, so 9.
    EXPECT_DOUBLE_EQ(run.text("Subject").font.size, 9);  // Int(9.6)
    EXPECT_DOUBLE_EQ(run.text("Kit ").font.size, 12);
    f.b.params.namefontsize = 7;  // below 8: 10
    AncestryPrint small;
    small.print(f.b, f.kit);
    EXPECT_DOUBLE_EQ(small.text("Kit ").font.size, 10);
    EXPECT_DOUBLE_EQ(small.text("Subject").font.size, 8);
}

// In black and white the highlight is an underline. In colour it is the highlight colour alone,
// with no underline.
TEST(AncestryPrintout, HighlightUnderlinedInBlackOrColouredInColour) {
    SmallAncestry f;
    f.b[f.bob].tagflags = kTagHighlight;
    AncestryPrint black;
    black.print(f.b, f.kit);
    EXPECT_TRUE(black.text("Bob ").font.underline);
    EXPECT_EQ(black.text("Bob ").colour, kBlack);
    EXPECT_FALSE(black.text("Eve ").font.underline);

    // Title colour 4 also goes to the title, the brackets and the "Printed on" footer. Text colour
    // 1 goes to plain entries.
    f.b.params[slot::kPrintInColour].set(1);
    f.b.params[slot::kHighlightColour].set(12);
    f.b.params[slot::kTextColour].set(1);
    f.b.params[slot::kTitleColour].set(4);
    AncestryPrint colour;
    colour.print(f.b, f.kit);
    EXPECT_FALSE(colour.text("Bob ").font.underline);
    EXPECT_EQ(colour.text("Bob ").colour, 12);
    EXPECT_EQ(colour.text("Eve ").colour, 1);
    EXPECT_EQ(colour.text("Our Roots").colour, 4);
    EXPECT_EQ(colour.printer.lines().front().colour, 4);
    EXPECT_EQ(colour.text("Printed on 15-Jun-24 using Gorvane v4.10").colour, 4);
}

TEST(AncestryPrintout, AnEmptyOrCancelledTitlePrintsNothing) {
    // An empty answer and no answer at all are handled the same way.
    for (const std::optional<std::string>& title : {std::optional<std::string>(""), std::optional<std::string>()}) {
        SmallAncestry f;
        AncestryPrint run;
        EXPECT_EQ(run.print(f.b, f.kit, title), PrintOutcome::Stopped);
        // Not even BeginDocument is recorded, and the cancel control is left hidden.
        EXPECT_TRUE(run.printer.ops.empty());
        EXPECT_EQ(run.prompter.lastPrompt(), "Printing Cancelled  ... please select from the menu or toolbar");
        EXPECT_FALSE(run.waiting);
        EXPECT_FALSE(run.cancelShown);
    }
}

TEST(AncestryPrintout, CancelPrintStopsAtTheNextRowWithoutFooter) {
    FullAncestry family(3);
    AncestryPrint run;
    // The token turns true on its 40th row query.
    run.cancelAtRow = 40;
    EXPECT_EQ(run.print(family.b, family.subject), PrintOutcome::Cancelled);
    // P8 on row 8 is drawn before the token turns, and P1 on row 64 is not. No footer or
    // EndDocument follows.
    EXPECT_FALSE(run.printed("P1 "));  // row 64 never reached
    EXPECT_TRUE(run.printed("P8 "));   // row 8
    EXPECT_FALSE(run.printed("Printed on 15-Jun-24 using Gorvane v4.10"));
    EXPECT_EQ(run.count(DrawOpKind::EndDocument), 0);
    EXPECT_EQ(run.prompter.lastPrompt(), "Printing Cancelled  ... please select from the menu or toolbar");
    EXPECT_FALSE(run.waiting);
    EXPECT_FALSE(run.cancelShown);
}

TEST(AncestryPrintout, AMissingForeignNameFontLeavesTheForeignNameOut) {
    SmallAncestry f;
    // Bob's foreign name, shown only with the other-name option on, in its own named font under
    // option 2.
    f.b[f.bob].foreignname = "בנימין";
    f.b.params[slot::kAncestryShowOtherName].set(1);
    f.b.params[slot::kOtherNameOption].set(2);
    f.b.params[slot::kOtherNameFont].set("Alefbet");
    AncestryPrint present;
    present.print(f.b, f.kit);
    EXPECT_EQ(present.text(" בנימין").font.name, "Alefbet");
    // The dates keep the names' font; only the foreign name switches font.
    EXPECT_EQ(present.text(" 1855-").font.name, "Arial");

    AncestryPrint missing;
    // The recording surface reports this font as missing.
    missing.printer.missingFonts.insert("Alefbet");
    EXPECT_EQ(missing.print(f.b, f.kit), PrintOutcome::Printed);
    EXPECT_FALSE(missing.printed(" בנימין"));
    // The run names the missing font to its caller instead of failing the print.
    EXPECT_EQ(missing.missingFont, std::optional<std::string>("Alefbet"));
    // The printout reports the font and leaves the options as they were.
    EXPECT_EQ(f.b.params.num(slot::kAncestryShowOtherName), 1);
}

TEST(AncestryPrintout, APrinterThatWillNotStartSaysWhy) {
    SmallAncestry f;
    AncestryPrint run;
    // The surface refuses to start a document, so the print stops with nothing recorded and the
    // command still stops waiting.
    run.printer.refuseDocument = true;
    EXPECT_EQ(run.print(f.b, f.kit), PrintOutcome::Stopped);
    EXPECT_TRUE(run.printer.ops.empty());
    EXPECT_FALSE(run.waiting);
}

// Seven generations of ordinary names and dates on an A4 page: the names
// stay as large as the room between the rows allows, the seventh column
// starting after the widest name of the sixth, so that no bracket of the
// seventh generation runs through a name of the sixth.
TEST(AncestryPrintout, SevenGenerationsOfOrdinaryNamesKeepReadableType) {
    // Seven generations of the same moderate name and dates on A4.
    FullAncestry family(6);
    for (const auto& [position, id] : family.ids) {
        family.b[id].setForenames("William Henry");
        family.b[id].setSurname("Stephenson");
        family.b[id].setBirthdate("ABT 1801");
        family.b[id].setDeathdate("12 DEC 1899");
    }
    family.b.params[slot::kAncestryGenerations].set(7);
    AncestryPrint run;
    run.printer.width = 93;
    run.printer.height = 67;
    ASSERT_EQ(run.print(family.b, family.subject), PrintOutcome::Printed);
    const DrawOp name = run.text("William Henry ");
    // The names stay at 6 points or more, instead of being shrunk as far as the long names were.
    EXPECT_GE(name.font.size, 6.0);
    // The dates in the program's form.
    EXPECT_TRUE(run.printed(" c 1801-12 Dec 1899"));

    const std::vector<TextBox> boxes = textBoxes(run.printer);
    // Same crossing check as the seven-generation test: no stroke may overlap any text box.
    for (const DrawOp& line : run.printer.lines()) {
        const TextBox stroke{std::min(line.x, line.x2), std::min(line.y, line.y2), std::max(line.x, line.x2),
                             std::max(line.y, line.y2), "line"};
        for (const TextBox& box : boxes) {
            const bool crosses = stroke.left < box.right && box.left < stroke.right && stroke.top < box.bottom &&
                                 box.top < stroke.bottom;
            ASSERT_FALSE(crosses) << "a bracket at " << line.x << "," << line.y << " runs through \"" << box.text
                                  << "\" at " << box.left << "," << box.top;
        }
    }
}

// Five generations: each heading ends at least a space before the next.
TEST(AncestryPrintout, FiveGenerationsKeepTheirHeadingsApart) {
    // Five generations (positions 1–31), drawn with five columns.
    FullAncestry family(4);
    family.b.params[slot::kAncestryGenerations].set(5);
    AncestryPrint run;
    ASSERT_EQ(run.print(family.b, family.subject), PrintOutcome::Printed);
    const char* headings[] = {"Subject", "Parents", "Grandparents", "Gt-grandparents", "Gt-gt-grandparents"};
    for (int g = 1; g < 5; ++g) {
        const DrawOp before = run.text(headings[g - 1]);
        const DrawOp heading = run.text(headings[g]);
        // Right end of the previous heading, measured as the recording surface measures it.
        const double end = before.x + static_cast<double>(charCount(before.text)) * before.font.size / 12;
        // Headings count as on one line when their y values differ by less than one line height. A
        // dropped heading is not checked.
        const bool sameLine = std::abs(before.y - heading.y) < before.font.size / 10;
        // The gap must be at least one character width at the heading's size.
        if (sameLine) EXPECT_GE(heading.x - end, before.font.size / 12 - 1e-9) << headings[g];
    }
}
