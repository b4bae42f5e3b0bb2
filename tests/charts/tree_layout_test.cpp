#include <gtest/gtest.h>

#include "charts/traditional/tree_layout.h"
#include "family_builder.h"
#include "tree_test_helpers.h"

using namespace gorvane;
using namespace gorvane::test;

namespace {

using Rows = std::vector<std::string>;

// John and Mary; their son Dan married Eve, who bore `grandchildren`
// children x1.. ; Dan's younger brothers follow him.
struct ThreeGenerations {
    FamilyBuilder b;
    int john = 0;
    ThreeGenerations(int grandchildren, int youngerBrothers) {
        john = b.man("John", "Smith");
        const int mary = b.woman("Mary", "Brown");
        const int dan = b.man("Dan", "Smith");
        const int eve = b.woman("Eve", "Green");
        const int f = b.marry(john, mary, {dan});
        for (const char* name : {"F", "G", "H", "I"}) {
            if (youngerBrothers-- > 0) b.addChild(f, b.man(name, "Smith"));
        }
        const int g = b.marry(dan, eve);
        b.addChildren(g, b.children(grandchildren, "Smith", "x"));
    }
    Rows rows() { return placedNames(b.db, build(b.db, b.params, john).grid); }
};

}  // namespace

TEST(TreeLayout, SubjectsPartnerStandsAtTheMidpointOfTheChildren) {
    struct Case {
        int children;
        Rows rows;
    };
    const std::vector<Case> cases{
        {3, {"1:John 2:Mary", "1:C1 2:C2 3:C3"}},
        // Six children: the midpoint rule still, never the 35 %/72 % rules.
        {6, {"3:John 4:Mary", "1:C1 2:C2 3:C3 4:C4 5:C5 6:C6"}},
    };
    for (const Case& c : cases) {
        FamilyBuilder b;
        const int john = b.man("John", "Smith");
        const int f = b.marry(john, b.woman("Mary", "Brown"));
        b.addChildren(f, b.children(c.children, "Smith"));
        EXPECT_EQ(placedNames(b.db, build(b.db, b.params, john).grid), c.rows) << c.children << " children";
    }
}

TEST(TreeLayout, CoupleOverThreeChildrenByTheMidpointRule) {
    ThreeGenerations t(3, 0);
    EXPECT_EQ(t.rows(), (Rows{"1:John 2:Mary", "2:Dan 3:Eve", "2:x1 3:x2 4:x3"}));
}

TEST(TreeLayout, CoupleOverFourOrMoreChildrenByThe35And72PercentRules) {
    struct Case {
        int grandchildren;
        int youngerBrothers;
        Rows rows;
    };
    const std::vector<Case> cases{
        // Nothing to the right yet: 35 % of the span from the last child.
        {6, 0, {"3:John 4:Mary", "4:Dan 5:Eve", "1:x1 2:x2 3:x3 4:x4 5:x5 6:x6"}},
        // Brothers up to 35 %: the next column after them.
        {6, 2, {"4:John 5:Mary", "3:Dan 4:Eve 5:F 6:G", "1:x1 2:x2 3:x3 4:x4 5:x5 6:x6"}},
        {4, 2, {"2:John 3:Mary", "1:Dan 2:Eve 3:F 4:G", "1:x1 2:x2 3:x3 4:x4"}},
        // Brothers beyond 72 %: Eve's place is taken, so she and her children move out.
        {4, 4, {"3:John 4:Mary", "1:Dan 2:Eve 3:F 4:G 5:H 6:I", "1:x1 2:x2 3:x3 4:x4"}},
    };
    for (const Case& c : cases) {
        ThreeGenerations t(c.grandchildren, c.youngerBrothers);
        EXPECT_EQ(t.rows(), c.rows) << c.grandchildren << " grandchildren, " << c.youngerBrothers << " brothers";
    }
}

TEST(TreeLayout, ColumnsAreCountedFromTheRightWhilePlacing) {
    ThreeGenerations t(4, 4);
    WalkState walk;
    TreeNodes nodes = walkDescendants(t.b.db, t.john, WalkOptions{}, walk).nodes;
    EXPECT_EQ(placeColumns(nodes, 3), 6);
    // John, Mary, Dan, Eve, x1..x4, F, G, H, I
    std::vector<int> columns;
    for (const TreeNode& n : nodes) columns.push_back(n.column);
    EXPECT_EQ(columns, (std::vector<int>{4, 3, 6, 5, 6, 5, 4, 3, 4, 3, 2, 1}));
}

TEST(TreeLayout, SiblingBarRunsThroughAPartnersCell) {
    ThreeGenerations t(4, 4);
    const TreeGrid grid = build(t.b.db, t.b.params, t.john).grid;
    // Eve stands between Dan and his brother F: the bar from Dan runs over her.
    EXPECT_TRUE(grid.at(2, 2).has(NotFirstChild));
    EXPECT_TRUE(grid.at(2, 2).has(MoreSiblings));
    EXPECT_TRUE(grid.at(2, 2).has(PartnerNode));
}

TEST(TreeLayout, MiddleChildWithoutFamilyClosesUpToTheLeft) {
    FamilyBuilder b;
    const int john = b.man("John", "Smith");
    const int ann = b.man("Al", "Smith");
    const int pat = b.woman("Pat", "Green");
    const int f = b.marry(john, b.woman("Mary", "Brown"), {ann});
    b.addChild(f, b.man("Bo", "Smith"));
    b.addChild(f, b.man("Cy", "Smith"));
    const int g = b.marry(ann, pat);
    b.addChildren(g, b.children(10, "Smith", "k"));
    const TreeGrid grid = build(b.db, b.params, john).grid;
    EXPECT_EQ(placedNames(b.db, grid),
              (Rows{"7:John 8:Mary", "6:Al 7:Pat 8:Bo 10:Cy", "1:k1 2:k2 3:k3 4:k4 5:k5 6:k6 7:k7 8:k8 9:k9 10:k10"}));
    // The cell Bo left carries the sibling bar on to Cy.
    EXPECT_EQ(grid.at(2, 9).id, 0);
    EXPECT_EQ(grid.at(2, 9).flags, NotFirstChild | MoreSiblings);
}

TEST(TreeLayout, EveryNodeHasACellOfItsOwn) {
    // A bushy tree: every node must land in a distinct cell of its generation.
    FamilyBuilder b;
    const int root = b.man("Root", "Oak");
    std::vector<int> generation{root};
    for (int level = 0; level < 4; ++level) {
        std::vector<int> next;
        int n = 0;
        for (int parent : generation) {
            const int kids = 1 + (parent * 7 + level) % 5;
            const int f = b.marry(parent, b.woman("W", "Elm"));
            for (int k = 0; k < kids; ++k) {
                const int child = b.man("P" + std::to_string(++n), "Oak");
                b.addChild(f, child);
                if ((child + level) % 3 != 0) next.push_back(child);
            }
        }
        generation = next;
    }
    const BuiltTree tree = build(b.db, b.params, root);
    int placed = 0;
    for (const TreeCell& c : tree.grid.cells) placed += c.empty() ? 0 : 1;
    EXPECT_EQ(placed, static_cast<int>(tree.nodes.size()));
}
