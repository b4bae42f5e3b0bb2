// The search for every link on one hand-made family (every_link_family.h):
// a table of pairs, each with every line the search lists, nearest first.
#include <gtest/gtest.h>

#include "every_link_family.h"
#include "search/all_relationships/all_relationships.h"
#include "search/relationship/relationship_finder.h"
#include "files/gedcom/gedcom_reader.h"
#include "files/commands/open_command.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"

namespace gorvane::test {
namespace {

// Selects which parent-family source find() hands the search. Table reads the parent links the
// builder wrote into the database; Marked reads the PEDI, _FREL and _MREL lines kept from the
// record text.
enum class Parents { Table, Marked };

// One row of a table-driven check: a label for the trace, the two person ids in search order, the
// exact link texts in listed order, and the parent source.
struct Case {
    const char* what;
    int a;
    int b;
    // An empty vector means the pair must have no link at all.
    std::vector<std::string> lines;
    Parents parents = Parents::Table;
};

class EveryLink : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so the family must come first: kept reads its
    // marked records, and marks and table read its database.
    EveryLinkFamily f;
    KeptRecordText kept{f.markedRecords()};
    // Built from kept, so these marks see Ada's PEDI lines and the _FREL/_MREL lines of Sten's
    // family; the table source sees only the links the builder made.
    MarkedParentFamilies marks = markedParentFamilies(f.b.db, kept);
    TableParentFamilies table{f.b.db};

    // Defaults to the table source and to kListedLinks, so any pair with more links than that
    // would show a nonzero notListed in check().
    AllRelationships find(int a, int b, Parents parents = Parents::Table, std::size_t limit = kListedLinks) {
        // The static_cast gives both arms of the conditional the common base type; the two derived
        // types could not otherwise form one conditional expression.
        const ParentFamilies& source = parents == Parents::Marked ? static_cast<const ParentFamilies&>(marks) : table;
        return findAllRelationships(f.b.db, source, a, b, limit);
    }

    // Compares only each link's text, in order, so a change of order fails as surely as a change
    // of wording. Every case must also have nothing cut by the limit and two different people.
    void check(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            // Tags every failure below with the case label, since all cases share one test.
            SCOPED_TRACE(c.what);
            const AllRelationships answer = find(c.a, c.b, c.parents);
            std::vector<std::string> lines;
            for (const RelationshipLink& link : answer.links) lines.push_back(link.text);
            EXPECT_EQ(lines, c.lines);
            EXPECT_EQ(answer.notListed, 0u);
            EXPECT_FALSE(answer.samePerson);
        }
    }
};

// Amy and Bart share two routes: her father's parents are two generations above each of them, and
// her mother Wendy is one above Amy and four above Bart. The shorter route is listed first. For
// Bart and Wendy, the direct four-generation line comes before the in-law line, although the
// in-law line spans fewer generations.
TEST_F(EveryLink, TheNearestLinkComesFirst) {
    check({
        {"first cousins before the half link through the mother", f.amy, f.bart,
         {"Common ancestors Gus Gale and Gina Gale are grandparents of Amy Gale and grandparents of Bart Orr; Amy Gale "
          "and Bart Orr are thus first cousins.",
          "Common ancestor Wendy Wade is parent of Amy Gale and great-great-grandparent of Bart Orr; Amy Gale and "
          "Bart Orr are thus half-great-great-aunt and half-great-great-nephew."}},
        {"a blood link before a link by marriage of fewer generations", f.bart, f.wendy,
         {"Wendy Wade and Bart Orr are great-great-grandparent and great-great-grandchild.",
          "Common ancestors Gus Gale and Gina Gale are parents of Fred Gale - spouse of Wendy Wade - and grandparents "
          "of Bart Orr; Wendy Wade and Bart Orr are thus aunt and nephew (by marriage)."}},
    });
}

// The classic finder takes the first common ancestor in its table order:
// Amy's mother, before her father's parents.
TEST_F(EveryLink, TheClassicFinderNamesTheFartherLinkForTheSamePair) {
    ScriptedPrompter prompter;
    RelationshipSearch state;
    state.firstperson = f.amy;
    state.secondperson = f.bart;
    // The classic finder takes its pair from the search state rather than from arguments, and it
    // returns its words in boxes; only the first box is checked.
    const RelationshipAnswer answer = findRelationship(f.b.db, state, prompter);
    ASSERT_FALSE(answer.words.empty());
    // Wendy's half link in the classic answer's first box, against first cousins at index 0 of the
    // full search, shows that the two finders pick different links first for the same pair.
    EXPECT_NE(answer.words[0].text.find("Common ancestor Wendy Wade is parent of Amy Gale"), std::string::npos);
    EXPECT_NE(find(f.amy, f.bart).links.at(0).text.find("first cousins."), std::string::npos);
}

// Worked numbers: L12 is 12 generations below Old and Olga, and a grandparent is 2, so the words
// are 10-greats and the cousins are eleventh (12 minus 1). R1 is 1 below and L12 is 12 below, a
// gap of 11, which gives 10-greats-aunt. Gus and Gina are 3 above Ivy and 2 above Bart, which
// gives first cousins once removed. Wendy is 2 above Ivy and 4 above Bart, which gives half first
// cousins twice removed.
TEST_F(EveryLink, DeepLinksAndHalfRelations) {
    check({
        {"common ancestors twelve generations up", f.lane(12), f.reed(12),
         {"Common ancestors Old Root and Olga Root are 10-greats-grandparents of L12 Lane and 10-greats-grandparents "
          "of R12 Reed; L12 Lane and R12 Reed are thus eleventh cousins."}},
        {"a direct line of twelve generations", f.old, f.lane(12),
         {"Old Root and L12 Lane are 10-greats-grandparent and 10 greats-grandchild."}},
        {"an aunt eleven generations apart", f.lane(12), f.reed(1),
         {"Common ancestors Old Root and Olga Root are parents of R1 Reed and 10-greats-grandparents of L12 Lane; R1 "
          "Reed and L12 Lane are thus 10-greats-aunt and 10-greats-nephew."}},
        {"half-siblings", f.amy, f.sid,
         {"Common ancestor Wendy Wade is parent of Amy Gale and parent of Sid Orr; Amy Gale and Sid Orr are thus "
          "half-siblings."}},
        {"half first cousins twice removed, after the full link", f.ivy, f.bart,
         {"Common ancestors Gus Gale and Gina Gale are grandparents of Bart Orr and great-grandparents of Ivy Gale; "
          "Bart Orr and Ivy Gale are thus first cousins once removed.",
          "Common ancestor Wendy Wade is grandparent of Ivy Gale and great-great-grandparent of Bart Orr; Ivy Gale and "
          "Bart Orr are thus half first cousins twice removed."}},
    });
}

// Bo's sex code is "U", so the words for Bo are neutral (parent, siblings, aunt or uncle). The
// other person keeps sexed words where the sex is given, such as son for Bix and niece for Amy.
TEST_F(EveryLink, UnknownSexGetsNeutralWords) {
    check({
        {"parent", f.bix, f.bo, {"Bo Gale and Bix Gale are parent and son."}},
        {"sibling", f.bo, f.fred,
         {"Common ancestors Gus Gale and Gina Gale are parents of Bo Gale and parents of Fred Gale; Bo Gale and Fred "
          "Gale are thus siblings."}},
        {"aunt or uncle", f.amy, f.bo,
         {"Common ancestors Gus Gale and Gina Gale are parents of Bo Gale and grandparents of Amy Gale; Bo Gale and "
          "Amy Gale are thus aunt or uncle and niece."}},
        {"cousin", f.bix, f.amy,
         {"Common ancestors Gus Gale and Gina Gale are grandparents of Bix Gale and grandparents of Amy Gale; Bix "
          "Gale and Amy Gale are thus first cousins."}},
    });
}

// Every case uses the marked source. Ada's record lists the adoptive family first, yet the birth
// family still gives a plain father. Sara is reached through Stella's step mark, so her line ends
// with "through a step-parent". Sten and Stu get two lines: one through the shared step-parent and
// one through the marriage of their parents.
TEST_F(EveryLink, MarkedParentFamiliesNameAdoptedFosterAndStepLinks) {
    check({
        {"PEDI birth: the natural father", f.ada, f.nat, {"Nat Nash and Ada Nash are father and daughter."},
         Parents::Marked},
        {"PEDI adopted, listed first in the record", f.ada, f.pat,
         {"Pat Page and Ada Nash are adoptive father and adopted daughter."}, Parents::Marked},
        {"the adoptive parents' own daughter", f.ada, f.pia,
         {"Common ancestors Pat Page and Pam Page are adoptive parents of Ada Nash and parents of Pia Page; Ada Nash "
          "and Pia Page are thus adopted siblings."},
         Parents::Marked},
        {"PEDI foster", f.fern, f.pam, {"Pam Page and Fern Ford are foster mother and foster daughter."},
         Parents::Marked},
        {"_FREL Natural", f.sten, f.hugo, {"Hugo Hale and Sten Hale are father and son."}, Parents::Marked},
        {"_MREL Step", f.sten, f.stella,
         {"Stella Sun and Sten Hale are stepmother and stepson."}, Parents::Marked},
        {"a step-parent's mother", f.sten, f.sara,
         {"Sara Sun and Sten Hale are grandparent and grandchild (through a step-parent)."}, Parents::Marked},
        {"the step-parent's son", f.sten, f.stu,
         {"Common ancestor Stella Sun is step-parent of Sten Hale and parent of Stu Sun; Sten Hale and Stu Sun are "
          "thus step-siblings.",
          "Hugo Hale (parent of Sten Hale) and Stella Sun (parent of Stu Sun) are married/partners; Sten Hale and Stu "
          "Sun are thus step-siblings."},
         Parents::Marked},
    });
}

// These pairs use the table source. The builder put Ada only in her birth family, so Pat gives no
// line. Stella is the wife in Hugo's family, so she reads as Sten's plain mother, and Stu becomes
// his half-sibling.
TEST_F(EveryLink, WithoutMarksTheTablesFamilyIsTheNaturalOne) {
    check({
        {"no adoption in the tables", f.ada, f.pat, {}},
        {"the mother in the tables", f.sten, f.stella, {"Stella Sun and Sten Hale are mother and son."}},
        {"half-siblings in the tables", f.sten, f.stu,
         {"Common ancestor Stella Sun is parent of Sten Hale and parent of Stu Sun; Sten Hale and Stu Sun are thus "
          "half-siblings."}},
    });
}

// Max's two marriages each give a line for Carl: the one through Ann, with Cole alone, is listed
// before the one through Bea, with Cole and Cora. In the Ann–Bea and L2–R2 cases the blood line
// precedes the line by marriage.
TEST_F(EveryLink, EveryMarriageGivesItsLinks) {
    check({
        {"in-laws through the first and the second marriage", f.max, f.carl,
         {"Common ancestor Cole Cobb is parent of Carl Cobb and parent-in-law of Max Moss; Carl Cobb and Max Moss are "
          "thus half-brothers-in-law.",
          "Common ancestors Cole Cobb and Cora Cobb are parents of Carl Cobb and parents-in-law of Max Moss; Carl "
          "Cobb and Max Moss are thus brothers-in-law."}},
        {"two wives of one man, who are half-sisters: the blood link first", f.ann, f.bea,
         {"Common ancestor Cole Cobb is parent of Ann Cobb and parent of Bea Cobb; Ann Cobb and Bea Cobb are thus "
          "half-siblings.",
          "Ann Cobb and Bea Cobb are both partners/spouses of Max Moss."}},
        {"a couple related by blood and by marriage: the blood link first", f.lane(2), f.reed(2),
         {"Common ancestors Old Root and Olga Root are grandparents of L2 Lane and grandparents of R2 Reed; L2 Lane and "
          "R2 Reed are thus first cousins.",
          "L2 Lane and R2 Reed are married/partners."}},
        {"parent-in-law", f.hank, f.gus, {"Gus Gale and Hank Orr are father-in-law and son-in-law."}},
        {"grandparent of a partner", f.fay, f.sid,
         {"Sid Orr and Hank Orr - spouse/partner of Fay Gale - are grandparent and grandchild."}},
    });
}

// pathLines renders a link's path one step per line: the first line is the first person, and each
// later line names the relation to the line before.
TEST_F(EveryLink, ThePathRunsFromTheFirstPersonToTheSecond) {
    const AllRelationships answer = find(f.ivy, f.bart);
    ASSERT_EQ(answer.links.size(), 2u);
    EXPECT_EQ(pathLines(f.b.db, answer.links[0].path),
              (std::vector<std::string>{"Ivy Gale", "child of Amy Gale", "child of Fred Gale",
                                        "child of Gus Gale and Gina Gale", "parents of Fay Gale", "parent of Bart Orr"}));
    // The path climbs 3 steps from Ivy to Gus and Gina and descends 2 to Bart, giving 5
    // generations in all; 3 is the longer of the two sides.
    EXPECT_EQ(answer.links[0].generations, 5);
    EXPECT_EQ(answer.links[0].fartherGenerations, 3);

    // With Carl first, the second link runs through Bea and ends at her spouse Max.
    const AllRelationships inLaw = find(f.carl, f.max);
    ASSERT_EQ(inLaw.links.size(), 2u);
    EXPECT_EQ(pathLines(f.b.db, inLaw.links[1].path),
              (std::vector<std::string>{"Carl Cobb", "child of Cole Cobb and Cora Cobb", "parents of Bea Cobb",
                                        "spouse/partner of Max Moss"}));

    // With marked parents, the adoptive step is named as such in the path.
    const AllRelationships adopted = find(f.ada, f.pia, Parents::Marked);
    ASSERT_EQ(adopted.links.size(), 1u);
    EXPECT_EQ(pathLines(f.b.db, adopted.links[0].path),
              (std::vector<std::string>{"Ada Nash", "adopted child of Pat Page and Pam Page", "parents of Pia Page"}));
}

// With a limit of 1, only the nearer of Ivy and Bart's two links is listed, and notListed counts
// the one left out.
TEST_F(EveryLink, ALimitListsTheNearestAndCountsTheRest) {
    const AllRelationships answer = find(f.ivy, f.bart, Parents::Table, 1);
    ASSERT_EQ(answer.links.size(), 1u);
    EXPECT_NE(answer.links[0].text.find("first cousins once removed"), std::string::npos);
    EXPECT_EQ(answer.notListed, 1u);
}

// Olga and Cole belong to separate branches with no ancestor or marriage in common, so the result
// is empty and nothing is counted.
TEST_F(EveryLink, TheSamePersonTwiceAndNoLink) {
    EXPECT_TRUE(find(f.amy, f.amy).samePerson);
    const AllRelationships none = find(f.olga, f.cole);
    EXPECT_FALSE(none.samePerson);
    EXPECT_TRUE(none.links.empty());
    EXPECT_EQ(none.notListed, 0u);
}

// A file can make a person their own ancestor: the walks still end.
TEST(EveryLinkLoops, ALoopOfAncestorsEnds) {
    // Ann and Bob are each the other's only parent, through two families, so a walk up the parents
    // would circle unless the search stops revisiting people. One line comes back for each family,
    // each naming the parent first.
    FamilyBuilder b;
    const int ann = b.woman("Ann", "Loop");
    const int bob = b.man("Bob", "Loop");
    // As used throughout these tests, marry takes husband, wife and children, and 0 leaves a place
    // empty: Bob's family has no wife, and Ann's family has no husband.
    b.marry(bob, 0, {ann});
    b.marry(0, ann, {bob});
    TableParentFamilies table(b.db);
    std::vector<std::string> lines;
    for (const RelationshipLink& link : findAllRelationships(b.db, table, ann, bob).links) lines.push_back(link.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"Ann Loop and Bob Loop are mother and son.",
                                               "Bob Loop and Ann Loop are father and daughter."}));
}

// A real file with many links by marriage: Juan Carlos [435] and Charles
// Haakon VII [71] of royal92.ged. The blood links come first, nearest first,
// the first of them the one the classic finder gives; a couple who are both
// common ancestors is one line; the links by marriage follow.
TEST(EveryLinkInAFile, BloodLinksFirstNearestFirstThenByMarriage) {
    // The whole file is read into memory before parsing; the person ids used below are numbers
    // assigned at load time.
    std::string bytes;
    ASSERT_TRUE(readWholeFile(realworldPath("gedcom-standard/royal92.ged"), bytes));
    Database db;
    ASSERT_TRUE(readGedcom(bytes, db, ReadOptions{}).loaded);
    const int juanCarlos = 435;
    const int haakon = 71;
    // The result is dereferenced with * to reach the ParentFamilies the search takes.
    const auto parents = parentFamiliesOfFile(db);
    const AllRelationships all = findAllRelationships(db, *parents, juanCarlos, haakon);
    ASSERT_GT(all.links.size(), 10u);

    ScriptedPrompter prompter;
    RelationshipSearch state;
    state.firstperson = juanCarlos;
    state.secondperson = haakon;
    const RelationshipAnswer classic = findRelationship(db, state, prompter);
    std::string classicWords;
    // Joins every box of the classic answer with newlines so one find covers them all, and the
    // full text is printed on failure.
    for (const auto& box : classic.words) classicWords += box.text + "\n";
    EXPECT_NE(classicWords.find("Common ancestor George_II Hanover is 4-greats-grandparent of Charles Haakon_VII and "
                                "6-greats-grandparent of Juan Carlos"),
              std::string::npos)
        << classicWords;
    const std::string& first = all.links[0].text;
    EXPECT_EQ(all.links[0].group, LinkGroup::Blood);
    // The classic finder names one common ancestor, while the first listed link names the couple
    // together.
    EXPECT_NE(first.find("Common ancestors George_II Hanover and Caroline of_Ansbach are 4-greats-grandparents of "
                         "Charles Haakon_VII and 6-greats-grandparents of Juan Carlos"),
              std::string::npos)
        << first;
    EXPECT_NE(first.find("fifth cousins twice removed."), std::string::npos) << first;

    // byMarriage latches true at the first link by marriage; from then on every link must also be
    // by marriage, so any blood link after it fails.
    bool byMarriage = false;
    for (std::size_t k = 0; k < all.links.size(); ++k) {
        const RelationshipLink& link = all.links[k];
        SCOPED_TRACE(link.text);
        if (link.group == LinkGroup::Marriage) byMarriage = true;
        EXPECT_EQ(link.group == LinkGroup::Marriage, byMarriage) << "a blood link after a link by marriage";
        // Neither spouse of the common couple may appear alone as a common ancestor in any line.
        EXPECT_EQ(link.text.find("Common ancestor George_II Hanover is"), std::string::npos) << "half of a couple";
        EXPECT_EQ(link.text.find("Common ancestor Caroline of_Ansbach is"), std::string::npos) << "half of a couple";
        // Order is checked only between neighbours in the same group; the first link, and the
        // first link of a new group, have nothing to compare against.
        if (k == 0 || link.group != all.links[k - 1].group) continue;
        const RelationshipLink& before = all.links[k - 1];
        // Within a group, generations must not decrease, and on a tie fartherGenerations must not
        // decrease.
        EXPECT_TRUE(before.generations < link.generations ||
                    (before.generations == link.generations && before.fartherGenerations <= link.fartherGenerations))
            << "after " << before.text;
    }
    // The file must yield at least one link by marriage after the blood links.
    EXPECT_TRUE(byMarriage);
}

}  // namespace
}  // namespace gorvane::test
