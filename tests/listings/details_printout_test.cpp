// The information page of one person, asserted on the recording surface.
// Default options: L = 6, so labels at 6, partner and child labels at 18,
// values at 30 and parents at 42; title 14 points, name 18, body 10 (one
// line of body text is 1 unit high).
#include <gtest/gtest.h>

#include "listing_run.h"
#include "listings/details/details_printout.h"

using namespace gorvane;
using namespace gorvane::test;

namespace {

// The print helper queues an Ok for the confirm box unless confirm is false. That lets a test
// queue its own answer instead.
struct DetailsRun : Recorded {
    DetailsPrintResult print(FamilyBuilder& b, int id, bool confirm = true) {
        if (confirm) prompter.messageAnswers.push_back(MessageAnswer::Ok);
        DetailsPrint details{b.db, b.params, prompter, surface, kToday};
        return runDetailsPrint(details, id);
    }
};

// John Smith, son of Adam Smith and Eve Jones, married to Mary Brown with
// two children.
struct SmithFamily {
    // People are numbered in creation order: John 1, Mary 2, Adam 3, Eve 4, Ann 5 and Bob 6. Adam
    // and Eve are John's parents, and John and Mary have Ann and Bob.
    FamilyBuilder b;
    int john, mary, adam, eve, ann, bob;
    SmithFamily() {
        john = b.man("John", "Smith");
        mary = b.woman("Mary", "Brown");
        adam = b.man("Adam", "Smith");
        eve = b.woman("Eve", "Jones");
        ann = b.woman("Ann", "Smith");
        bob = b.man("Bob", "Smith");
        b.marry(adam, eve, {john});
        const int f = b.marry(john, mary, {ann, bob});
        // The trailing spaces in the marriage date are not printed, as the "3 Mar 1925" check
        // later shows.
        b.db.family(f).setMarriagedate("3 Mar 1925  ");
        b.db.family(f).marriageplace = "Leeds";
        Individual& j = b[john];
        j.setBirthdate("1 Jan 1900");
        j.setDeathdate("2 Feb 1970");
        j.birthplace = "York";
        j.occupation = "Farmer";
        j.address = "1 High Street";
        j.phone = "0123 456";
        b[adam].setBirthdate("1870");
        b[adam].setDeathdate("1930");
        b[ann].setBirthdate("1926");
    }
};

}  // namespace

// The confirm box is a question with Ok and Cancel buttons. The whole page is drawn between one
// BeginDocument and one EndDocument.
TEST(DetailsPrintout, HeadingInTheSizesOfPageSetup) {
    SmithFamily f;
    DetailsRun run;
    ASSERT_EQ(run.print(f.b, f.john), DetailsPrintResult::Printed);
    ASSERT_EQ(run.prompter.messages.size(), 1u);
    EXPECT_EQ(run.prompter.messages[0].text, "Print details of individual (and family) ?");
    EXPECT_EQ(run.prompter.messages[0].caption, "Confirm Print");
    EXPECT_EQ(run.prompter.messages[0].icon, MessageIcon::Question);
    EXPECT_EQ(run.prompter.messages[0].buttons, MessageButtons::OkCancel);

    const DrawOp title = run.text("Information Page for Individual Number [1]");
    EXPECT_DOUBLE_EQ(title.x, 6);
    // In this recording, text of s points is s/10 units high, so "XX" in 14 points moves the title
    // down to 1.4.
    EXPECT_DOUBLE_EQ(title.y, 1.4);  // moved down by "XX" in 14 points
    EXPECT_EQ(title.font.size, 14);
    EXPECT_TRUE(title.font.bold);
    EXPECT_TRUE(title.font.italic);
    const DrawOp name = run.text("John Smith");
    // The name sits two title heights below the title: 1.4 + 2 × 1.4 = 5.6.
    EXPECT_DOUBLE_EQ(name.y, 1.4 + 2 * 1.4);
    EXPECT_EQ(name.font.size, 18);
    EXPECT_TRUE(name.font.bold);
    const DrawOp file = run.text("included in file family.ged");
    // The file line follows the 18-point name (1.8) and one body line (1): 5.6 + 1.8 + 1 = 8.4.
    EXPECT_DOUBLE_EQ(file.y, name.y + 1.8 + 1);
    EXPECT_EQ(file.font.size, 10);
    EXPECT_FALSE(file.font.bold);
    EXPECT_TRUE(file.font.italic);
    EXPECT_EQ(run.surface.ops.front().kind, DrawOpKind::BeginDocument);
    EXPECT_EQ(run.surface.ops.back().kind, DrawOpKind::EndDocument);
}

TEST(DetailsPrintout, LabelsValuesParentsPartnersAndChildrenInTheirColumns) {
    SmithFamily f;
    DetailsRun run;
    run.print(f.b, f.john);
    struct Expect {
        const char* text;
        double x;
        bool italic;
    };
    // A value that follows a label starts at the label's x plus its character count × 10/12.
    // "Occupation  " has 12 characters, so Farmer is at 30 + 10 = 40. "at " has 3 characters, so
    // Leeds is at 32.5.
    for (const Expect& e : {Expect{"Sex  ", 6, true}, Expect{"M", 6 + 50.0 / 12, false},
                            Expect{"Occupation  ", 30, true}, Expect{"Farmer", 30 + 120.0 / 12, false},
                            Expect{"Born", 6, true}, Expect{"1 Jan 1900", 30, false}, Expect{"York", 30, false},
                            Expect{"Parents:", 6, true}, Expect{"Father", 30, true},
                            Expect{"Adam Smith [3]    ", 42, false}, Expect{"1870-1930", 42, false},
                            Expect{"Mother", 30, true}, Expect{"Eve Jones [4]    ", 42, false},
                            Expect{"Partners & Children", 6, true}, Expect{"partner 1  ", 18, true},
                            Expect{"Mary Brown [2]    ", 30, false}, Expect{"married on ", 30, true},
                            Expect{"3 Mar 1925", 30 + 110.0 / 12, false}, Expect{"Leeds", 30 + 30.0 / 12, false},
                            Expect{"child 1    ", 18, true}, Expect{"Ann Smith [5]    ", 30, false},
                            Expect{"1926-", 30, false}, Expect{"child 2    ", 18, true},
                            Expect{"Bob Smith [6]    ", 30, false}}) {
        const DrawOp o = run.text(e.text);
        EXPECT_NEAR(o.x, e.x, 1e-9) << e.text;
        EXPECT_EQ(o.font.italic, e.italic) << e.text;
    }
    // Labels and their values share a line; a relative's dates go under the name.
    EXPECT_EQ(run.lineAt(run.text("Born").y), "Born1 Jan 1900");
    EXPECT_EQ(run.lineAt(run.text("Parents:").y), "Parents:FatherAdam Smith [3]    ");
    EXPECT_DOUBLE_EQ(run.text("1870-1930").y, run.text("Parents:").y + 1);
    EXPECT_DOUBLE_EQ(run.text("Mother").y, run.text("1870-1930").y + 1);
    EXPECT_EQ(run.lineAt(run.text("married on ").y), "married on 3 Mar 1925");
    EXPECT_DOUBLE_EQ(run.text("Leeds").y, run.text("married on ").y + 1);
    EXPECT_EQ(run.lineAt(run.text("child 1    ").y), "child 1    Ann Smith [5]    ");
}

// Mary has no parent family. The Father and Mother labels stand alone on consecutive lines, and
// the marriages start two lines below "Parents:".
TEST(DetailsPrintout, PersonWithoutParentsHasFatherAndMotherLabelsOnly) {
    SmithFamily f;
    DetailsRun run;
    run.print(f.b, f.mary);
    const double parents = run.text("Parents:").y;
    EXPECT_EQ(run.lineAt(parents), "Parents:Father");
    EXPECT_EQ(run.lineAt(parents + 1), "Mother");
    EXPECT_DOUBLE_EQ(run.text("Mother").x, 30);
    // No blank line before the marriages.
    EXPECT_DOUBLE_EQ(run.text("Partners & Children").y, parents + 2);
}

TEST(DetailsPrintout, WomansPartnerHasNoSpaceBeforeTheBracket) {
    SmithFamily f;
    DetailsRun run;
    run.print(f.b, f.mary);
    // Her male partner's name has no space before the bracket, while their children's names do.
    EXPECT_TRUE(run.printed("John Smith[1]    "));
    EXPECT_TRUE(run.printed("Ann Smith [5]    "));
}

// Husband 0 stands for no father, so the Father line carries no name and the mother's line does.
TEST(DetailsPrintout, AssumedFatherLeavesTheFatherLabelEmpty) {
    FamilyBuilder b;
    const int mother = b.woman("Jane", "Doe");
    const int child = b.man("Tom", "Doe");
    b.marry(0, mother, {child});
    DetailsRun run;
    run.print(b, child);
    const double parents = run.text("Parents:").y;
    EXPECT_EQ(run.lineAt(parents), "Parents:Father");
    EXPECT_EQ(run.lineAt(parents + 1), "MotherJane Doe [1]    ");
}

// From the mother's side, partner 0 gives the partner label with no name and no "[0]", but the
// child is still listed.
TEST(DetailsPrintout, AssumedPartnerPrintsTheMarriageWithoutAName) {
    FamilyBuilder b;
    const int mother = b.woman("Jane", "Doe");
    const int child = b.man("Tom", "Doe");
    b.marry(0, mother, {child});
    DetailsRun run;
    run.print(b, mother);
    EXPECT_EQ(run.lineAt(run.text("partner 1  ").y), "partner 1  ");
    EXPECT_FALSE(run.printed(" [0]    "));
    EXPECT_FALSE(run.printed("[0]    "));
    EXPECT_TRUE(run.printed("Tom Doe [2]    "));
}

// Three marriages with no dates, places, sources or notes still each print all four label lines.
TEST(DetailsPrintout, EveryMarriageHasItsLinesEvenWhenEmpty) {
    FamilyBuilder b;
    const int man = b.man("Henry", "Tudor");
    for (const char* wife : {"Catherine", "Anne", "Jane"}) b.marry(man, b.woman(wife, "X"));
    DetailsRun run;
    run.print(b, man);
    int married = 0, at = 0, source = 0, notes = 0;
    for (const DrawOp& o : run.surface.texts()) {
        married += o.text == "married on ";
        // Only "at " drawn at x = 30 is counted, so an "at " in any other column does not add to
        // the total.
        at += o.text == "at " && o.x == 30;
        source += o.text == "data source ";
        notes += o.text == "notes ";
    }
    EXPECT_EQ(married, 3);
    EXPECT_EQ(at, 3);
    EXPECT_EQ(source, 3);
    EXPECT_EQ(notes, 3);
    EXPECT_TRUE(run.printed("partner 3  "));
}

TEST(DetailsPrintout, HiddenNotesWrapAtTheValueColumnAndNeverBreakAWord) {
    FamilyBuilder b;
    const int man = b.man("Ned", "Note");
    const int wife = b.woman("Wendy", "Note");
    b.marry(man, wife);
    // The wrap limit is 96 - 6 - 10 = 80: from x = 30, 50 characters.
    std::string note;
    // Thirty six-character words, "word0 " to "word9 " three times over.
    for (int i = 0; i < 30; ++i) note += "word" + std::to_string(i % 10) + " ";
    b[man].hiddennote = note;
    b[man].treenote = "Tree note";
    // The wife's 70-character hidden note has no space, so it cannot be broken.
    b[wife].hiddennote = std::string(70, 'x');
    DetailsRun run;
    run.print(b, man);

    const double notes = run.text("Notes").y;
    // The label and the tree note share the line. The hidden note begins on the line below.
    EXPECT_EQ(run.lineAt(notes), "NotesTree note");
    // The hidden note starts on the next line at L + 24 and wraps there.
    std::vector<std::string> noteLines;
    // Lines are read downward until the first y with nothing drawn. The inner loop fails on any
    // word drawn left of column 30.
    for (double y = notes + 1; !run.lineAt(y).empty(); y += 1) {
        noteLines.push_back(run.lineAt(y));
        for (const DrawOp& o : run.surface.texts()) {
            if (std::abs(o.y - y) < 1e-9 && o.text.rfind("word", 0) == 0 && o.x < 30) ADD_FAILURE() << o.text;
        }
    }
    ASSERT_EQ(noteLines.size(), 3u);  // 11, 11 and 8 words
    EXPECT_EQ(noteLines[0].substr(0, 12), "word0 word1 ");
    // Each line is drawn as one run at L + 24 (a right-to-left note keeps its order).
    for (const std::string& line : noteLines) EXPECT_DOUBLE_EQ(run.text(line).x, 30);
    std::string joined;
    for (const std::string& line : noteLines) joined += line;
    // The wrapped lines joined back together equal the note exactly, so breaking adds and drops no
    // characters, spaces included.
    EXPECT_EQ(joined, note);
    // One long word runs on past the margin on one line.
    EXPECT_TRUE(run.printed(std::string(70, 'x')));
}

TEST(DetailsPrintout, ChildrenRunOntoANewPageAndTheFooterEndsTheLast) {
    FamilyBuilder b;
    const int man = b.man("Jacob", "Many");
    const int wife = b.woman("Leah", "Many");
    const int f = b.marry(man, wife);
    // Twenty children are more than fit below the other lines, which forces exactly one new page.
    b.addChildren(f, b.children(20, "Many"));
    DetailsRun run;
    run.print(b, man);
    ASSERT_EQ(run.count(DrawOpKind::NewPage), 1);
    // The first child of page 2 is at the top margin + 2, at L + 12 and L + 24.
    std::vector<DrawOp> page2 = run.surface.onPage(2);
    std::vector<DrawOp> texts;
    for (const DrawOp& o : page2) {
        if (o.kind == DrawOpKind::Text) texts.push_back(o);
    }
    ASSERT_GE(texts.size(), 2u);
    // With a top margin of 0 in this setup, "top margin + 2" is y = 2.
    EXPECT_DOUBLE_EQ(texts[0].y, 2);
    EXPECT_DOUBLE_EQ(texts[0].x, 18);
    EXPECT_EQ(texts[0].text.rfind("child ", 0), 0u);
    // Every child line on page 1 lies above the bottom margin less 2.
    for (const DrawOp& o : run.surface.onPage(1)) {
        if (o.kind == DrawOpKind::Text && o.text.rfind("child ", 0) == 0) {
            // 66 is the bottom margin, so no child line may start below 64.
            EXPECT_LE(o.y, 66 - 2);
        }
    }
    // The footer only on the last page, 6 lines above the bottom margin, in 8 points.
    const DrawOp footer = run.text("File family.ged updated 14-Jun-24");
    EXPECT_EQ(footer.page, 2);
    // The footer sits 6 lines above the bottom margin: 66 - 6 = 60.
    EXPECT_DOUBLE_EQ(footer.y, 60);
    EXPECT_DOUBLE_EQ(footer.x, 6);
    EXPECT_EQ(footer.font.size, 8);
    const DrawOp printedOn = run.text("Printed on 15-Jun-24 using Gorvane v4.10");
    // The second footer line follows one 8-point line below the first: 60 + 0.8.
    EXPECT_DOUBLE_EQ(printedOn.y, 60.8);
}

TEST(DetailsPrintout, ALongOwnNoteGoesOnOnANewPageInsteadOfOffThePaper) {
    FamilyBuilder b;
    const int man = b.man("Ned", "Note");
    std::string note;
    // Six hundred words make a hidden note too long for the first page.
    for (int i = 0; i < 600; ++i) note += "word ";
    b[man].hiddennote = note;
    DetailsRun run;
    run.print(b, man);
    EXPECT_GE(run.count(DrawOpKind::NewPage), 1);
    // Every text, including the note's later lines, stays above the bottom margin less 2.
    for (const DrawOp& o : run.surface.texts()) EXPECT_LE(o.y, 66 - 2 + 1e-9) << o.text;
}

TEST(DetailsPrintout, TitleAndNameSizesFollowPageSetup) {
    struct Case {
        int title, names;
        double heading, name, body;
    };
    // Each case gives the title and name settings, then the expected heading, name and body sizes.
    // Title 12 with names 10 gives 11, 12 and 10. Title 24 with names 12 gives 18, 24 and 12. Both
    // 8/6 and 18/10 give 14, 18 and 10, the same as the default run.
    for (const Case& c : {Case{12, 10, 11, 12, 10}, Case{8, 6, 14, 18, 10}, Case{18, 10, 14, 18, 10},
                          Case{24, 12, 18, 24, 12}}) {
        SmithFamily f;
        f.b.params.titlefontsize = static_cast<int16_t>(c.title);
        f.b.params.namefontsize = static_cast<int16_t>(c.names);
        DetailsRun run;
        run.print(f.b, f.john);
        EXPECT_EQ(run.text("Information Page for Individual Number [1]").font.size, c.heading) << c.title;
        EXPECT_EQ(run.text("John Smith").font.size, c.name) << c.title;
        EXPECT_EQ(run.text("Born").font.size, c.body) << c.title;
    }
}

TEST(DetailsPrintout, ColoursAllBlackUnlessPageSetupChoseColours) {
    SmithFamily f;
    DetailsRun black;
    black.print(f.b, f.john);
    // Without the print-in-colour slot, every text has colour 0, whatever the colour slots hold.
    for (const DrawOp& o : black.surface.texts()) EXPECT_EQ(o.colour, 0) << o.text;

    // With colour on, the title colour goes to the heading, section labels, partner labels and the
    // footer. The highlight colour goes to the person's name, and the text colour goes to body
    // labels and relatives' names.
    f.b.params[slot::kPrintInColour].set(1);
    f.b.params[slot::kTitleColour].set(2);
    f.b.params[slot::kTextColour].set(3);
    f.b.params[slot::kHighlightColour].set(5);
    DetailsRun colour;
    colour.print(f.b, f.john);
    EXPECT_EQ(colour.text("Information Page for Individual Number [1]").colour, 2);
    EXPECT_EQ(colour.text("John Smith").colour, 5);
    EXPECT_EQ(colour.text("Parents:").colour, 2);
    EXPECT_EQ(colour.text("Born").colour, 3);
    EXPECT_EQ(colour.text("Adam Smith [3]    ").colour, 3);
    EXPECT_EQ(colour.text("partner 1  ").colour, 2);
    EXPECT_EQ(colour.text("File family.ged updated 14-Jun-24").colour, 2);
}

TEST(DetailsPrintout, ForeignNamesByTheNameOption) {
    SmithFamily f;
    f.b[f.john].foreignname = "Yohanan";
    f.b[f.adam].foreignname = "Adam ben";
    f.b[f.adam].alias = "Old Adam";
    f.b.params[slot::kOtherNameFont].set("Times New Roman");

    // Option 3 gives the person's foreign name its own labelled line in the other-name font. It
    // leaves out the parents' foreign names but keeps Adam's alias.
    f.b.params[slot::kOtherNameOption].set(3);
    DetailsRun other;
    other.print(f.b, f.john);
    EXPECT_EQ(other.text("Yohanan").font.name, "Times New Roman");
    EXPECT_EQ(other.lineAt(other.text("Yohanan").y), "Religious/Foreign Name  Yohanan");
    EXPECT_FALSE(other.printed("Adam ben"));
    EXPECT_TRUE(other.printed("  Old Adam"));
    EXPECT_EQ(other.text("Born").font.name, "Arial");

    // Option 1 draws John's foreign name in the body font. It also appends Adam's foreign name and
    // alias after his name on the Father line.
    f.b.params[slot::kOtherNameOption].set(1);
    DetailsRun base;
    base.print(f.b, f.john);
    EXPECT_EQ(base.text("Yohanan").font.name, "Arial");
    EXPECT_EQ(base.lineAt(base.text("Parents:").y), "Parents:FatherAdam Smith [3]      Adam ben  Old Adam");

    // Option 0 prints no foreign name for the person.
    f.b.params[slot::kOtherNameOption].set(0);
    DetailsRun none;
    none.print(f.b, f.john);
    EXPECT_FALSE(none.printed("Yohanan"));
}

TEST(DetailsPrintout, CancelPrintsNothingAndAFailedStartSaysWhy) {
    SmithFamily f;
    DetailsRun cancelled;
    // The helper queues no Ok here, so Cancel is the only answer to the confirm box, and nothing
    // is drawn.
    cancelled.prompter.messageAnswers.push_back(MessageAnswer::Cancel);
    EXPECT_EQ(cancelled.print(f.b, f.john, false), DetailsPrintResult::Declined);
    EXPECT_TRUE(cancelled.surface.ops.empty());

    DetailsRun refused;
    // When the surface refuses to begin the document, the print fails, the prompt line says so,
    // and the busy depth returns to 0.
    refused.surface.refuseDocument = true;
    EXPECT_EQ(refused.print(f.b, f.john), DetailsPrintResult::Failed);
    EXPECT_EQ(refused.prompter.lastPrompt(), "Printing Cancelled  ... please select from the menu or toolbar");
    EXPECT_EQ(refused.prompter.busyDepth, 0);
}

TEST(DetailsPrintout, LinksOutsideTheTablesAreLeftOut) {
    SmithFamily f;
    // Parent family 999 and child 30000 are outside the tables. They are skipped without output,
    // and the print still succeeds.
    f.b[f.john].parentfamily = 999;
    f.b.db.family(f.b[f.john].spousefamilies[1]).child(2) = 30000;
    DetailsRun run;
    EXPECT_EQ(run.print(f.b, f.john), DetailsPrintResult::Printed);
    EXPECT_EQ(run.lineAt(run.text("Parents:").y), "Parents:Father");
    EXPECT_FALSE(run.printed("child 2    "));
}

// A family note stands on a line of its own, never run into the dates of
// the partner above it or of a child below it.
TEST(DetailsPrintout, AFamilyNoteHasALineOfItsOwn) {
    SmithFamily f;
    // Mary's new dates go under her name on the partner line just above the family note.
    f.b.db.family(f.b[f.john].spousefamilies[1]).familynote = "Married by licence";
    f.b[f.mary].setBirthdate("c 1850");
    f.b[f.mary].setDeathdate("9 Dec 1921");
    DetailsRun run;
    run.print(f.b, f.john);
    EXPECT_EQ(run.lineAt(run.text("Married by licence").y), "Married by licence");
    // The date range prints alone on its line, apart from the note.
    EXPECT_EQ(run.lineAt(run.text("c 1850-9 Dec 1921").y), "c 1850-9 Dec 1921");
}
