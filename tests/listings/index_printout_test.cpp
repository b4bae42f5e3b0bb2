// The index list on the recording surface. Default options: L = 6; body
// 10 points, so one average character is 10/12 unit wide and the tab
// columns 22 (name), 58 (born) and 76 (died) start at 17.5, 47.5 and 62.5.
#include <gtest/gtest.h>

#include "listing_run.h"
#include "listings/index/index_printout.h"

using namespace gorvane;
using namespace gorvane::test;

namespace {

// The x where tab column 22 starts: 21 average characters of 10/12 unit come before it, so 21 x
// 10/12 = 17.5. The born and died columns follow the same rule: 57 x 10/12 = 47.5 and 75 x 10/12 =
// 62.5.
constexpr double kNameX = 21 * 10.0 / 12;
constexpr double kBornX = 57 * 10.0 / 12;
constexpr double kDiedX = 75 * 10.0 / 12;

// Adds a cancel token to the recorded surface and prompter. It runs the index print with one
// scripted answer to the print's confirmation question.
struct IndexRun : Recorded {
    CancelToken token;
    // Prints every person, in the order that alphabeticLines gives the window's list.
    IndexPrintResult print(FamilyBuilder& b, bool yes = true) {
        return print(b, alphabeticLines(b.db), yes);
    }
    IndexPrintResult print(FamilyBuilder& b, const std::vector<std::string>& lines, bool yes = true) {
        // The answer is queued before the run so that the confirmation question finds it. When the
        // run never asks, the answer is left unused.
        prompter.messageAnswers.push_back(yes ? MessageAnswer::Yes : MessageAnswer::No);
        // kToday gives the run a fixed date instead of the clock's.
        ListingPrint listing{b.db, b.params, prompter, surface, token, kToday};
        return runIndexPrint(listing, lines);
    }
};

}  // namespace

TEST(IndexPrintout, TitleHeaderAndOneLinePerPersonInAlphabeticOrder) {
    FamilyBuilder b;
    const int zoe = b.woman("Zoe", "Adams");
    const int al = b.man("Al", "Brown");
    b.man("?", "");
    b[zoe].setBirthdate("1 Jan 1900");
    b[zoe].setDeathdate("2 Feb 1980");
    IndexRun run;
    // ASSERT stops the test here, because every check below reads the drawing the print leaves.
    ASSERT_EQ(run.print(b), IndexPrintResult::Printed);
    ASSERT_EQ(run.prompter.messages.size(), 1u);
    EXPECT_EQ(run.prompter.messages[0].text, "List index of names to the printer? ");
    EXPECT_EQ(run.prompter.messages[0].caption, "Index Printing");
    EXPECT_EQ(run.prompter.messages[0].buttons, MessageButtons::YesNo);

    // The title is at the left margin L = 6, on the first line of page 1, in bold italic.
    const DrawOp title = run.text("Index listing for file family.ged");
    EXPECT_DOUBLE_EQ(title.x, 6);
    EXPECT_DOUBLE_EQ(title.y, 1.4);
    EXPECT_TRUE(title.font.bold && title.font.italic);
    // On page 1 the column header sits 2.8 below the title (from 1.4 to 4.2) and is italic. Its
    // labels stand on the same tab columns as the rows.
    const DrawOp header = run.text("id no.");
    EXPECT_DOUBLE_EQ(header.x, 6);
    EXPECT_DOUBLE_EQ(header.y, 4.2);
    EXPECT_TRUE(header.font.italic);
    EXPECT_NEAR(run.text("Name").x, kNameX, 1e-9);
    EXPECT_NEAR(run.text("Born").x, kBornX, 1e-9);
    EXPECT_NEAR(run.text("Died").x, kDiedX, 1e-9);

    // Adams before Brown; the placeholder "?" left out.
    EXPECT_EQ(run.lineAt(6.2), " 1 Zoe Adams1 Jan 19002 Feb 1980");
    // Each row is one unit below the last: 6.2, then 7.2. Al's ID is whatever number the builder
    // gave him.
    EXPECT_EQ(run.lineAt(7.2), " " + std::to_string(al) + " Al Brown");
    // The third person, the placeholder, adds no row, so nothing sits at 8.2.
    EXPECT_TRUE(run.lineAt(8.2).empty());
    EXPECT_NEAR(run.text("Zoe Adams").x, kNameX, 1e-9);
    EXPECT_NEAR(run.text("1 Jan 1900").x, kBornX, 1e-9);
    EXPECT_NEAR(run.text("2 Feb 1980").x, kDiedX, 1e-9);
    // Rows use the plain body font, unlike the italic header.
    EXPECT_FALSE(run.text("Zoe Adams").font.italic);
    EXPECT_EQ(run.prompter.lastPrompt(), "Print processing complete ....  Please select from menu or toolbar");
    // The yields fall between lines, which is where the cancellation test below stops the run.
    EXPECT_EQ(run.count(DrawOpKind::Yield), 3);
}

TEST(IndexPrintout, ALongNamePushesTheBirthDateToTheNextLine) {
    FamilyBuilder b;
    // At 10/12 a character, the 45-character name is 37.5 wide. Starting at 17.5 it ends at 55,
    // past the born column at 47.5, so the date drops one line and keeps its column.
    const int id = b.man("Bartholomew Augustin", "Featherstonehaugh-Smythe");
    b[id].setBirthdate("1800");
    IndexRun run;
    run.print(b);
    const DrawOp name = run.text("Bartholomew Augustin Featherstonehaugh-Smythe");
    const DrawOp born = run.text("1800");
    EXPECT_DOUBLE_EQ(born.y, name.y + 1);
    EXPECT_NEAR(born.x, kBornX, 1e-9);
}

TEST(IndexPrintout, HeaderOnEveryPageFooterOnlyOnTheLast) {
    FamilyBuilder b;
    // 130 rows fill three pages, which means two NewPage ops.
    for (int i = 0; i < 130; ++i) b.man("Person" + std::to_string(i), "Surname");
    IndexRun run;
    run.print(b);
    ASSERT_EQ(run.count(DrawOpKind::NewPage), 2);
    for (int page : {2, 3}) {
        std::vector<DrawOp> texts;
        for (const DrawOp& o : run.surface.onPage(page)) {
            if (o.kind == DrawOpKind::Text) texts.push_back(o);
        }
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts[0].text, "id no.");
        // After the first page there is no title, so the header takes the top line at y 2 instead
        // of 4.2.
        EXPECT_DOUBLE_EQ(texts[0].y, 2);
        EXPECT_TRUE(texts[0].font.italic);
        EXPECT_EQ(run.lineAt(2, page), "id no.NameBornDied");
        EXPECT_FALSE(run.lineAt(4, page).empty());  // after a blank line, the next person
    }
    // Footer texts, found by their starting words, appear only on the last page. Every other text
    // stays at or above y 65, inside the 66-high page.
    for (const DrawOp& o : run.surface.texts()) {
        if (o.text.rfind("File ", 0) == 0 || o.text.rfind("Printed on", 0) == 0) {
            EXPECT_EQ(o.page, 3);
        } else {
            EXPECT_LE(o.y, 65) << o.text;
        }
    }
    // The footer's file line is at y 60.
    EXPECT_DOUBLE_EQ(run.text("File family.ged updated 14-Jun-24").y, 60);
}

TEST(IndexPrintout, NoAnswerNoPeopleOrNoListPrintNothing) {
    FamilyBuilder b;
    b.man("Al", "Brown");
    IndexRun declined;
    // A No answer draws nothing at all and leaves the cancelled prompt.
    EXPECT_EQ(declined.print(b, false), IndexPrintResult::Declined);
    EXPECT_TRUE(declined.surface.ops.empty());
    EXPECT_EQ(declined.prompter.lastPrompt(), "Print processing cancelled ....  Please select from menu or toolbar");

    IndexRun noList;
    // An empty line list ends the run before anything is drawn, and the busy depth is back at
    // zero.
    EXPECT_EQ(noList.print(b, std::vector<std::string>{}), IndexPrintResult::NothingToPrint);
    EXPECT_TRUE(noList.surface.ops.empty());
    EXPECT_EQ(noList.prompter.busyDepth, 0);

    FamilyBuilder empty;
    IndexRun none;
    // With no people there is no question either: the check comes before the confirmation message.
    EXPECT_EQ(none.print(empty), IndexPrintResult::NothingToPrint);
    EXPECT_TRUE(none.prompter.messages.empty());
}

TEST(IndexPrintout, TheChosenPartitionOnlyIsPrinted) {
    FamilyBuilder b;
    b.man("Al", "Adams");
    b.man("Rob", "Roberts");
    // Only person 2's line is passed, the way a chosen partition would pass its range.
    std::vector<std::string> partition = {alphabeticLine(b.db, 2)};  // the "R to Z" range of a large file
    IndexRun run;
    run.print(b, partition);
    EXPECT_TRUE(run.printed("Rob Roberts"));
    EXPECT_FALSE(run.printed("Al Adams"));
}

TEST(IndexPrintout, ACancelledPrintIsAbortedAtTheNextLine) {
    FamilyBuilder b;
    for (int i = 0; i < 5; ++i) b.man("Person" + std::to_string(i), "Surname");
    IndexRun run;
    int yields = 0;
    // Cancels from inside the second yield, so the run stops at the next line. The surface's
    // document is then aborted and never ended.
    run.surface.onYield = [&] {
        if (++yields == 2) run.token.cancel();
    };
    EXPECT_EQ(run.print(b), IndexPrintResult::Cancelled);
    EXPECT_TRUE(run.surface.documentAborted);
    EXPECT_FALSE(run.surface.documentEnded);
}
