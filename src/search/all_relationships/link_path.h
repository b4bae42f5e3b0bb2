// The people a link runs through, from one person to the other: up to
// parents, down to children and across to partners.
#pragma once

#include <vector>

#include "search/all_relationships/parent_family_kinds.h"

namespace gorvane {

enum class PathMove {
    Start,    // the first person
    Up,       // to a parent of the person before
    Down,     // to a child of the person before
    Partner,  // to a partner of the person before
};

struct PathStep {
    int person = 0;
    int partner = 0;  // the other of a couple that stands at this step together
    PathMove move = PathMove::Start;
    ParentKind kind = ParentKind::Natural;  // how the child of an Up or Down move is the parent's child
};

using LinkPath = std::vector<PathStep>;

// The same path walked from its other end.
LinkPath reversedPath(const LinkPath& path);

// `front` followed by `back`, whose first step is the person `front` ends on.
LinkPath joinedPaths(LinkPath front, const LinkPath& back);

}  // namespace gorvane
