// The one place a name click completes a pending command: routines are
// registered by pick-mode code (or a range of codes) and a click is routed
// by the current `pickmode`. A code with no routine does nothing.
#pragma once

#include <functional>
#include <vector>

namespace gorvane {

class PickRouter {
public:
    using Routine = std::function<void(int id)>;

    // A later registration for the same code replaces the earlier one.
    void add(int code, Routine routine) { add(code, code, std::move(routine)); }
    void add(int first, int last, Routine routine);

    bool has(int code) const { return find(code) != nullptr; }

    // Runs the routine for `code` with `id`; false when there is none.
    bool route(int code, int id) const;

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
