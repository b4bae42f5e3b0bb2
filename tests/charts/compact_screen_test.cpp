// The compact chart's screen lines on small hand-made families: the line
// texts with their prefixes, marriage numbers, dates and tag marks, the
// surname rule, notes, repeated branches, the level limit, links outside the
// tables and names outside any 8-bit code page.
#include <gtest/gtest.h>

#include "charts/compact/compact_chart.h"
#include "charts/compact/compact_screen.h"
#include "family_builder.h"
#include "support/scripted_prompter.h"

using namespace gorvane;
using namespace gorvane::test;

namespace {

using Lines = std::vector<std::string>;

// A fresh WalkState is made for every call, so walk state left by one chart cannot affect the
// lines of the next.
Lines chart(FamilyBuilder& b, int subject) {
    WalkState walk;
    return compactScreenLines(b.db, b.params, subject, walk);
}

// Two persons married to each other, with the given children.
struct Couple {
    int husband, wife, family;
};

// The worked example family: John Smith and Mary Brown with Peter
// (married to Ann Gray, no marriage date) and Paul. IDs 1, 2, 3, 4 and 7.
struct Smiths {
    FamilyBuilder b;
    int john, mary, peter, paul, ann;
    Smiths() {
        john = b.man("John", "Smith");
        mary = b.woman("Mary", "Brown");
        peter = b.man("Peter", "Smith");
        paul = b.man("Paul", "Smith");
        // The two fillers take IDs 5 and 6, so Ann gets ID 7, which is the [7] in the expected
        // lines.
        b.man("Filler", "Five");
        b.man("Filler", "Six");
        ann = b.woman("Ann", "Gray");
        b[john].setBirthdate("1900");
        b[john].setDeathdate("1970");
        b[mary].setBirthdate("1902");
        b[peter].setBirthdate("1926");
        b[paul].setBirthdate("1928");
        b[paul].setDeathdate("1990");
        b[ann].setBirthdate("1930");
        // Children are listed in the order given here, so Peter's lines come before Paul's.
        const int f = b.marry(john, mary, {peter, paul});
        // Only John and Mary's family gets a marriage date, so Peter's partner line reads "m Ann
        // Gray" with no date.
        b.db.family(f).setMarriagedate("3 May 1925");
        b.marry(peter, ann);
    }
};

}  // namespace

// The expected text shows the default layout: an empty first line, the subject after "|- ", the
// partner line indented 3 with "m" and the date, and children indented 6. Children drop the family
// surname Smith. Peter's partner line keeps the "|" column because Paul still follows, and a
// missing death date leaves a trailing dash, as in "1902-".
TEST(CompactScreen, OneMarriageTwoChildrenWithDefaultOptions) {
    Smiths s;
    EXPECT_EQ(chart(s.b, s.john), (Lines{
                                      "",
                                      "|- John Smith [1] 1900-1970",
                                      "   m 3 May 1925 Mary Brown [2] 1902-",
                                      "      |- Peter [3] 1926-",
                                      "      |  m Ann Gray [7] 1930-",
                                      "      |- Paul [4] 1928-1990",
                                  }));
}

TEST(CompactScreen, ASubjectWithoutMarriagesHasItsOwnLineOnly) {
    FamilyBuilder b;
    const int lone = b.man("Lone", "Wolf");
    // With no dates the line still ends in the space after the ID.
    EXPECT_EQ(chart(b, lone), (Lines{"", "|- Lone Wolf [1] "}));
}

// IDs follow creation order: Adam 1, Bea 2, Cal 3, Dot 4, Eli 5, Fay 6.
TEST(CompactScreen, SeveralMarriagesAreNumberedAndJoinedByDots) {
    FamilyBuilder b;
    const int adam = b.man("Adam", "Ash");
    const int bea = b.woman("Bea", "Birch");
    const int cal = b.man("Cal", "Ash");
    const int dot = b.woman("Dot", "Dale");
    const int eli = b.man("Eli", "Ash");
    const int fay = b.woman("Fay", "Fir");
    b.marry(adam, bea, {cal});
    b.marry(adam, dot, {eli});
    b.marry(cal, fay);
    b.params[slot::kShowLifeDates].set(0);
    // Marriages are numbered m1 and m2. While the first marriage's descendants are listed, a dot
    // in column 3 carries the link down to m2. Cal's own marriage to Fay comes under him before m2
    // starts.
    EXPECT_EQ(chart(b, adam), (Lines{
                                  "",
                                  "|- Adam Ash [1] ",
                                  "   m1 Bea Birch [2] ",
                                  "  .   |- Cal [3] ",
                                  "  .      m Fay Fir [6] ",
                                  "   m2 Dot Dale [4] ",
                                  "      |- Eli [5] ",
                              }));
}

TEST(CompactScreen, AMarriageWithoutAPartnerListsItsChildrenDirectly) {
    FamilyBuilder b;
    const int ann = b.woman("Ann", "Oak");
    const int kid = b.man("Kid", "Oak");
    // A husband of 0 is no person: marry links no spouse for it, and the chart prints no partner
    // line.
    b.marry(0, ann, {kid});
    b.params[slot::kShowLifeDates].set(0);
    // The family has no husband, so no family surname: the child's surname shows.
    EXPECT_EQ(chart(b, ann), (Lines{"", "|- Ann Oak [1] ", "      |- Kid Oak [2] "}));
}

TEST(CompactScreen, MarriageDateWithAnotherSymbolIsIntroducedByM) {
    Smiths s;
    // With a symbol other than "m", the date is still introduced by "m" after the symbol, giving
    // "= m 3 May 1925".
    s.b.params[slot::kMarriageSymbol].set("=");
    EXPECT_EQ(chart(s.b, s.john)[2], "   = m 3 May 1925 Mary Brown [2] 1902-");
    // With marriage dates off, the " m date" part goes and the symbol is followed directly by the
    // partner.
    s.b.params[slot::kShowMarriageDates].set(0);
    EXPECT_EQ(chart(s.b, s.john)[2], "   = Mary Brown [2] 1902-");
}

TEST(CompactScreen, DatesTable) {
    struct Case {
        const char* birth;
        const char* death;
        // Value put into the show-life-dates option for this row: 1 shows dates, 0 hides them.
        double option17;
        const char* line;
    };
    for (const Case& c : {Case{"1900", "1970", 1, "|- Al Elm [1] 1900-1970"}, Case{"1900", "", 1, "|- Al Elm [1] 1900-"},
                          Case{"", "1970", 1, "|- Al Elm [1] d 1970"}, Case{"", "", 1, "|- Al Elm [1] "},
                          Case{"1900", "1970", 0, "|- Al Elm [1] "}}) {
        FamilyBuilder b;
        const int al = b.man("Al", "Elm");
        b[al].setBirthdate(c.birth);
        b[al].setDeathdate(c.death);
        b.params[slot::kShowLifeDates].set(c.option17);
        // Streaming the row's fields into the failure message names the failing case.
        EXPECT_EQ(chart(b, al)[1], c.line) << c.birth << "/" << c.death << "/" << c.option17;
    }
}

TEST(CompactScreen, RepeatedSurnameRuleComparesAsStored) {
    FamilyBuilder b;
    const int dad = b.man("Dad", "Smith");
    const int mum = b.woman("Mum", "Jones");
    const int same = b.man("Same", "Smith");
    // "SMITH" is not the same text as "Smith", so this child's surname is shown.
    const int caps = b.man("Caps", "SMITH");
    b.marry(dad, mum, {same, caps});
    b.params[slot::kShowLifeDates].set(0);
    EXPECT_EQ(chart(b, dad), (Lines{"", "|- Dad Smith [1] ", "   m Mum Jones [2] ", "      |- Same [3] ",
                                    "      |- Caps SMITH [4] "}));
    // With the repeated-surnames option set to 1, a child's surname shows even when it equals the
    // family surname.
    b.params[slot::kShowRepeatedSurnames].set(1);
    EXPECT_EQ(chart(b, dad)[3], "      |- Same Smith [3] ");
}

TEST(CompactScreen, NotesFollowTheirLinesCutTo30Characters) {
    Smiths s;
    s.b[s.peter].treenote = "A carpenter in Leeds all of his working life";
    s.b[s.ann].treenote = "Teacher";
    const Lines lines = chart(s.b, s.john);
    // The six lines of the default chart plus one line for each of the two notes.
    ASSERT_EQ(lines.size(), 8u);
    // The note goes under its person with that person's continuation prefix. It is cut to exactly
    // 30 characters, ending at "hi".
    EXPECT_EQ(lines[4], "      |  A carpenter in Leeds all of hi");
    EXPECT_EQ(lines[5], "      |  m Ann Gray [7] 1930-");
    EXPECT_EQ(lines[6], "      |  Teacher");
    s.b.params[slot::kShowNotes].set(0);
    // With notes off, the chart is back to its six lines.
    EXPECT_EQ(chart(s.b, s.john).size(), 6u);
}

// Cousins Carl and Dora married each other: their family is reached from
// both of their parents.
struct Cousins {
    FamilyBuilder b;
    // IDs: sam 1, wyn 2, abe 3, bel 4, xan 5, yul 6, carl 7, dora 8, kim 9.
    int sam, wyn, abe, bel, xan, yul, carl, dora, kim;
    Cousins() {
        sam = b.man("Sam", "Root");
        wyn = b.woman("Wyn", "West");
        abe = b.man("Abe", "Root");
        bel = b.woman("Bel", "Root");
        xan = b.woman("Xan", "Ex");
        yul = b.man("Yul", "Why");
        carl = b.man("Carl", "Root");
        dora = b.woman("Dora", "Why");
        kim = b.man("Kim", "Root");
        b.marry(sam, wyn, {abe, bel});
        b.marry(abe, xan, {carl});
        b.marry(yul, bel, {dora});
        // This family is reached first through Abe's son Carl and then again through Bel's
        // daughter Dora.
        b.marry(carl, dora, {kim});
        b.params[slot::kShowLifeDates].set(0);
    }
};

TEST(CompactScreen, AFamilyReachedTwiceIsSeenAbove) {
    Cousins c;
    // On the second visit Dora's partner line gets " (see above)" and the family's child Kim is
    // not repeated.
    EXPECT_EQ(chart(c.b, c.sam), (Lines{
                                     "",
                                     "|- Sam Root [1] ",
                                     "   m Wyn West [2] ",
                                     "      |- Abe [3] ",
                                     "      |  m Xan Ex [5] ",
                                     "      |     |- Carl [7] ",
                                     "      |        m Dora Why [8] ",
                                     "      |           |- Kim [9] ",
                                     "      |- Bel [4] ",
                                     "         m Yul Why [6] ",
                                     "            |- Dora [8] ",
                                     "               m Carl Root [7]  (see above)",
                                 }));
    // With repeated branches shown, the second visit drops the mark and lists Kim again, making 13
    // lines.
    c.b.params[slot::kShowRepeatedBranches].set(1);
    const Lines twice = chart(c.b, c.sam);
    ASSERT_EQ(twice.size(), 13u);
    EXPECT_EQ(twice[11], "               m Carl Root [7] ");
    EXPECT_EQ(twice[12], "                  |- Kim [9] ");
}

TEST(CompactScreen, TheLevelLimitComesFromOption11) {
    Cousins c;
    // A limit of 3 levels keeps Sam, Abe and Carl but stops before Kim, who is a fourth level.
    c.b.params[slot::kTreeGenerations].set(3);
    const Lines three = chart(c.b, c.sam);
    EXPECT_EQ(std::count_if(three.begin(), three.end(), [](const std::string& l) { return l.find("Kim") != std::string::npos; }), 0);
    EXPECT_NE(std::find(three.begin(), three.end(), "      |     |- Carl [7] "), three.end());
    // Values below 3 are not used as limits: the chart falls back to 10 levels and gives the full
    // 12 lines.
    for (double tooSmall : {0.0, 1.0, 2.0}) {
        c.b.params[slot::kTreeGenerations].set(tooSmall);
        EXPECT_EQ(chart(c.b, c.sam).size(), 12u) << tooSmall;  // 10 generations
    }
    // A value that is not a number falls back the same way.
    c.b.params[slot::kTreeGenerations].set("many");
    EXPECT_EQ(chart(c.b, c.sam).size(), 12u);
}

TEST(CompactScreen, AVeryDeepLineStopsAtTheWalksDeepestLevel) {
    FamilyBuilder b;
    int parent = b.man("G1", "Deep");
    const int subject = parent;
    for (int g = 2; g <= 30; ++g) {
        const int child = b.man("G" + std::to_string(g), "Deep");
        // Each family has no wife, so each generation adds only its child line.
        b.marry(parent, 0, {child});
        parent = child;
    }
    b.params[slot::kTreeGenerations].set(40);
    const Lines lines = chart(b, subject);
    // The limit of 40 is not reached. The output holds the empty line plus 24 person lines and
    // ends at G24, the deepest level the walk holds.
    EXPECT_EQ(lines.size(), 1u + 24u);
    EXPECT_NE(lines.back().find("G24 "), std::string::npos);
}

TEST(CompactScreen, TagMarksAndHiddenBranches) {
    Smiths s;
    s.b[s.john].tagflags = kTagHighlight;
    s.b[s.ann].tagflags = kTagHighlight | kTagHideDescendants;
    s.b[s.paul].tagflags = kTagHideDescendants;
    // Kid gets ID 8 and is Paul's only child.
    const int kid = s.b.man("Kid", "Smith");
    s.b.marry(s.paul, 0, {kid});
    const Lines lines = chart(s.b, s.john);
    // A highlighted person's line ends with " **** ".
    EXPECT_EQ(lines[1], "|- John Smith [1] 1900-1970 **** ");
    // Both flags together give "****> ".
    EXPECT_EQ(lines[4], "      |  m Ann Gray [7] 1930- ****> ");
    // A person whose descendants are hidden gets "> ", and nothing under them is listed.
    EXPECT_EQ(lines[5], "      |- Paul [4] 1928-1990 > ");
    EXPECT_EQ(lines.size(), 6u);  // Paul's son is not listed
}

TEST(CompactScreen, AHiddenPartnerIsListedButNotTheCouplesChildren) {
    Smiths s;
    const int kid = s.b.man("Kid", "Smith");
    // spousefamilies starts at index 1, because marry increments spousecount before storing, so
    // [1] is Peter's marriage to Ann.
    s.b.addChild(s.b.db.person(s.peter).spousefamilies[1], kid);
    s.b[s.ann].tagflags = kTagHideDescendants;
    const Lines lines = chart(s.b, s.john);
    EXPECT_EQ(lines[4], "      |  m Ann Gray [7] 1930- > ");
    // The hide flag on Ann alone keeps the couple's child off the chart, even though Peter has no
    // flag.
    EXPECT_EQ(lines.size(), 6u);
    s.b[s.ann].tagflags = 0;
    // Once the flag is cleared, the child appears under the couple with ID 8.
    EXPECT_EQ(chart(s.b, s.john)[5], "      |     |- Kid [8] ");
}

TEST(CompactScreen, LinksOutsideTheTablesAreAbsent) {
    Smiths s;
    Individual& john = s.b[s.john];
    // The two added spouse slots point at no family: one number past the table and one negative.
    john.spousecount = 3;
    john.spousefamilies[2] = 30000;  // no such family
    john.spousefamilies[3] = -4;
    Family& f = s.b.db.family(john.spousefamilies[1]);
    // Two added child slots point at no person.
    f.childcount = 4;
    f.child(3) = 31000;  // no such person
    f.child(4) = -1;
    Family& peters = s.b.db.family(s.b[s.peter].spousefamilies[1]);
    // Peter's wife becomes an ID past the table.
    peters.wife() = 32000;
    const Lines lines = chart(s.b, s.john);
    // Every bad link is dropped without a line: John keeps one marriage, and Peter's family shows
    // no partner and no children.
    EXPECT_EQ(lines, (Lines{"", "|- John Smith [1] 1900-1970", "   m 3 May 1925 Mary Brown [2] 1902-",
                            "      |- Peter [3] 1926-", "      |- Paul [4] 1928-1990"}));
}

TEST(CompactScreen, NamesInAnyScriptAreKeptWhole) {
    FamilyBuilder b;
    const int david = b.man("דוד", "כהן");
    const int eleni = b.woman("Ελένη", "Παπαδοπούλου");
    const int kid = b.man("Σωκράτης", "כהן");
    b.marry(david, eleni, {kid});
    b.params[slot::kShowLifeDates].set(0);
    // Names in Hebrew and Greek come through whole. The child's surname still matches the family
    // surname and is dropped.
    EXPECT_EQ(chart(b, david), (Lines{"", "|- דוד כהן [1] ", "   m Ελένη Παπαδοπούλου [2] ", "      |- Σωκράτης [3] "}));
}

TEST(CompactScreen, TheRunShowsTheLinesAndRemembersTheSubject) {
    Smiths s;
    ScriptedPrompter prompter;
    WalkState walk;
    bool waiting = true;  // the command waits until its run is over
    std::vector<std::string> shown;
    bool prepared = false;
    // Output goes to the screen with empty hooks. The hooks the test needs are set on the next
    // lines.
    CompactRun run{s.b.db, s.b.params, prompter, walk, ChartOutput::Screen, CompactHooks{}, nullptr, nullptr, std::string(), std::nullopt, {}};
    run.hooks.finished = [&waiting] { waiting = false; };
    // prepared records whether the list was prepared before any lines were shown.
    run.hooks.prepareList = [&] { prepared = shown.empty(); };
    run.hooks.showLines = [&](const std::vector<std::string>& lines) { shown = lines; };
    // The run uses Peter as subject, so only his line and his marriage's partner line follow the
    // empty line.
    const CompactOutcome outcome = runCompactChart(run, s.peter);
    EXPECT_EQ(outcome.result, CompactResult::Shown);
    EXPECT_TRUE(prepared);
    EXPECT_EQ(shown, (Lines{"", "|- Peter Smith [3] 1926-", "   m Ann Gray [7] 1930-"}));
    // The finished hook has been called once the run returns.
    EXPECT_FALSE(waiting);
    EXPECT_EQ(run.memory.screensubject, s.peter);
    EXPECT_EQ(run.memory.remembered, s.peter);  // shown again by the toolbar's double click
    // The prompt names the subject in full, with the surname, unlike a child line.
    EXPECT_EQ(prompter.lastPrompt(), "Descendants chart for ... Peter Smith.  Click on a name or select from menu or toolbar");
    // Every busy state entered during the run has been left again.
    EXPECT_EQ(prompter.busyDepth, 0);
    // After the run, no walk level keeps a family surname.
    for (const WalkLevel& level : walk.walkstack) EXPECT_TRUE(level.familysurname.empty());
}
