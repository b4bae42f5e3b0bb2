// The relationship finder on one hand-made family (relationship_family.h):
// a table of pairs, each with the message boxes the search shows and the
// prompt line it ends with. "|" in an expected text stands for the line
// break LF CR LF CR.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "relationship_family.h"
#include "search/relationship/relationship_finder.h"
#include "support/scripted_prompter.h"

namespace gorvane::test {
namespace {

// Each way a search can end has its own exact prompt wording, differing in "complete"/"completed"
// and "menu"/"the menu". kComplete goes with ancestor and common-ancestor answers, and kCompleted
// with siblings, immediate family, step-siblings and married answers.
constexpr const char* kComplete = "Search complete - please click on a name or select from menu or toolbar";
constexpr const char* kCompleted = "Search completed - please click on a name or select from the menu or toolbar";
// Ends a link through two marriages, and differs from kComplete only by "the".
constexpr const char* kTwoMarriagesEnd = "Search complete - please click on a name or select from the menu or toolbar";
// Ends a search that found no link.
constexpr const char* kNoLinkEnd = "Search completed - please click on a name or select from menu or toolbar";
// Ends a search that was cancelled because the same person was picked twice.
constexpr const char* kCancelled = "Search cancelled - please click on a name or select from the menu or toolbar";

// Copies the text and turns each '|' into the four characters LF CR LF CR. For example, "a|b"
// becomes "a\n\r\n\rb".
std::string withBreaks(std::string text) {
    std::string out;
    for (char c : text) {
        if (c == '|') {
            out += "\n\r\n\r";
        } else {
            out += c;
        }
    }
    return out;
}

// One expected message box: its caption, and its text written in '|' form.
struct Shown {
    std::string caption;
    std::string text;
};

// Everything one search leaves behind. busyDepth is read from the prompter after the answer is
// shown, and check expects it to be back at 0.
struct Search {
    RelationshipAnswer answer;
    std::vector<RecordedMessage> messages;
    std::vector<std::string> prompts;
    int busyDepth = 0;
};

// The search between A and B, its answer shown as the window shows it.
Search relate(const Database& db, int a, int b) {
    // Each search gets a fresh prompter, so its messages and prompts come from this pair alone.
    ScriptedPrompter prompter;
    RelationshipSearch state;
    state.firstperson = a;
    state.secondperson = b;
    Search out;
    // findRelationship may swap firstperson and secondperson in state, so the answer's order can
    // differ from the order a and b were passed in.
    out.answer = findRelationship(db, state, prompter);
    // The message boxes come from this separate step. findRelationship itself posts none, as
    // TheNearerPersonBecomesTheFirst checks.
    showRelationshipAnswer(out.answer, prompter);
    // The prompter's records are copied after the answer is shown, so they include both the
    // search's prompts and the boxes.
    out.messages = prompter.messages;
    out.prompts = prompter.prompts;
    out.busyDepth = prompter.busyDepth;
    return out;
}

// shown lists the boxes in the order they appear. finalPrompt is the last prompt line.
struct Case {
    const char* what;
    int a;
    int b;
    std::vector<Shown> shown;
    const char* finalPrompt;
};

class RelationshipCases : public ::testing::Test {
protected:
    RelationshipFamily f;
    // l(k) and r(k) pick from the fixture's two lines of descent. The expected texts show them k
    // generations below Zed Root (L) and Zoe Root (R): L2 is Zed's grandchild and R1 is Zoe's
    // daughter.
    int l(int k) const { return f.l[static_cast<std::size_t>(k)]; }
    int r(int k) const { return f.r[static_cast<std::size_t>(k)]; }

    // A wrong message count is a fatal assertion that returns from check, so the rest of that
    // table is not run; the boxes are indexed only after the counts agree.
    void check(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            const Search result = relate(f.b.db, c.a, c.b);
            ASSERT_EQ(result.messages.size(), c.shown.size());
            for (std::size_t i = 0; i < c.shown.size(); ++i) {
                EXPECT_EQ(result.messages[i].caption, c.shown[i].caption);
                EXPECT_EQ(result.messages[i].text, withBreaks(c.shown[i].text));
            }
            // The final prompt is checked twice: as the last line the prompter received, and as
            // the field the answer carries.
            EXPECT_EQ(result.prompts.back(), c.finalPrompt);
            EXPECT_EQ(result.answer.finalPrompt, c.finalPrompt);
            EXPECT_EQ(result.busyDepth, 0);
        }
    }
};

// Direct-line wording comes from the number of generations between the two. 2 gives grandparent, 3
// great-, 4 great-great-, and from 5 on it is "N-greats" with N two less: L5 gives 3-greats and L9
// gives 7 greats. L10 lies past the limit and gets the no-link box.
TEST_F(RelationshipCases, FamilyAndDirectLine) {
    check({
        {"same person", f.zed, f.zed,
         {{"Duplicate selection", "The same person has been selected twice!  The search is cancelled"}}, kCancelled},
        {"siblings", l(1), r(1), {{"Selections are siblings", "L1 Lane and R1 Reed are siblings."}}, kCompleted},
        {"second is the parent", l(1), f.zed,
         {{"Selections are immediate family", "Zed Root and L1 Lane are father and son."}}, kCompleted},
        {"first is the parent", f.zoe, r(1),
         {{"Selections are immediate family", "Zoe Root and R1 Reed are mother and daughter."}}, kCompleted},
        {"blank sex is worded female", f.bix, f.bo,
         {{"Selections are immediate family", "Bo Blank and Bix Blank are mother and son."}}, kCompleted},
        {"grandparent", f.zed, l(2), {{"Direct ancestor", "Zed Root and L2 Lane are grandparent and grandchild|"}},
         kComplete},
        {"great-grandparent", f.zed, l(3),
         {{"Direct ancestor", "Zed Root and L3 Lane are great-grandparent and great-grandchild|"}}, kComplete},
        {"great-great-grandparent", f.zed, l(4),
         {{"Direct ancestor", "Zed Root and L4 Lane are great-great-grandparent and great-great-grandchild|"}},
         kComplete},
        {"3 greats", f.zed, l(5),
         {{"Direct ancestor", "Zed Root and L5 Lane are 3-greats-grandparent and 3 greats-grandchild|"}}, kComplete},
        {"ancestor picked second", r(6), f.zoe,
         {{"Direct ancestor", "Zoe Root and R6 Reed are 4-greats-grandparent and 4 greats-grandchild|"}}, kComplete},
        {"5 greats", f.zed, l(7),
         {{"Direct ancestor", "Zed Root and L7 Lane are 5-greats-grandparent and 5 greats-grandchild|"}}, kComplete},
        {"6 greats", f.zoe, r(8),
         {{"Direct ancestor", "Zoe Root and R8 Reed are 6-greats-grandparent and 6 greats-grandchild|"}}, kComplete},
        {"nine generations: 7 greats", f.zed, l(9),
         {{"Direct ancestor", "Zed Root and L9 Lane are 7-greats-grandparent and 7 greats-grandchild|"}}, kComplete},
        {"ten generations are beyond the search", f.zed, l(10),
         {{"No link found", "No link found after searching up to 10 generations"}}, kNoLinkEnd},
    });
}

// The wording comes from each person's generations below the common ancestor. Where the nearer is
// 1, the gap gives uncle or aunt plus gap-1 greats: R1 at 1 and L5 at 5 give 3-greats-aunt.
// Otherwise the nearer count minus one gives the cousin degree and the gap gives the removal: L3
// at 3 and R5 at 5 give second cousins twice removed.
TEST_F(RelationshipCases, CommonAncestor) {
    check({
        {"half-siblings by one father", f.hal, l(1),
         {{"Direct family link",
           "Common ancestor Zed Root is parent of Hal Root and parent of L1 Lane|"
           "Hal Root and L1 Lane are thus half-siblings.|"}},
         kComplete},
        {"uncle and niece, the uncle named first", r(4), f.tom,
         {{"Direct family link",
           "Common ancestor R2 Reed is parent of Tom Reed and grandparent of R4 Reed|"
           "Tom Reed and R4 Reed are thus uncle and niece.|"}},
         kComplete},
        {"aunt and niece", f.nell, r(3),
         {{"Direct family link",
           "Common ancestor R2 Reed is parent of R3 Reed and grandparent of Nell Reed|"
           "R3 Reed and Nell Reed are thus aunt and niece.|"}},
         kComplete},
        {"great-uncle", l(1), r(3),
         {{"Direct family link",
           "Common ancestor Zed Root is parent of L1 Lane and great-grandparent of R3 Reed|"
           "L1 Lane and R3 Reed are thus great-uncle and great-niece.|"}},
         kComplete},
        {"3-greats-aunt", r(1), l(5),
         {{"Direct family link",
           "Common ancestor Zed Root is parent of R1 Reed and 3-greats-grandparent of L5 Lane|"
           "R1 Reed and L5 Lane are thus 3-greats-aunt and 3-greats-nephew.|"}},
         kComplete},
        {"6-greats-aunt", r(1), l(8),
         {{"Direct family link",
           "Common ancestor Zed Root is parent of R1 Reed and 6-greats-grandparent of L8 Lane|"
           "R1 Reed and L8 Lane are thus 6-greats-aunt and 6-greats-nephew.|"}},
         kComplete},
        {"first cousins once removed, the nearer named first", r(3), l(2),
         {{"Direct family link",
           "Common ancestor Zed Root is grandparent of L2 Lane and great-grandparent of R3 Reed|"
           "L2 Lane and R3 Reed are thus first cousins once removed.|"}},
         kComplete},
        {"cousins who married each other", l(2), r(2),
         {{"Direct family link",
           "Common ancestor Zed Root is grandparent of L2 Lane and grandparent of R2 Reed|"
           "L2 Lane and R2 Reed are thus first cousins.|"},
          {"Selections are married/partners", "L2 Lane and R2 Reed are married/partners."}},
         kComplete},
        {"second cousins twice removed", l(3), r(5),
         {{"Direct family link",
           "Common ancestor Zed Root is great-grandparent of L3 Lane and 3-greats-grandparent of R5 Reed|"
           "L3 Lane and R5 Reed are thus second cousins twice removed.|"}},
         kComplete},
        {"first cousins six-times removed", l(2), r(8),
         {{"Direct family link",
           "Common ancestor Zed Root is grandparent of L2 Lane and 6-greats-grandparent of R8 Reed|"
           "L2 Lane and R8 Reed are thus first cousins six-times removed.|"}},
         kComplete},
        {"sixth cousins once removed", r(8), l(7),
         {{"Direct family link",
           "Common ancestor Zed Root is 5-greats-grandparent of L7 Lane and 6-greats-grandparent of R8 Reed|"
           "L7 Lane and R8 Reed are thus sixth cousins once removed.|"}},
         kComplete},
        {"seventh cousins", l(8), r(8),
         {{"Direct family link",
           "Common ancestor Zed Root is 6-greats-grandparent of L8 Lane and 6-greats-grandparent of R8 Reed|"
           "L8 Lane and R8 Reed are thus seventh cousins.|"}},
         kComplete},
        {"common ancestor nine generations up is beyond the search", l(9), r(9),
         {{"No link found", "No link found after searching up to 10 generations"}}, kNoLinkEnd},
    });
}

// Links that run through a marriage. Where a partner stands in the chain, the text names the link
// through that partner, as in "Zed Root - spouse/partner of Yva Young -".
TEST_F(RelationshipCases, StepMarriedAndInLaws) {
    check({
        {"step-siblings", f.sam, l(1),
         {{"Parents of Selections are married/partners", "Sam Young and L1 Lane are step-siblings."}}, kCompleted},
        {"husband and wife", f.zed, f.zoe,
         {{"Selections are married/partners", "Zed Root and Zoe Root are married/partners."}}, kCompleted},
        {"stepmother", f.yva, l(1),
         {{"Direct ancestor by marriage", "Yva Young and L1 Lane are stepmother and stepson|"}}, kComplete},
        {"step-grandparent", f.yva, l(2),
         {{"Direct ancestor by marriage",
           "Zed Root - spouse/partner of Yva Young - and L2 Lane are grandparent and grandchild|"}},
         kComplete},
        {"father-in-law", f.walt, l(3),
         {{"Direct ancestor by marriage", "Walt West and L3 Lane are father-in-law and son-in-law|"}}, kComplete},
        {"a woman and her husband's grandfather", f.wanda, l(1),
         {{"Direct ancestor by marriage",
           "L1 Lane and L3 Lane - spouse/partner of Wanda West - are grandparent and grandchild|"}},
         kComplete},
        {"brothers-in-law", f.wes, l(3),
         {{"Family link by marriage",
           "Common ancestor Walt West is parent of Wes West and parent-in-law of L3 Lane|"
           "Wes West and L3 Lane are thus brothers-in-law.|"}},
         kComplete},
        {"sisters-in-law", f.pam, f.wanda,
         {{"Family link by marriage",
           "Common ancestor Walt West is parent of Wanda West and parent-in-law of Pam Pike|"
           "Wanda West and Pam Pike are thus sisters-in-law.|"}},
         kComplete},
        {"uncle by marriage", f.nell, f.mick,
         {{"Family link by marriage",
           "Common ancestor R2 Reed is parent of R3 Reed - spouse of Mick Marsh - and grandparent of Nell Reed|"
           "Mick Marsh and Nell Reed are thus uncle and niece (by marriage).|"}},
         kComplete},
        {"cousin by marriage, near side the other person", f.mick, l(2),
         {{"Family link by marriage",
           "Common ancestor Zed Root is grandparent of L2 Lane and great-grandparent of R3 Reed - spouse of Mick "
           "Marsh|L2 Lane and Mick Marsh are thus first cousins once removed (by marriage).|"}},
         kComplete},
        {"cousin by marriage, near side the partner", f.mick, l(4),
         {{"Family link by marriage",
           "Common ancestor Zed Root is great-grandparent of R3 Reed - spouse of Mick Marsh - and "
           "great-great-grandparent of L4 Lane|Mick Marsh and L4 Lane are thus second cousins once removed (by "
           "marriage).|"}},
         kComplete},
    });
}

// Two people joined only through partners: both partnered to one person, or partnered to two
// people who are siblings or half-siblings. All of these end with kTwoMarriagesEnd.
TEST_F(RelationshipCases, TwoMarriagesAndNoLink) {
    check({
        {"two wives of one man", f.zoe, f.yva,
         {{"Link via two marriages", "Zoe Root and Yva Young are both partners/spouses of Zed Root"}},
         kTwoMarriagesEnd},
        {"partners who are siblings", l(3), f.pam,
         {{"Link via two marriages",
           "Wanda West (spouse/partner of L3 Lane) and Wes West (spouse/partner of Pam Pike) are siblings"}},
         kTwoMarriagesEnd},
        {"partners who are half-siblings", f.sue, f.hana,
         {{"Link via two marriages",
           "Sam Young (spouse/partner of Sue Shaw) and Hal Root (spouse/partner of Hana Hill) are half-siblings"}},
         kTwoMarriagesEnd},
        {"not linked", f.olaf, f.zed, {{"No link found", "No link found after searching up to 10 generations"}},
         kNoLinkEnd},
        // L5's marriage has an assumed wife: she is nobody, so she cannot
        // stand at an empty place of Olaf's table as his mother would.
        {"an assumed partner is not a person", l(5), f.olaf,
         {{"No link found", "No link found after searching up to 10 generations"}}, kNoLinkEnd},
    });
}

TEST(RelationshipPicks, TheFirstPickWaitsForTheSecondAndTheSearchSaysWhatItDoes) {
    RelationshipFamily f;
    // After only the first pick, the prompt names that person and waits for the second.
    EXPECT_EQ(relationshipFirstPickPrompt(f.b.db, f.zoe),
              "... relationship between Zoe Root and .. (click on second individual)");

    // Even with no link, the first prompt of the search names both people in the order they were
    // picked, and the answer keeps that order.
    const Search result = relate(f.b.db, f.zoe, f.olaf);
    EXPECT_EQ(result.prompts.at(0), "... relationship between Zoe Root and Olaf Odd");
    EXPECT_EQ(result.prompts.back(), kNoLinkEnd);
    EXPECT_EQ(result.messages.at(0).icon, MessageIcon::Exclamation);
    EXPECT_EQ(result.answer.kind, RelationshipKind::NoLink);
    EXPECT_EQ(result.answer.first, f.zoe);
    EXPECT_EQ(result.answer.second, f.olaf);
}

TEST(RelationshipPicks, ThePleaseWaitLineFollowsATriedParentStep) {
    RelationshipFamily f;
    // The wait line is looked for anywhere among the prompts, because other prompt lines come
    // before and after it.
    const Search tried = relate(f.b.db, f.zed, f.l[3]);  // L3 has parents, Zed has marriages
    EXPECT_NE(std::find(tried.prompts.begin(), tried.prompts.end(),
                        "searching for link between Zed Root and L3 Lane... please wait"),
              tried.prompts.end());
    const Search untried = relate(f.b.db, f.olaf, f.zed);  // Zed has no parents
    for (const std::string& line : untried.prompts) EXPECT_EQ(line.find("searching for link"), std::string::npos);
}

TEST(RelationshipPicks, TheNearerPersonBecomesTheFirst) {
    RelationshipFamily f;
    ScriptedPrompter prompter;
    RelationshipSearch state;
    // R3 is three generations below Zed Root and L2 only two, so L2, the nearer, becomes first.
    state.firstperson = f.r[3];
    state.secondperson = f.l[2];
    const RelationshipAnswer answer = findRelationship(f.b.db, state, prompter);
    EXPECT_EQ(answer.first, f.l[2]);
    EXPECT_EQ(answer.second, f.r[3]);
    // The swap is written back into state as well as the answer, so a caller that reads state
    // afterwards sees the new order.
    EXPECT_EQ(state.firstperson, f.l[2]);
    EXPECT_EQ(state.secondperson, f.r[3]);
    EXPECT_TRUE(prompter.messages.empty());  // the answer is shown by its caller
}

// Beside its words, an answer names the kind of link, the two people in the
// order the words name them, the generations up from each, and the common
// ancestor or the marriage the link runs through.
TEST(RelationshipAnswers, NameTheLinkAndThePeopleOnIt) {
    RelationshipFamily f;
    // upFromFirst and upFromSecond are generations from each person up to the link. marriedPair is
    // set only for a married answer and is otherwise two zeros.
    struct Case {
        const char* what;
        int a;
        int b;
        RelationshipKind kind;
        int first;
        int second;
        int upFromFirst;
        int upFromSecond;
        int commonAncestor;
        std::array<int, 2> marriedPair;
        bool alsoMarried;
    };
    const std::vector<Case> cases{
        {"same person", f.zed, f.zed, RelationshipKind::SamePerson, f.zed, f.zed, 0, 0, 0, {}, false},
        {"siblings", f.l[1], f.r[1], RelationshipKind::Siblings, f.l[1], f.r[1], 1, 1, 0, {}, false},
        {"child picked first", f.l[1], f.zed, RelationshipKind::ParentAndChild, f.zed, f.l[1], 0, 1, 0, {}, false},
        {"direct line", f.zed, f.l[3], RelationshipKind::DirectLine, f.zed, f.l[3], 0, 3, 0, {}, false},
        {"cousins who married", f.l[2], f.r[2], RelationshipKind::CommonAncestor, f.l[2], f.r[2], 2, 2, f.zed, {},
         true},
        {"married", f.wes, f.pam, RelationshipKind::Married, f.wes, f.pam, 0, 0, 0, {f.wes, f.pam}, false},
        {"no link", f.zoe, f.olaf, RelationshipKind::NoLink, f.zoe, f.olaf, 0, 0, 0, {}, false},
    };
    // For cousins who married, alsoMarried is set and words holds two entries, matching the two
    // boxes that case shows in CommonAncestor.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RelationshipAnswer answer = relate(f.b.db, c.a, c.b).answer;
        EXPECT_EQ(answer.kind, c.kind);
        EXPECT_EQ(answer.first, c.first);
        EXPECT_EQ(answer.second, c.second);
        EXPECT_EQ(answer.generationsFromFirst, c.upFromFirst);
        EXPECT_EQ(answer.generationsFromSecond, c.upFromSecond);
        EXPECT_EQ(answer.commonAncestor, c.commonAncestor);
        EXPECT_EQ(answer.marriedPair, c.marriedPair);
        EXPECT_EQ(answer.alsoMarried, c.alsoMarried);
        EXPECT_EQ(answer.words.size(), c.alsoMarried ? 2u : 1u);
    }
}

TEST(RelationshipLinks, LinksOutsideTheTablesCountAsAbsent) {
    FamilyBuilder b;
    const int ann = b.woman("Ann", "Stray");
    const int bob = b.man("Bob", "Stray");
    const int cy = b.man("Cy", "Stray");
    // A family ID and a person ID are built past the table bounds, so every link below points
    // outside the tables.
    const int outside = b.db.familyBound() + 5;
    b[ann].parentfamily = static_cast<int16_t>(outside);
    // Ann and Bob share the same out-of-range parent family. If it were read as a real family they
    // would be siblings; counted as absent, it links them to nothing.
    b[bob].parentfamily = static_cast<int16_t>(outside);
    b[bob].spousecount = 1;
    b[bob].spousefamilies[1] = static_cast<int16_t>(outside);
    // Cy's marriage is made with 0 as the wife, then given a wife ID beyond the person table.
    const int f = b.marry(cy, 0);
    b.db.family(f).wife() = static_cast<int16_t>(b.db.individualBound() + 7);  // an ID beyond the table

    // Each pair is tried in both orders, and each must give exactly one box, "No link found".
    for (auto [a, bb] : {std::pair{ann, bob}, std::pair{bob, ann}, std::pair{cy, ann}, std::pair{ann, cy}}) {
        const Search result = relate(b.db, a, bb);
        ASSERT_EQ(result.messages.size(), 1u);
        EXPECT_EQ(result.messages[0].caption, "No link found");
    }
}

TEST(RelationshipText, BreaksBecomeLinesAndATrailingOneIsDropped) {
    // Each LF CR LF CR becomes one "\n" and a break at the end is dropped. Two breaks in a row
    // keep both: "a\n\r\n\r\n\r\n\rb" gives "a\n\nb".
    EXPECT_EQ(withPlainBreaks("one\n\r\n\rtwo\n\r\n\r"), "one\ntwo");
    EXPECT_EQ(withPlainBreaks("plain"), "plain");
    EXPECT_EQ(withPlainBreaks("a\n\r\n\r\n\r\n\rb"), "a\n\nb");
}

}  // namespace
}  // namespace gorvane::test

namespace gorvane::test {
namespace {

// A name's parts are joined by one space only where both are there, and no
// line of an answer begins or ends with a space, whoever is named in it.
TEST(RelationshipText, NamesWithoutASurnameOrForenamesLeaveNoDoubleOrTrailingSpaces) {
    FamilyBuilder b;
    // Some names here have only forenames and some only a surname, so every way of joining an
    // empty part is exercised.
    const int king = b.man("Henry VIII", "");
    const int queen = b.woman("", "Seymour");
    const int son = b.man("Edward VI", "");
    const int grey = b.woman("Jane", "Grey");
    const int mary = b.woman("Mary", "");
    b.marry(king, queen, {son, mary});
    // 0 stands in the husband's place, so Jane Grey's parent family has Mary as mother and no
    // father.
    b.marry(0, mary, {grey});

    const Search married = relate(b.db, king, queen);
    ASSERT_FALSE(married.messages.empty());
    // A surname alone appears with no leading space before it.
    EXPECT_EQ(married.messages[0].text, "Henry VIII and Seymour are married/partners.");
    const Search parent = relate(b.db, king, son);
    ASSERT_FALSE(parent.messages.empty());
    EXPECT_EQ(parent.messages[0].text, "Henry VIII and Edward VI are father and son.");
    const Search cousin = relate(b.db, son, grey);
    ASSERT_FALSE(cousin.messages.empty());
    EXPECT_EQ(cousin.messages[0].text, withBreaks("Common ancestor Henry VIII is parent of Edward VI and grandparent of "
                                                  "Jane Grey|Edward VI and Jane Grey are thus uncle and niece.|"));

    // Every ordered pair of the five people is searched, and every line of every box is checked
    // after its breaks are made plain.
    for (int a : {king, queen, son, grey, mary}) {
        for (int c : {king, queen, son, grey, mary}) {
            if (a == c) continue;
            for (const RecordedMessage& shown : relate(b.db, a, c).messages) {
                const std::string plain = withPlainBreaks(shown.text);
                EXPECT_EQ(plain.find("  "), std::string::npos) << plain;
                EXPECT_EQ(plain.find(" \n"), std::string::npos) << plain;
                EXPECT_EQ(plain.find("\n "), std::string::npos) << plain;
                EXPECT_NE(plain.back(), ' ') << plain;
                EXPECT_NE(plain.front(), ' ') << plain;
            }
        }
    }
}

TEST(RelationshipText, TrimmedLinesKeepTheirBreaks) {
    // Spaces around each line are trimmed while the LF CR LF CR breaks stay. A double space inside
    // a line is kept, as the second check shows.
    EXPECT_EQ(withTrimmedLines("  one \n\r\n\r two  \n\r\n\r"), "one\n\r\n\rtwo\n\r\n\r");
    EXPECT_EQ(withTrimmedLines("The same person has been selected twice!  The search is cancelled"),
              "The same person has been selected twice!  The search is cancelled");
}

}  // namespace
}  // namespace gorvane::test
