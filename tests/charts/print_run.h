// Runs the traditional tree routine in printing mode on a recording surface
// with a scripted prompter, as the window's "Send to &printer" does.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/printed_text.h"
#include "support/recording_surface.h"
#include "charts/traditional/traditional_tree.h"
#include "family_builder.h"
#include "support/scripted_prompter.h"

namespace gorvane::test {

struct PrintRun {
    RecordingSurface surface;
    ScriptedPrompter prompter;
    WalkState walk;
    bool waiting = true;  // the command waits until its run is over
    bool cancelShown = false;
    int cancelShows = 0;
    std::optional<int> shownGenerations;
    CancelToken cancel;
    ChartMemory memory;  // what the latest run left to remember

    // A page high enough for the ten generations of the default option 11.
    PrintRun() { surface.height = 80; }

    TreeOutcome print(FamilyBuilder& b, int subject, std::optional<std::string> title = std::string("My Tree")) {
        prompter.inputAnswers.push_back(title);
        waiting = true;
        TreeRun run{b.db, b.params, prompter, walk, ChartOutput::Printer,
                    TreeHooks{}, &surface, &cancel, "15-Jun-24", shownGenerations, {}};
        run.hooks.finished = [this] { waiting = false; };
        run.hooks.showCancelPrint = [this](bool on) {
            cancelShown = on;
            cancelShows += on ? 1 : 0;
        };
        TreeOutcome outcome = runTraditionalTree(run, subject);
        memory = run.memory;
        return outcome;
    }

    // The first recorded text op equal to `text`; fails the test when none.
    DrawOp text(const std::string& wanted) const { return printedText(surface, wanted); }
    bool printed(const std::string& wanted) const { return hasText(surface, wanted); }
    bool hasLine(double x1, double y1, double x2, double y2) const {
        for (const DrawOp& o : surface.lines()) {
            if (near(o.x, x1) && near(o.y, y1) && near(o.x2, x2) && near(o.y2, y2)) return true;
        }
        return false;
    }
    int count(DrawOpKind kind) const {
        int n = 0;
        for (const DrawOp& o : surface.ops) n += o.kind == kind ? 1 : 0;
        return n;
    }
    static bool near(double a, double b) { return a - b < 1e-6 && b - a < 1e-6; }
};

}  // namespace gorvane::test
