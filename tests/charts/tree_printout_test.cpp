// The printed traditional tree, asserted on the recording surface. With the
// recorder's metric, the default options and a 96 x 80 page: line height
// 1 (10 pt), title line 1.8 (18 pt), first row top Y0 = 2.8, box height
// H = 7.02 (ten generations fit, so no height question), usable width 84,
// name width 16.67, so 5 names a page, column width W = 16.8 and column
// centres 14.4, 31.2, 48, 64.8, 81.6.
#include <gtest/gtest.h>

#include "interfaces/palette.h"
#include "charts/traditional/tree_print_geometry.h"
#include "print_run.h"
#include "files/gedcom/gedcom_reader.h"
#include "support/file_bytes.h"
#include "support/test_paths.h"

using namespace gorvane;
using namespace gorvane::test;

namespace {

// First row top 2.8 plus one box of 7.02 puts row 2 at 9.82.
constexpr double kRow2Top = 2.8 + 7.02;  // T(2)

}  // namespace

// The title dialog offers a default built from the subject's name. The scripted answer "My Tree"
// is what names the document and becomes its first text.
TEST(TreePrintout, TitleFirstInBoldItalicAtTheMargins) {
    Family3 f;
    PrintRun run;
    ASSERT_EQ(run.print(f.b, f.john).result, TreeResult::Printed);
    ASSERT_EQ(run.prompter.inputs.size(), 1u);
    EXPECT_EQ(run.prompter.inputs[0].prompt, "Enter title for tree");
    EXPECT_EQ(run.prompter.inputs[0].caption, "Tree Title");
    EXPECT_EQ(run.prompter.inputs[0].defaultText, "Family Tree for John Smith");

    // The document is begun before anything is drawn, and it carries the chosen title.
    ASSERT_EQ(run.surface.ops.front().kind, DrawOpKind::BeginDocument);
    EXPECT_EQ(run.surface.ops.front().text, "My Tree");
    const DrawOp title = run.surface.texts().front();
    EXPECT_EQ(title.text, "My Tree");
    EXPECT_DOUBLE_EQ(title.x, 6);    // left margin 0.5 inch
    // The 18 pt title occupies one title line of 1.8, so its baseline sits at 1.8.
    EXPECT_DOUBLE_EQ(title.y, 1.8);  // top margin 0, moved down one title line
    EXPECT_EQ(title.font.size, 18);
    EXPECT_TRUE(title.font.bold);
    EXPECT_TRUE(title.font.italic);
    EXPECT_EQ(run.surface.ops.back().kind, DrawOpKind::EndDocument);
    EXPECT_EQ(run.prompter.lastPrompt(), "Printing complete .... please select from the menu or toolbar");
    EXPECT_FALSE(run.waiting);
    EXPECT_EQ(run.memory.remembered, f.john);  // printed again by the toolbar's double click
    EXPECT_EQ(run.memory.screensubject, f.john);
    // The Cancel Print button is shown once for the run and hidden again when it ends.
    EXPECT_EQ(run.cancelShows, 1);
    EXPECT_FALSE(run.cancelShown);
}

// Family3 gives John and Mary in row 1 and Ann, Bob and Carl in row 2. Each name is centred on its
// column and moved one unit further left for a man.
TEST(TreePrintout, NamesAreCentredOnTheirColumnsWithSurnamesBoldForMen) {
    Family3 f;
    PrintRun run;
    run.print(f.b, f.john);
    struct Expect {
        const char* text;
        double x;
        double y;
        bool bold;
    };
    // John Smith: 8.33 wide, centred on 14.4 and one unit further left for a man.
    for (const Expect& e : {Expect{"John", 14.4 - 25.0 / 6 - 1, 4.8, false},
                            Expect{" Smith", 14.4 - 25.0 / 6 - 1 + 40.0 / 12, 4.8, true},
                            Expect{"m Mary", 26.2, 4.8, false},
                            Expect{" Brown", 26.2 + 60.0 / 12, 4.8, false},
                            Expect{"Ann", 14.4 - 1.25, kRow2Top + 2, false},  // surname repeated: left out
                            Expect{"Bob", 31.2 - 1.25 - 1, kRow2Top + 2, false},
                            Expect{"Carl", 48 - 130.0 / 24 - 1, kRow2Top + 2, false},
                            Expect{" Smithson", 48 - 130.0 / 24 - 1 + 40.0 / 12, kRow2Top + 2, true}}) {
        const DrawOp o = run.text(e.text);
        EXPECT_NEAR(o.x, e.x, 1e-9) << e.text;
        EXPECT_NEAR(o.y, e.y, 1e-9) << e.text;
        EXPECT_EQ(o.font.bold, e.bold) << e.text;
        EXPECT_EQ(o.font.size, 10) << e.text;
    }
}

// The border between columns 1 and 2 is 14.4 + 16.8 / 2 = 22.8. Each stroke of "=" runs one unit
// on either side of it, at 4.8 + 0.3 and 4.8 + 0.7.
TEST(TreePrintout, MarriageSignSiblingBarAndDropLines) {
    Family3 f;
    PrintRun run;
    run.print(f.b, f.john);
    // "=" between John (right edge 22.8) and Mary (left edge 22.8), at Y + 0.3 and Y + 0.7.
    EXPECT_TRUE(run.hasLine(21.8, 5.1, 22.8, 5.1));
    EXPECT_TRUE(run.hasLine(21.8, 5.5, 22.8, 5.5));
    EXPECT_TRUE(run.hasLine(22.8, 5.1, 23.8, 5.1));
    EXPECT_TRUE(run.hasLine(22.8, 5.5, 23.8, 5.5));
    // From the marriage sign down to the next row's top, then to Mary's column centre.
    EXPECT_TRUE(run.hasLine(22.8, 5.5, 22.8, kRow2Top));
    EXPECT_TRUE(run.hasLine(22.8, kRow2Top, 31.2, kRow2Top));
    // The sibling bar: Ann to the right, Bob both ways, Carl to the left.
    EXPECT_TRUE(run.hasLine(14.4, kRow2Top, 22.8, kRow2Top));
    EXPECT_TRUE(run.hasLine(31.2, kRow2Top, 22.8, kRow2Top));
    EXPECT_TRUE(run.hasLine(31.2, kRow2Top, 39.6, kRow2Top));
    EXPECT_TRUE(run.hasLine(48, kRow2Top, 39.6, kRow2Top));
    // Each child's drop line from the bar to two lines below it.
    for (double x : {14.4, 31.2, 48.0}) EXPECT_TRUE(run.hasLine(x, kRow2Top, x, kRow2Top + 2)) << x;
    // Lines stay black whatever colour options are set.
    for (const DrawOp& line : run.surface.lines()) EXPECT_EQ(line.colour, kBlack);
}

// Twelve children need columns 1 to 12; at five per page that is ceil(12 / 5) = 3 pages. The
// Yes/No width question is answered by the prompter's default and printing goes on.
TEST(TreePrintout, FooterOnEveryPageAndColumnsSpreadOverPagesSideBySide) {
    FamilyBuilder b;
    const int john = b.man("John", "Smith");
    const int f = b.marry(john, b.woman("Mary", "Brown"));
    b.addChildren(f, b.children(12, "Smith"));
    PrintRun run;
    ASSERT_EQ(run.print(b, john).result, TreeResult::Printed);
    ASSERT_EQ(run.prompter.messages.size(), 1u);
    EXPECT_EQ(run.prompter.messages[0].text,
              "Family Tree printout will be 3 pages wide (5 name-widths per page).  OK to continue?");
    EXPECT_EQ(run.prompter.messages[0].caption, "Width of Printout");
    EXPECT_EQ(run.prompter.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(run.prompter.messages[0].buttons, MessageButtons::YesNo);

    // Three pages side by side need two page breaks.
    EXPECT_EQ(run.count(DrawOpKind::NewPage), 2);
    for (int page = 1; page <= 3; ++page) {
        std::vector<std::string> texts;
        for (const DrawOp& o : run.surface.onPage(page)) {
            if (o.kind == DrawOpKind::Text) texts.push_back(o.text);
        }
        // Every page repeats both footer lines; the title appears on page 1 only.
        const std::string footer = "File family.ged updated on 14-Jun-24    Page " + std::to_string(page);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), footer), 1) << page;
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "Printed on 15-Jun-24 using Gorvane v4.10"), 1) << page;
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "My Tree"), page == 1 ? 1 : 0) << page;
    }
    const DrawOp footer = run.text("File family.ged updated on 14-Jun-24    Page 2");
    EXPECT_DOUBLE_EQ(footer.x, 6);
    // With page height 80 and footer y 78, the bottom margin is 0.
    EXPECT_DOUBLE_EQ(footer.y, 78);  // page height - bottom margin - 2
    EXPECT_EQ(footer.font.size, 8);
    EXPECT_DOUBLE_EQ(run.text("Printed on 15-Jun-24 using Gorvane v4.10").y, 78.8);
    // Column 6 (child C6 is the sixth child: grid column 6) starts page 2 at the first position.
    const DrawOp c6 = run.text("C6");
    EXPECT_EQ(c6.page, 2);
    EXPECT_NEAR(c6.x, 14.4 - 5.0 / 6 - 1, 1e-9);
    // One yield before every cell, and one at the end.
    EXPECT_EQ(run.count(DrawOpKind::Yield), 2 * 12 + 1);
}

TEST(TreePrintout, OneNameWidthPerPagePrintsEveryColumnOnItsOwnPage) {
    Family3 f;
    PrintRun run;
    // 30 less two 6-unit margins leaves 18, room for one 16.67 name width only, so each of
    // Family3's three columns gets its own page.
    run.surface.width = 30;  // usable 18: one name width
    run.print(f.b, f.john);
    EXPECT_EQ(run.prompter.messages.at(0).text,
              "Family Tree printout will be 3 pages wide (1 name-widths per page).  OK to continue?");
    EXPECT_EQ(run.count(DrawOpKind::NewPage), 2);
    EXPECT_EQ(run.text("Ann").page, 1);
    EXPECT_EQ(run.text("Bob").page, 2);
    EXPECT_EQ(run.text("Carl").page, 3);
}

// Six children need two pages, so the width question comes first. Answering No stops before the
// title question and before any document is begun.
TEST(TreePrintout, NoToTheWidthQuestionPrintsNothing) {
    FamilyBuilder b;
    const int john = b.man("John", "Smith");
    const int f = b.marry(john, b.woman("Mary", "Brown"));
    b.addChildren(f, b.children(6, "Smith"));
    PrintRun run;
    run.prompter.messageAnswers.push_back(MessageAnswer::No);
    EXPECT_EQ(run.print(b, john).result, TreeResult::Stopped);
    EXPECT_TRUE(run.surface.ops.empty());
    EXPECT_TRUE(run.prompter.inputs.empty());
    EXPECT_EQ(run.prompter.lastPrompt(),
              "Tree preparation cancelled ... please click on a name or select from menu or toolbar");
    EXPECT_FALSE(run.waiting);
}

// A width of 20 leaves 8 usable, less than one name width of 16.67. The closing prompt here has
// double spaces around its dots, unlike the other stops.
TEST(TreePrintout, PaperTooNarrow) {
    Family3 f;
    PrintRun run;
    run.surface.width = 20;
    EXPECT_EQ(run.print(f.b, f.john).result, TreeResult::Stopped);
    ASSERT_EQ(run.prompter.messages.size(), 1u);
    EXPECT_EQ(run.prompter.messages[0].text, "Paper width too narrow to print family tree");
    EXPECT_EQ(run.prompter.messages[0].caption, "Paper too narrow");
    EXPECT_EQ(run.prompter.lastPrompt(),
              "Tree preparation cancelled  ...   please click on a name or select from menu or toolbar");
    EXPECT_TRUE(run.surface.ops.empty());
    EXPECT_FALSE(run.waiting);
}

// A height of 14 leaves 14 - 2.8 = 11.2, room for one 7.02 box but not two. The run stops before
// walking the tree, so nobody is remembered.
TEST(TreePrintout, PaperTooShortStopsBeforeTheWalk) {
    Family3 f;
    PrintRun run;
    run.surface.height = 14;  // room for one generation
    EXPECT_EQ(run.print(f.b, f.john).result, TreeResult::Stopped);
    ASSERT_EQ(run.prompter.messages.size(), 1u);
    EXPECT_EQ(run.prompter.messages[0].text, "Paper height insufficient to print a traditional family tree");
    EXPECT_EQ(run.prompter.messages[0].caption, "page too short");
    EXPECT_EQ(run.prompter.lastPrompt(), "Tree preparation cancelled ... please select from menu or toolbar");
    EXPECT_EQ(run.memory.remembered, 0);
    EXPECT_FALSE(run.waiting);
}

namespace {

// Four generations in a line: John, his son, grandson and great-grandson.
struct FourGenerations {
    FamilyBuilder b;
    int john = 0;
    // Each generation's man marries a wife "Wife Of" and has one son, giving four generations in a
    // line.
    FourGenerations() {
        john = b.man("John", "Smith");
        int parent = john;
        for (const char* name : {"Son", "Grandson", "Great"}) {
            const int child = b.man(name, "Smith");
            b.marry(parent, b.woman("Wife", "Of"), {child});
            parent = child;
        }
    }
};

}  // namespace

// A height of 20 leaves 17.2, enough for two boxes of 7.02 (14.04). With no generation count
// passed, the question says "up to"; with 4 passed, it says "only" and has its own caption. Yes
// prints two generations and No stops.
TEST(TreePrintout, HeightCheckQuestionsLowerTheGenerations) {
    struct Case {
        std::optional<int> shown;
        MessageAnswer answer;
        std::string text;
        std::string caption;
        TreeResult result;
    };
    const std::string upTo =
        "Paper size, font size, and tree options selected will allow only up to 2 generations to be printed.  OK to "
        "continue?";
    const std::string only =
        "Paper size, font size, and tree options selected will allow only 2 generations to be printed.  OK to "
        "continue?";
    for (const Case& c : {Case{std::nullopt, MessageAnswer::Yes, upTo, "Paper too short for maximum generations requested",
                               TreeResult::Printed},
                          Case{std::nullopt, MessageAnswer::No, upTo, "Paper too short for maximum generations requested",
                               TreeResult::Stopped},
                          Case{4, MessageAnswer::Yes, only, "Paper too short for generations displayed",
                               TreeResult::Printed}}) {
        FourGenerations f;
        PrintRun run;
        run.surface.height = 20;  // two generations of 7.02
        run.shownGenerations = c.shown;
        run.prompter.messageAnswers.push_back(c.answer);
        const TreeOutcome out = run.print(f.b, f.john);
        EXPECT_EQ(out.result, c.result);
        ASSERT_FALSE(run.prompter.messages.empty());
        EXPECT_EQ(run.prompter.messages[0].text, c.text);
        EXPECT_EQ(run.prompter.messages[0].caption, c.caption);
        if (c.result == TreeResult::Printed) {
            EXPECT_EQ(out.grid.generations, 2);
            // Grandson belongs to generation 3, which is cut off.
            EXPECT_FALSE(run.printed("Grandson"));
        } else {
            EXPECT_EQ(run.prompter.lastPrompt(), "Tree preparation cancelled ... please select from menu or toolbar");
        }
    }
}

// Family3 has two generations, which fit a height of 20 exactly.
TEST(TreePrintout, NoPaperQuestionForATreeThatFitsItsPage) {
    // Two generations on a page that holds two, with up to ten asked for:
    // the tree has nothing more to leave out, so nothing is asked.
    Family3 f;
    PrintRun run;
    run.surface.height = 20;
    const TreeOutcome out = run.print(f.b, f.john);
    EXPECT_EQ(out.result, TreeResult::Printed);
    // Other messages may appear, but none about the paper's height.
    for (const auto& m : run.prompter.messages) EXPECT_EQ(m.caption.find("Paper too short"), std::string::npos);
    EXPECT_TRUE(run.printed("Carl"));
}

TEST(TreePrintout, EmptyOrCancelledTitlePrintsNothing) {
    // An empty title and a cancelled dialog (nullopt) both stop before any drawing. Neither leaves
    // the Cancel Print button shown or the busy state entered.
    for (const std::optional<std::string>& title : {std::optional<std::string>(""), std::optional<std::string>()}) {
        Family3 f;
        PrintRun run;
        EXPECT_EQ(run.print(f.b, f.john, title).result, TreeResult::Stopped);
        EXPECT_TRUE(run.surface.ops.empty());
        EXPECT_EQ(run.prompter.lastPrompt(), "Printing Cancelled  ... please select from the menu or toolbar");
        EXPECT_FALSE(run.waiting);
        EXPECT_FALSE(run.cancelShown);
        EXPECT_EQ(run.prompter.busyDepth, 0);
    }
}

TEST(TreePrintout, RefusedDocumentIsReportedAsCancelled) {
    Family3 f;
    PrintRun run;
    // A surface that refuses to begin the document ends the run like a cancelled title, and no
    // text is drawn.
    run.surface.refuseDocument = true;
    EXPECT_EQ(run.print(f.b, f.john).result, TreeResult::Stopped);
    EXPECT_EQ(run.prompter.lastPrompt(), "Printing Cancelled  ... please select from the menu or toolbar");
    EXPECT_EQ(run.count(DrawOpKind::Text), 0);
}

// Bob is highlighted and Ann is not. Slot 21 at 0 underlines highlights in black; at 1 colours
// them with option 24's default and the title with option 22's default.
TEST(TreePrintout, HighlightedPeopleUnderlinedInBlackOrInTheHighlightColour) {
    for (int colours : {0, 1}) {
        Family3 f;
        f.b[f.bob].tagflags = kTagHighlight;
        f.b.params[21].set(colours);
        PrintRun run;
        run.print(f.b, f.john);
        const DrawOp bob = run.text("Bob");
        const DrawOp ann = run.text("Ann");
        EXPECT_EQ(bob.font.underline, colours == 0);
        EXPECT_EQ(bob.colour, colours == 0 ? kBlack : kRed);  // option 24 defaults to 4
        EXPECT_FALSE(ann.font.underline);
        EXPECT_EQ(ann.colour, kBlack);  // option 23 defaults to 0
        EXPECT_EQ(run.text("My Tree").colour, colours == 0 ? kBlack : kBlue);  // option 22 defaults to 1
    }
}

TEST(TreePrintout, NameWiderThanTheColumnGoesOnTwoLines) {
    FamilyBuilder b;
    const int john = b.man("Bartholomew", "Fotheringham");
    b.marry(john, b.woman("Mary", "Brown"), {b.man("Al", "Fotheringham")});
    b.params[16].set(1);  // ID numbers: the column gets wider, the name too
    PrintRun run;
    run.print(b, john);
    // Four names a page, W = 21, centre 16.5. "Bartholomew Fotheringham [1]"
    // (28 characters, 23.3 units) is wider than W - 5.
    const DrawOp first = run.text("Bartholomew");
    const DrawOp surname = run.text(" Fotheringham");
    const DrawOp id = run.text(" [1]");
    EXPECT_NEAR(first.x, 16.5 - 11 * 10.0 / 24, 1e-9);
    // The second line holds " Fotheringham [1]", 17 characters. The surname part is bold and the
    // id is not.
    EXPECT_NEAR(surname.x, 16.5 - 17 * 10.0 / 24, 1e-9);
    EXPECT_NEAR(first.y, 4.8, 1e-9);
    EXPECT_NEAR(surname.y, 5.8, 1e-9);
    EXPECT_NEAR(id.y, 5.8, 1e-9);
    EXPECT_TRUE(surname.font.bold);
    EXPECT_FALSE(id.font.bold);
}

// Ann has a foreign name, an alias, dates, a tree note and hidden descendants, with slots 14, 15
// and 41 switched on.
TEST(TreePrintout, DetailsBoxLeavesOutWhatDoesNotFit) {
    Family3 f;
    Individual& ann = f.b[f.ann];
    ann.foreignname = "Hannah";
    ann.alias = "Nan";
    ann.setBirthdate("1901");
    ann.setDeathdate("1977");
    ann.treenote = "Teacher";
    ann.tagflags = kTagHideDescendants;
    for (int slot : {14, 15, 41}) f.b.params[slot].set(1);
    struct Case {
        int option70;
        std::vector<std::string> lines;
    };
    // Box height 4.02 - option 70 + 5 lines; a line is printed while the
    // current line is above the box bottom less one line.
    for (const Case& c : {Case{0, {"Ann", "Hannah", "Nan", "1901-1977", "Teacher", "V"}},
                          Case{3, {"Ann", "Hannah", "Nan", "1901-1977", "Teacher"}},
                          Case{-3, {"Ann", "Hannah", "Nan", "1901-1977", "Teacher", "V"}}}) {
        f.b.params[70].set(c.option70);
        PrintRun run;
        run.print(f.b, f.john);
        std::vector<std::string> lines;
        double y = 0;
        for (const DrawOp& o : run.surface.texts()) {
            // Keeps only text in Ann's cell: between the left margin and the 22.8 border, in row
            // 2, on page 1. The y values must never go back up.
            if (o.x < 6 || o.x > 22.8 || o.y < kRow2Top || o.page != 1) continue;  // Ann's column, row 2
            if (o.y > kRow2Top + 20) continue;
            EXPECT_GE(o.y, y) << o.text;
            y = o.y;
            lines.push_back(o.text);
        }
        EXPECT_EQ(lines, c.lines) << "option 70 = " << c.option70;
    }
}

// Slot 91 names the font for the foreign-name line, and the surface reports that font as missing.
TEST(TreePrintout, MissingForeignNameFontSwitchesTheLineOff) {
    Family3 f;
    f.b[f.ann].foreignname = "Hannah";
    f.b.params[15].set(1);
    f.b.params[41].set(3);
    f.b.params[91].set("Rare Script");
    PrintRun run;
    run.surface.missingFonts.insert("Rare Script");
    const TreeOutcome outcome = run.print(f.b, f.john);
    // The line is left out, the outcome names the missing font, and slot 15 is left switched on.
    EXPECT_FALSE(run.printed("Hannah"));
    EXPECT_EQ(outcome.missingFont, std::optional<std::string>("Rare Script"));
    // The printout reports the font and leaves the options as they were.
    EXPECT_EQ(f.b.params.num(15), 1);

    // A fresh run's surface has every font, so "Hannah" uses Rare Script. The next person is back
    // in Arial.
    PrintRun withFont;
    withFont.print(f.b, f.john);
    const DrawOp hannah = withFont.text("Hannah");
    EXPECT_EQ(hannah.font.name, "Rare Script");
    EXPECT_EQ(withFont.text("Bob").font.name, "Arial");  // set back afterwards
}

TEST(TreePrintout, DatesAndPlacesAsOneOrTwoLines) {
    struct Case {
        const char* birth;
        const char* birthplace;
        const char* death;
        const char* deathplace;
        std::vector<std::string> lines;
    };
    // When there is no birth date, "d" marks the death date and "(b ...)" the birthplace. A text
    // too wide for the column breaks after the birth part; with the longer date the birthplace is
    // left off.
    const std::vector<Case> cases{
        {"1900", "", "1980", "", {"1900-1980"}},
        {"1900", "Leeds", "1980", "York", {"1900 (Leeds)-1980 (York)"}},
        {"1900", "Leeds", "", "", {"1900 (Leeds)-"}},
        {"1900", "", "", "York", {"1900- (d York)"}},
        {"", "", "1980", "York", {"d 1980 (York)"}},
        {"", "Leeds", "1980", "", {"(b Leeds) d 1980"}},
        {"", "Leeds", "", "York", {"(b Leeds)  (d York)"}},
        {"", "", "", "York", {" (d York)"}},
        {"12 Sep 1900", "Kirkby Lonsdale", "3 Mar 1980", "York", {"12 Sep 1900 (Kirkby Lonsdale)-", "3 Mar 1980 (York)"}},
        {"12 September 1900", "Kirkby Lonsdale", "3 Mar 1980", "York", {"12 September 1900", "3 Mar 1980 (York)"}},
    };
    for (const Case& c : cases) {
        FamilyBuilder b;
        const int john = b.man("John", "Smith");
        const int ann = b.woman("Ann", "Jones");
        b.marry(john, b.woman("Mary", "Brown"), {ann});
        b[ann].setBirthdate(c.birth);
        b[ann].birthplace = c.birthplace;
        b[ann].setDeathdate(c.death);
        b[ann].deathplace = c.deathplace;
        // 84 / 3 = 28 wide columns.
        b.params[19].set(1);  // places widen the name width: three names a page, columns 28 wide
        PrintRun run;
        run.print(b, john);
        std::vector<std::string> lines;
        for (const DrawOp& o : run.surface.texts()) {
            // In row 2, only Ann's date lines are italic.
            if (o.font.italic && o.y > kRow2Top) lines.push_back(o.text);
        }
        EXPECT_EQ(lines, c.lines) << c.birth << "|" << c.birthplace << "|" << c.death << "|" << c.deathplace;
    }
}

TEST(TreePrintout, MarriageLineUnderThePartner) {
    struct Case {
        int showMarriageDates;
        std::string line;
    };
    // Slot 18 at 1 puts the marriage date before family 1's note; at 0 only the note prints, after
    // its leading blank.
    for (const Case& c : {Case{1, "m 3 Jun 1925  (div)"}, Case{0, " (div)"}}) {
        Family3 f;
        f.b.db.family(1).setMarriagedate("3 Jun 1925");
        f.b.db.family(1).familynote = "(div)";
        f.b.params[18].set(c.showMarriageDates);
        PrintRun run;
        run.print(f.b, f.john);
        const DrawOp line = run.text(c.line);
        EXPECT_TRUE(line.font.italic);
        // The line sits one line below the partner's name at 4.8.
        EXPECT_DOUBLE_EQ(line.y, 5.8);  // the line under "m Mary Brown"
    }
}

TEST(TreePrintout, RepeatedBranchSaysSeeElsewhere) {
    FamilyBuilder b;
    const int john = b.man("John", "Smith");
    const int ann = b.woman("Ann", "Smith");
    const int bob = b.man("Bob", "Smith");
    // Ann and Bob, both children of John, marry each other, so Kit is reached twice. The second
    // time the branch prints "(see elsewhere)" instead.
    b.marry(john, b.woman("Mary", "Brown"), {ann, bob});
    b.marry(bob, ann, {b.man("Kit", "Smith")});
    PrintRun run;
    run.print(b, john);
    EXPECT_TRUE(run.printed("(see elsewhere)"));
}

TEST(TreePrintout, ASmallRealTreePrintsOnNoPageOfLinesAlone) {
    FamilyBuilder b;
    b.db.createEmpty(1, 0);
    ASSERT_TRUE(readGedcom(readAll(realworldPath("djeffrey/bronte.ged")), b.db, ReadOptions{}).loaded);
    int hugh = 0;
    for (int id = 1; id <= b.db.maxindividual; ++id) {
        // The subject is found by display name, since ids depend on the file's order.
        if (displayName(b.db.person(id)) == "Hugh Brunty") hugh = id;
    }
    ASSERT_GT(hugh, 0);
    PrintRun run;
    run.surface.width = 99;  // A4 across
    run.surface.height = 70;
    const TreeOutcome out = run.print(b, hugh);
    ASSERT_EQ(out.result, TreeResult::Printed);
    // Every page holds names, not only the lines that run between them.
    const int pages = run.surface.pageNumber();
    EXPECT_LE(pages, 3);
    for (int page = 1; page <= pages; ++page) {
        int names = 0;
        for (const DrawOp& o : run.surface.onPage(page)) {
            // Text of 9 points or more, other than the title, counts as a name. The 8 pt footers
            // do not count.
            if (o.kind == DrawOpKind::Text && o.font.size >= 9 && o.text != "My Tree") ++names;
        }
        EXPECT_GT(names, 0) << "page " << page;
    }
}

TEST(TreePrintout, TheModernLookPrintsBoxesWhenChosenForPaper) {
    Family3 f;
    PrintRun classic;
    classic.print(f.b, f.john);
    EXPECT_TRUE(classic.surface.shapes().empty());
    f.b.params[slot::kPrintedLook].set(1.0);
    PrintRun modern;
    ASSERT_EQ(modern.print(f.b, f.john).result, TreeResult::Printed);
    EXPECT_EQ(modern.surface.shapes().size(), 5u);
    EXPECT_TRUE(modern.printed("\u2640 Ann Smith"));
    // The page keeps its title and footer.
    EXPECT_TRUE(modern.printed("My Tree"));
}
