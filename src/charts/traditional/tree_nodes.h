// The nodes of a traditional family tree as the walk produces them, in
// depth-first order, and the flags that tell the layout and the drawing how
// each node connects to its neighbours.
#pragma once

#include <cstdint>
#include <vector>

namespace gorvane {

enum TreeFlag : int16_t {
    NonRoot = 1,           // a descendant other than the subject
    NotFirstChild = 2,     // not the first child of its family
    MoreSiblings = 4,      // further children of the same family follow
    ChildrenBelow = 8,     // stands directly above its family's children
    PartnerNode = 16,      // a partner, not a descendant
    SpouseFollows = 32,    // descendant: a partner follows; partner: a further marriage follows
    RepeatedSurname = 64,  // the surname equals the husband's surname one level up
    RepeatedBranch = 128,  // the family was shown before; its children are not repeated
};

// The `id` of the stand-in partner of a second or later marriage recorded
// without a partner: the marriage sign and the children hang from it.
constexpr int16_t kUnknownPartner = -1;

struct TreeNode {
    int16_t id = 0;
    int16_t level = 0;
    int16_t family = 0;  // partner node: the family of the marriage; else 0
    int16_t flags = 0;
    int16_t column = 0;  // counted from the right during layout
    int16_t male = 0;
    int16_t marriagenumber = 0;  // partner node of a descendant with several marriages

    bool has(int16_t flag) const { return (flags & flag) != 0; }
};

using TreeNodes = std::vector<TreeNode>;

}  // namespace gorvane
