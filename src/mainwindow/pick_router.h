// The one place a name click completes a pending command: routines are
// registered by pick mode (or a range of modes, by their numbers) and a
// click is routed by the current `pickmode`. A code with no routine does nothing.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "mainwindow/pick_mode.h"

namespace gorvane {

class PickRouter {
public:
    using Routine = std::function<void(int id)>;

    // A later registration for the same code replaces the earlier one.
    void add(PickMode mode, Routine routine) { add(mode, mode, std::move(routine)); }
    void add(PickMode first, PickMode last, Routine routine);

    bool has(PickMode mode) const { return find(pickCode(mode)) != nullptr; }

    // Runs the routine for `mode` with `id`; false when there is none.
    bool route(PickMode mode, int id) const;

private:
    struct Entry {
        int first;
        int last;
        Routine routine;
    };
    const Routine* find(int code) const;

    std::vector<Entry> entries_;
};

}  // namespace gorvane
