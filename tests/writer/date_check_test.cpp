// Dates the normaliser cannot read, taken to the user while saving.
#include <gtest/gtest.h>

#include "files/gedcom/gedcom_writer.h"
#include "support/scripted_prompter.h"
#include "writer_support.h"

namespace gorvane {
namespace {

using test::ScriptedPrompter;

// Records whether the busy pointer was off while each dialog was shown.
class PointerWatchingPrompter : public ScriptedPrompter {
public:
    // Holds one entry per date-check dialog: the busy depth at that moment. The test below expects
    // 0, so the writer must turn the busy pointer off for the dialog even though save() has it on
    // around the write.
    std::vector<int> busyDuringDialog;
    DateCheckResult dateCheck(std::string_view message, std::string_view proposed) override {
        busyDuringDialog.push_back(busyDepth);
        return ScriptedPrompter::dateCheck(message, proposed);
    }
};

// The database is returned too because saving changes the dates and notes held in it.
struct Saved {
    Database db;
    std::vector<std::string> lines;
};

// The database is taken by value, so the caller's copy stays as it was and only the returned one
// shows the writer's changes. The checker reads day first, and busy is held on around the write so
// the tests can see it lifted for each dialog.
Saved save(Database db, ScriptedPrompter& prompter) {
    DateChecker dates(prompter, DateOrder::DayFirst);
    GedcomHeader header;
    header.date = "01-Feb-03";
    prompter.busy(true);
    const GedcomText text = writeGedcomText(db, ordinarySelection(db), header, dates);
    prompter.busy(false);
    return {std::move(db), test::splitLines(text.bytes)};
}

// Matches whole lines only, so "2 DATE 4 JUL 1951" does not match a line that merely contains it.
bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(DateCheck, MessagesNameTheDateAndThePerson) {
    // The expectations show a person's name passed through exactly, leading space included, while
    // the marriage message leaves out the third argument altogether.
    EXPECT_EQ(dateCheckMessage(DateKind::Birth, "sometime", "John /SMITH/"),
              "Birth date \r\n\nsometime\r\n\n for John /SMITH/ not recognisable!!");
    EXPECT_EQ(dateCheckMessage(DateKind::Death, "later", " /JONES/"),
              "Death date \r\n\nlater\r\n\n for  /JONES/ not recognisable!!");
    EXPECT_EQ(dateCheckMessage(DateKind::Marriage, "in spring", "ignored"),
              "Marriage date \r\n\nin spring\r\n\n not recognisable!!");
}

TEST(DateCheck, TheDialogShowsTheTrimmedDateWithTheBusyPointerOff) {
    Database db = test::smallFamily();
    // Surrounding spaces are trimmed before the dialog, so the proposed text is "sometime".
    db.person(1).setBirthdate("  sometime  ");
    PointerWatchingPrompter prompter;
    save(db, prompter);
    ASSERT_EQ(prompter.dateChecks.size(), 1u);
    EXPECT_EQ(prompter.dateChecks[0].first, "Birth date \r\n\nsometime\r\n\n for John /SMITH/ not recognisable!!");
    EXPECT_EQ(prompter.dateChecks[0].second, "sometime");
    EXPECT_EQ(prompter.busyDuringDialog, std::vector<int>{0});
    EXPECT_EQ(prompter.busyDepth, 0);
}

TEST(DateCheck, TryNewTextRepeatsUntilTheDateReads) {
    Database db = test::smallFamily();
    db.person(1).setDeathdate("sometime");
    ScriptedPrompter prompter;
    // Each Retry text is checked again: "still unknown" fails and brings a second dialog naming
    // it, while " 4 jul 1951 " is trimmed and normalised to "4 JUL 1951" both in the database and
    // in the written line.
    prompter.dateCheckAnswers = {{DateCheckAnswer::Retry, "still unknown"}, {DateCheckAnswer::Retry, " 4 jul 1951 "}};
    const Saved saved = save(db, prompter);
    ASSERT_EQ(prompter.dateChecks.size(), 2u);
    EXPECT_EQ(prompter.dateChecks[1].first,
              "Death date \r\n\nstill unknown\r\n\n for John /SMITH/ not recognisable!!");
    EXPECT_EQ(saved.db.person(1).deathdate, "4 JUL 1951");
    EXPECT_TRUE(has(saved.lines, "2 DATE 4 JUL 1951"));
}

TEST(DateCheck, AcceptAnywayKeepsTheBoxTextUnchecked) {
    Database db = test::smallFamily();
    db.person(2).setBirthdate("sometime");
    ScriptedPrompter prompter;
    // Accept keeps the box text trimmed but otherwise unnormalised.
    prompter.dateCheckAnswers = {{DateCheckAnswer::Accept, "  before the war  "}};
    const Saved saved = save(db, prompter);
    EXPECT_EQ(saved.db.person(2).birthdate, "before the war");
    EXPECT_TRUE(has(saved.lines, "2 DATE before the war"));
}

TEST(DateCheck, TransferMovesTheDateIntoTheNotes) {
    Database db = test::smallFamily();
    db.person(2).setBirthdate("in the spring");
    db.family(1).setMarriagedate("after harvest");
    ScriptedPrompter prompter;
    // Transfer clears the date and moves the text into the person's tree note or the family's
    // note; the expected person NOTE line ends in "/" while the family's does not.
    prompter.dateCheckAnswers = {{DateCheckAnswer::Transfer, " in the spring "},
                                 {DateCheckAnswer::Transfer, "after harvest"}};
    const Saved saved = save(db, prompter);
    EXPECT_EQ(saved.db.person(2).birthdate, "");
    EXPECT_EQ(saved.db.person(2).treenote, "in the spring");
    EXPECT_TRUE(has(saved.lines, "1 NOTE in the spring/"));
    EXPECT_EQ(saved.db.family(1).marriagedate, "");
    EXPECT_EQ(saved.db.family(1).familynote, "after harvest");
    EXPECT_TRUE(has(saved.lines, "1 NOTE after harvest"));
    EXPECT_EQ(prompter.dateChecks[1].first, "Marriage date \r\n\nafter harvest\r\n\n not recognisable!!");
}

TEST(DateCheck, TransferAppendsToANoteWithoutASeparator) {
    Database db = test::smallFamily();
    db.person(1).setBirthdate("long ago");
    ScriptedPrompter prompter;
    prompter.dateCheckAnswers = {{DateCheckAnswer::Transfer, "long ago"}};
    const Saved saved = save(db, prompter);
    // The transferred text is joined to the existing "Tree note" with a single space, and the
    // written NOTE line then joins the tree note and "Hidden note" with "/".
    EXPECT_EQ(saved.db.person(1).treenote, "Tree note long ago");
    EXPECT_TRUE(has(saved.lines, "1 NOTE Tree note long ago/Hidden note"));
    EXPECT_FALSE(has(saved.lines, "2 DATE long ago"));
}

TEST(DateCheck, ABirthWithNoDateLeftAndNoPlaceIsNotWritten) {
    Database db = test::smallFamily();
    db.person(2).setBirthdate("whenever");
    ScriptedPrompter prompter;
    // A Retry with empty text leaves no date, and with no birth place either, Mary's record goes
    // straight from SEX to FAMS with no BIRT line.
    prompter.dateCheckAnswers = {{DateCheckAnswer::Retry, ""}};
    const Saved saved = save(db, prompter);
    EXPECT_EQ(saved.db.person(2).birthdate, "");
    const auto mary = std::find(saved.lines.begin(), saved.lines.end(), "0 @I2@ INDI");
    ASSERT_NE(mary, saved.lines.end());
    EXPECT_EQ(std::vector<std::string>(mary, mary + 4),
              (std::vector<std::string>{"0 @I2@ INDI", "1 NAME Mary /BROWN/", "1 SEX F", "1 FAMS @F1@"}));
}

// A typed date is written in GEDCOM's form, whatever form it was typed in.
TEST(DateCheck, TypedDatesAreWrittenInGedcomForm) {
    Database db = test::smallFamily();
    // Qualifiers typed in any letter case are upper-cased into GEDCOM form without any dialog, and
    // the database keeps the normalised text.
    db.person(1).setBirthdate("abt 1850");
    db.person(1).setDeathdate("Bef 12 Mar 1900");
    db.family(1).setMarriagedate("bet 1870 and 1875");
    ScriptedPrompter prompter;
    const Saved saved = save(db, prompter);
    EXPECT_TRUE(has(saved.lines, "2 DATE ABT 1850"));
    EXPECT_TRUE(has(saved.lines, "2 DATE BEF 12 MAR 1900"));
    EXPECT_TRUE(has(saved.lines, "2 DATE BET 1870 AND 1875"));
    EXPECT_EQ(saved.db.person(1).birthdate, "ABT 1850");
    EXPECT_TRUE(prompter.dateChecks.empty());
}

// A numeric date that reads both ways asks once which order it is, unless
// the options say; the answer is kept in the options.
TEST(DateCheck, AnAmbiguousNumericDateAsksTheOrderOnce) {
    Database db = test::smallFamily();
    db.person(1).setBirthdate("12/03/1875");
    db.person(2).setBirthdate("4/5/1880");
    db.person(2).setDeathdate("25/12/1950");  // reads only one way: no question of its own
    {
        ScriptedPrompter prompter;
        // With No meaning month first, "12/03/1875" reads as 3 Dec 1875 and "4/5/1880" as 5 Apr
        // 1880 with no second question, and the option is stored as 2.
        prompter.messageAnswers = {MessageAnswer::No};  // the month first
        Params params;
        // Passing params lets the checker read and store the order; the answer overrides its
        // DayFirst setting.
        DateChecker dates(prompter, DateOrder::DayFirst, &params);
        Database copy = db;
        const GedcomText text = writeGedcomText(copy, ordinarySelection(copy), GedcomHeader{}, dates);
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_EQ(prompter.messages[0].caption, std::string(kDateOrderCaption));
        EXPECT_NE(prompter.messages[0].text.find("12/03/1875"), std::string::npos);
        EXPECT_NE(prompter.messages[0].text.find("3 Dec 1875"), std::string::npos);
        EXPECT_EQ(params.num(slot::kNumericDateOrder), 2);
        const auto lines = test::splitLines(text.bytes);
        EXPECT_TRUE(has(lines, "2 DATE 3 DEC 1875"));
        EXPECT_TRUE(has(lines, "2 DATE 5 APR 1880"));
    }
    // With the option already 1 or 2 no question is asked, even though the checker's own order is
    // MonthFirst: 1 gives day first (12 MAR) and 2 gives month first (3 DEC).
    for (const int set : {1, 2}) {
        ScriptedPrompter prompter;
        Params params;
        params[slot::kNumericDateOrder].set(static_cast<double>(set));
        DateChecker dates(prompter, DateOrder::MonthFirst, &params);
        Database copy = db;
        const GedcomText text = writeGedcomText(copy, ordinarySelection(copy), GedcomHeader{}, dates);
        EXPECT_TRUE(prompter.messages.empty());
        EXPECT_TRUE(has(test::splitLines(text.bytes), set == 1 ? "2 DATE 12 MAR 1875" : "2 DATE 3 DEC 1875"));
    }
}

}  // namespace
}  // namespace gorvane
