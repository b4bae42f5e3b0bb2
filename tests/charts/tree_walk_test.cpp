/*
 * Tests for the tree walk and for how the walk's nodes are placed on the grid. Each test builds a
 * small family and calls build, which uses a fresh walk state and a generation limit from option
 * 11. It then compares the nodes as "forenames/flags" strings or the occupied cells of each
 * generation. Flag values are sums of the bits named in the first test's comment, plus 64, which
 * appears on descendants who repeat their parent's surname, and 128, which marks a family already
 * reached. Other tests cover marriage numbering, missing partners, intermarriage, option 81, the
 * generation limit, hidden descendants, broken links and people of unknown sex.
 */
#include <gtest/gtest.h>

#include "charts/traditional/tree_walk.h"
#include "family_builder.h"
#include "tree_test_helpers.h"

using namespace gorvane;
using namespace gorvane::test;

namespace {

using Names = std::vector<std::string>;

}  // namespace

TEST(TreeWalk, CoupleWithThreeChildrenGetsBarAndLinkFlags) {
    FamilyBuilder b;
    const int s = b.man("John", "Smith");
    const int w = b.woman("Mary", "Brown");
    const int a = b.woman("Ann", "Jones");
    const int bb = b.man("Bob", "Jones");
    const int c = b.man("Carl", "Jones");
    b.marry(s, w, {a, bb, c});
    const BuiltTree tree = build(b.db, b.params, s);
    // SpouseFollows 32; PartnerNode 16 + ChildrenBelow 8; NonRoot 1, NotFirstChild 2, MoreSiblings 4.
    EXPECT_EQ(walkedNodes(b.db, tree.nodes), (Names{"John/32", "Mary/24", "Ann/5", "Bob/7", "Carl/3"}));
    // The walk reaches two generations: the couple, then their children.
    EXPECT_EQ(tree.deepest, 2);
}

TEST(TreeWalk, FirstMarriageWithoutPartnerHangsChildrenBelowTheDescendant) {
    FamilyBuilder b;
    const int s = b.woman("Jane", "Smith");
    const int x = b.man("Xavier", "Smith");
    const int y = b.man("Yann", "Smith");
    // A family with no husband: as Jane's first marriage it adds no partner node, so the children
    // hang straight under her.
    b.marry(0, s, {x, y});
    const BuiltTree tree = build(b.db, b.params, s);
    EXPECT_EQ(walkedNodes(b.db, tree.nodes), (Names{"Jane/8", "Xavier/5", "Yann/3"}));
    // The midpoint of columns 2 and 1 (counted from the right) is 1: above Yann.
    EXPECT_EQ(placedNames(b.db, tree.grid), (Names{"2:Jane", "1:Xavier 2:Yann"}));
    // Jane's cell carries only ChildrenBelow, with no partner or spouse link.
    EXPECT_EQ(tree.grid.at(1, 2).flags, ChildrenBelow);
}

TEST(TreeWalk, LaterMarriageWithoutPartnerGetsAStandInPartner) {
    FamilyBuilder b;
    const int s = b.man("John", "Smith");
    const int w = b.woman("Mary", "Brown");
    const int a = b.man("Al", "Smith");
    const int z = b.man("Zed", "Smith");
    b.marry(s, w, {a});
    b.marry(s, 0, {z});
    const BuiltTree tree = build(b.db, b.params, s);
    // Mary: PartnerNode, SpouseFollows, ChildrenBelow; the stand-in: PartnerNode, ChildrenBelow.
    EXPECT_EQ(walkedNodes(b.db, tree.nodes), (Names{"John/32", "Mary/56", "Al/65", "?/24", "Zed/65"}));
    EXPECT_EQ(tree.nodes[3].id, kUnknownPartner);
    EXPECT_EQ(tree.nodes[3].marriagenumber, 2);
}

TEST(TreeWalk, ThreeMarriagesAreNumberedAndLinked) {
    FamilyBuilder b;
    const int s = b.man("John", "Smith");
    const int w1 = b.woman("Ann", "Ash");
    const int w2 = b.woman("Beth", "Birch");
    const int w3 = b.woman("Cath", "Cedar");
    const int f1 = b.marry(s, w1);
    b.addChildren(f1, b.children(5, "Smith", "K"));
    b.marry(s, w2);
    b.marry(s, w3, {b.man("Lee", "Smith")});
    const BuiltTree tree = build(b.db, b.params, s);
    // K1 lacks NotFirstChild (2) and K5 lacks MoreSiblings (4); Beth has SpouseFollows but no
    // ChildrenBelow, since her marriage is childless.
    EXPECT_EQ(walkedNodes(b.db, tree.nodes), (Names{"John/32", "Ann/56", "K1/69", "K2/71", "K3/71", "K4/71",
                                                    "K5/67", "Beth/48", "Cath/24", "Lee/65"}));
    EXPECT_EQ(tree.nodes[1].marriagenumber, 1);
    EXPECT_EQ(tree.nodes[7].marriagenumber, 2);
    EXPECT_EQ(tree.nodes[8].marriagenumber, 3);
    // The family field follows the order of the marry calls: Ann's family is 1 and Cath's is 3.
    EXPECT_EQ(tree.nodes[1].family, 1);
    EXPECT_EQ(tree.nodes[8].family, 3);

    // The partners stand to the right of John; Beth, who has no children,
    // closes up to Ann, and the empty cell between Beth and Cath carries the
    // marriage link.
    const TreeGrid& g = tree.grid;
    EXPECT_EQ(placedNames(b.db, g), (Names{"2:John 3:Ann 4:Beth 6:Cath", "1:K1 2:K2 3:K3 4:K4 5:K5 6:Lee"}));
    // Column 5 holds no person but carries the link flags from Beth on to Cath.
    EXPECT_EQ(g.at(1, 5).id, 0);
    EXPECT_EQ(g.at(1, 5).flags, PartnerNode | SpouseFollows);
    // Column 1 has nothing passing through it, so it has no flags at all.
    EXPECT_EQ(g.at(1, 1).flags, 0);
}

TEST(TreeWalk, OneMarriageHasNoNumber) {
    FamilyBuilder b;
    const int s = b.man("John", "Smith");
    const int w = b.woman("Mary", "Brown");
    b.marry(s, w, {b.man("Al", "Smith")});
    // A lone marriage keeps marriagenumber 0, which is why the screen test's ". .m Mary" line has
    // no number.
    EXPECT_EQ(build(b.db, b.params, s).nodes[1].marriagenumber, 0);
}

namespace {

// Ann and Bob, children of John and Mary, married each other and had Kit.
struct Intermarried {
    FamilyBuilder b;
    int john, mary, ann, bob, kit;
    Intermarried() {
        john = b.man("John", "Smith");
        mary = b.woman("Mary", "Brown");
        ann = b.woman("Ann", "Smith");
        bob = b.man("Bob", "Smith");
        kit = b.man("Kit", "Smith");
        b.marry(john, mary, {ann, bob});
        // Ann and Bob, siblings, marry each other, so Kit's family can be reached through either
        // of them.
        b.marry(bob, ann, {kit});
    }
};

}  // namespace

TEST(TreeWalk, DescendantsMarriedToEachOtherShowTheBranchOnceByDefault) {
    Intermarried f;
    const BuiltTree tree = build(f.b.db, f.b.params, f.john);
    // Ann, then Bob as her partner with Kit below; then Bob as a descendant
    // with Ann as his partner, whose family was reached before (128).
    EXPECT_EQ(walkedNodes(f.b.db, tree.nodes),
              (Names{"John/32", "Mary/24", "Ann/101", "Bob/24", "Kit/65", "Bob/99", "Ann/144"}));
    // Kit is counted over all grid cells; by default the second visit to the family places nothing
    // below it.
    int kits = 0;
    for (const TreeCell& c : tree.grid.cells) kits += c.id == f.kit ? 1 : 0;
    EXPECT_EQ(kits, 1);
}

TEST(TreeWalk, DescendantsMarriedToEachOtherShowTheBranchTwiceWithOption81) {
    Intermarried f;
    // Option 81 repeats the branch: Ann becomes a plain partner (24) on the second visit and Kit
    // is walked again.
    f.b.params[81].set(1);
    const BuiltTree tree = build(f.b.db, f.b.params, f.john);
    EXPECT_EQ(walkedNodes(f.b.db, tree.nodes),
              (Names{"John/32", "Mary/24", "Ann/101", "Bob/24", "Kit/65", "Bob/99", "Ann/24", "Kit/65"}));
    int kits = 0;
    for (const TreeCell& c : tree.grid.cells) kits += c.id == f.kit ? 1 : 0;
    EXPECT_EQ(kits, 2);
}

TEST(TreeWalk, RepeatedSurnameIgnoresCaseAndTrailingBlanksAndNeverMarksPartners) {
    FamilyBuilder b;
    const int s = b.man("John", "Smith");
    const int w = b.woman("Mary", "Smith");  // a partner with the same surname
    // Lower case and trailing blanks still count as repeating Smith.
    const int same = b.man("Al", "smith  ");
    const int other = b.man("Bo", "Smithers");
    const int wife = b.woman("Cy", "Smith");
    b.marry(s, w, {same, other});
    // Di is compared with the surname of Bo Smithers, her father, not with Smith, so SMITH is not
    // a repeat.
    b.marry(other, wife, {b.man("Di", "SMITH")});
    const BuiltTree tree = build(b.db, b.params, s);
    EXPECT_TRUE(tree.nodes[2].has(RepeatedSurname));   // Al smith under Smith
    EXPECT_FALSE(tree.nodes[3].has(RepeatedSurname));  // Bo Smithers
    EXPECT_FALSE(tree.nodes[4].has(RepeatedSurname));  // Cy, a partner
    EXPECT_FALSE(tree.nodes[1].has(RepeatedSurname));  // Mary, a partner
    EXPECT_FALSE(tree.nodes[5].has(RepeatedSurname));  // Di SMITH under Smithers
}

TEST(TreeWalk, MaximumGenerationsFromOption11) {
    // A chain of 30 generations of only sons.
    FamilyBuilder b;
    // Each son is also married so that the chain carries on, and only the generation limit cuts it
    // short.
    std::vector<int> line{b.man("G1", "Chain")};
    for (int i = 2; i <= 30; ++i) {
        const int son = b.man("G" + std::to_string(i), "Chain");
        b.marry(line.back(), b.woman("W" + std::to_string(i), "Wife"), {son});
        line.push_back(son);
    }
    struct Case {
        const char* option;
        int generations;
    };
    // Values 0, 1, 2, non-numeric text and empty text all give 10 generations; 3 and 12 are used
    // as given; 30 gives only 24.
    for (const Case& c : {Case{"0", 10}, Case{"1", 10}, Case{"2", 10}, Case{"abc", 10}, Case{"", 10},
                          Case{"3", 3}, Case{"12", 12}, Case{"30", 24}}) {
        b.params[11].set(std::string_view(c.option));
        EXPECT_EQ(build(b.db, b.params, line.front()).grid.generations, c.generations) << "option 11 = " << c.option;
    }
}

TEST(TreeWalk, HiddenPartnerStopsThatFamilyOnly) {
    FamilyBuilder b;
    const int s = b.man("John", "Smith");
    const int w1 = b.woman("Ann", "Ash");
    const int w2 = b.woman("Beth", "Birch");
    b.marry(s, w1, {b.man("Ken", "Smith")});
    b.marry(s, w2, {b.man("Lee", "Smith")});
    // Hiding Ann's descendants drops Ken only; Lee from the other marriage is still placed, in
    // column 3.
    b[w1].tagflags = kTagHideDescendants;
    const BuiltTree tree = build(b.db, b.params, s);
    EXPECT_EQ(placedNames(b.db, tree.grid)[1], "3:Lee");
}

TEST(TreeWalk, DamagedLinksAreTreatedAsAbsent) {
    FamilyBuilder b;
    const int s = b.man("John", "Smith");
    const int w = b.woman("Mary", "Brown");
    const int f = b.marry(s, w, {b.man("Al", "Smith")});
    // Child 2 points beyond the person table and spouse family 2 beyond the family table; the walk
    // skips both, leaving the plain three nodes.
    b.db.family(f).child(2) = 30000;  // beyond the table
    b.db.family(f).childcount = 2;
    b[s].spousecount = 2;
    b[s].spousefamilies[2] = 9999;  // beyond the family table
    const BuiltTree tree = build(b.db, b.params, s);
    EXPECT_EQ(walkedNodes(b.db, tree.nodes), (Names{"John/32", "Mary/24", "Al/65"}));
}

TEST(TreeWalk, APersonOfUnknownSexHasTheOtherMemberAsPartner) {
    FamilyBuilder b;
    const int husband = b.person("Pat", "Hill", "U");
    const int wife = b.woman("Joan", "Dale");
    const int child = b.person("Sam", "Hill", "U");
    b.marry(husband, wife, {child});
    const BuiltTree fromHusband = build(b.db, b.params, husband);
    // Pat, of unknown sex, stands in the husband's place, and Joan in the other place becomes his
    // partner.
    EXPECT_EQ(walkedNodes(b.db, fromHusband.nodes), (Names{"Pat/32", "Joan/24", "Sam/65"}));

    FamilyBuilder c;
    const int man = c.man("Tom", "Hill");
    const int unknown = c.person("Lee", "Dale", "U");
    c.marry(man, unknown);
    const BuiltTree fromWife = build(c.db, c.params, unknown);
    // Started from Lee in the wife's place, Tom becomes the partner; with no children he has only
    // PartnerNode (16).
    EXPECT_EQ(walkedNodes(c.db, fromWife.nodes), (Names{"Lee/32", "Tom/16"}));
}
