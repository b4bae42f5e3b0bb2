// The state of a descendant walk, shared by the traditional family tree and
// the compact descendants chart: one WalkLevel per generation (`walkstack`,
// levels 1..25) and a visit counter per family (`familyvisits`). The chart
// commands clear the whole stack before a run; a walk always starts at
// level 1.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace gorvane {

constexpr int kWalkLevels = 25;
// The walk never steps below this level (the stack keeps one level spare).
constexpr int kDeepestWalkLevel = 24;

struct WalkLevel {
    int16_t person = 0;       // the descendant at this level
    int16_t family = 0;       // that person's family now being walked
    int16_t partner = 0;      // that family's other spouse, 0 if none
    int16_t childindex = 0;   // position of `person` among the children one level up, from 1
    int16_t spouseindex = 0;  // position of `family` among the person's spouse families, 0 before the first
    int16_t morechildren = 0; // 1 when further children of the family one level up follow
    int16_t morespouses = 0;  // 1 when further spouse families of `person` follow
    std::string familysurname;  // husband's surname of `family`, trimmed, 25 characters (upper case in the tree)
};

struct WalkState {
    std::array<WalkLevel, kWalkLevels + 1> walkstack{};  // levels 1..25; 0 unused
    std::vector<int16_t> familyvisits;                    // by family number

    WalkLevel& level(int l) { return walkstack[static_cast<std::size_t>(l)]; }
    const WalkLevel& level(int l) const { return walkstack[static_cast<std::size_t>(l)]; }

    // Clears every level of the stack.
    void clearStack() { walkstack = {}; }
    // Zeroes the visit counters for families 0..maxfamily.
    void resetVisits(int maxfamily) { familyvisits.assign(static_cast<std::size_t>(maxfamily < 0 ? 1 : maxfamily + 1), 0); }
    // Clears the per-level surnames at the end of a run.
    void clearSurnames() {
        for (WalkLevel& l : walkstack) l.familysurname.clear();
    }
};

}  // namespace gorvane
