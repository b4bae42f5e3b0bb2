// The printed listings run on a recording surface with a scripted prompter:
// a 96 x 66 page (8 x 11 inches printable), the program's default options
// (left margin 0.5 inch, so L = 6), and text measured 1/12 of the font
// size wide per character and 1/10 of it high.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "charts/family_builder.h"
#include "listings/list_lines.h"
#include "support/printed_text.h"
#include "support/recording_surface.h"
#include "support/scripted_prompter.h"

namespace gorvane::test {

inline constexpr const char* kToday = "15-Jun-24";

struct Recorded {
    RecordingSurface surface;
    ScriptedPrompter prompter;

    // The first text op equal to `wanted`; fails the test when there is none.
    DrawOp text(const std::string& wanted) const { return printedText(surface, wanted); }
    bool printed(const std::string& wanted) const { return hasText(surface, wanted); }
    // Every text printed on the line at `y` of `page`, joined left to right.
    std::string lineAt(double y, int page = 1) const {
        std::vector<DrawOp> on;
        for (const DrawOp& o : surface.texts()) {
            if (o.page == page && std::abs(o.y - y) < 1e-6) on.push_back(o);
        }
        std::sort(on.begin(), on.end(), [](const DrawOp& a, const DrawOp& b) { return a.x < b.x; });
        std::string joined;
        for (const DrawOp& o : on) joined += o.text;
        return joined;
    }
    int count(DrawOpKind kind) const {
        return static_cast<int>(std::count_if(surface.ops.begin(), surface.ops.end(),
                                              [kind](const DrawOp& o) { return o.kind == kind; }));
    }
};

// The alphabetic list's lines of every person, as the window sorts them.
inline std::vector<std::string> alphabeticLines(const Database& db) {
    std::vector<std::string> lines;
    for (int id = 1; id <= db.maxindividual; ++id) lines.push_back(alphabeticLine(db, id));
    sortLikeListControl(lines);
    return lines;
}

}  // namespace gorvane::test
