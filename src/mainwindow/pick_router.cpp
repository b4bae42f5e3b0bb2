#include "mainwindow/pick_router.h"

namespace gorvane {

void PickRouter::add(PickMode first, PickMode last, Routine routine) {
    entries_.push_back({pickCode(first), pickCode(last), std::move(routine)});
}

const PickRouter::Routine* PickRouter::find(int code) const {
    // Newest first, so a re-registration wins.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (code >= it->first && code <= it->last && it->routine) return &it->routine;
    }
    return nullptr;
}

bool PickRouter::route(PickMode mode, int id) const {
    const Routine* routine = find(pickCode(mode));
    if (!routine) return false;
    // Copy: the routine may register others while it runs.
    Routine run = *routine;
    run(id);
    return true;
}

}  // namespace gorvane
