/*
 * Reverses and joins link paths, in which each step stores the move and the parent kind that led
 * into it from the step before.
 */
#include "search/all_relationships/link_path.h"

namespace gorvane {

namespace {

PathMove opposite(PathMove move) {
    switch (move) {
        case PathMove::Up: return PathMove::Down;
        case PathMove::Down: return PathMove::Up;
        default: return move;
    }
}

}  // namespace

LinkPath reversedPath(const LinkPath& path) {
    LinkPath reversed;
    reversed.reserve(path.size());
    // Each reversed step takes the opposite move and the kind of the step that followed it in the
    // original, and the old last step becomes Start. For example, A(Start), B(Up, Adopted) becomes
    // B(Start), A(Down, Adopted).
    for (std::size_t i = path.size(); i-- > 0;) {
        PathStep step = path[i];
        if (i + 1 < path.size()) {
            step.move = opposite(path[i + 1].move);
            step.kind = path[i + 1].kind;
        } else {
            step.move = PathMove::Start;
            step.kind = ParentKind::Natural;
        }
        reversed.push_back(step);
    }
    return reversed;
}

LinkPath joinedPaths(LinkPath front, const LinkPath& back) {
    // An empty `front` returns `back` whole.
    if (front.empty()) return back;
    // back[0] is skipped because it repeats the person `front` ends on.
    for (std::size_t i = 1; i < back.size(); ++i) front.push_back(back[i]);
    return front;
}

}  // namespace gorvane
