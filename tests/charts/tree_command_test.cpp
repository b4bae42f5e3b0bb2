// The tree routine as the commands run it: the screen output, the "has no
// descendants!" box, and Cancel Print while a tree is printing.
#include <gtest/gtest.h>

#include "charts/output/print_cancel.h"
#include "print_run.h"
#include "tree_test_helpers.h"

using namespace gorvane;
using namespace gorvane::test;

namespace {

// Runs the tree routine in screen mode, with no surface, cancel token or print date. The hooks
// keep the grid handed to the display, count closings of the display, and clear waiting when the
// run finishes.
struct ScreenRun {
    ScriptedPrompter prompter;
    WalkState walk;
    bool waiting = true;  // the command waits until its run is over
    ChartMemory memory;  // what the latest run left to remember
    int closed = 0;
    std::optional<TreeGrid> shown;

    // waiting is reset and memory copied on every call, so a test sees only what the latest run
    // left behind.
    TreeOutcome show(FamilyBuilder& b, int subject) {
        waiting = true;
        TreeRun run{b.db, b.params, prompter, walk, ChartOutput::Screen,
                    TreeHooks{}, nullptr, nullptr, std::string(), std::nullopt, {}};
        run.hooks.finished = [this] { waiting = false; };
        run.hooks.showTree = [this](const TreeGrid& grid, int) { shown = grid; };
        run.hooks.closeDisplay = [this] { ++closed; };
        TreeOutcome outcome = runTraditionalTree(run, subject);
        memory = run.memory;
        return outcome;
    }
};

}  // namespace

// John's names carry trailing blanks, yet both prompts read "John Smith" with no extra spaces.
TEST(TreeCommand, ScreenTreeIsShownAndThePickModeEnds) {
    FamilyBuilder b;
    const int john = b.man("John ", "Smith ");
    b.marry(john, b.woman("Mary", "Brown"), {b.man("Al", "Smith")});
    ScreenRun run;
    EXPECT_EQ(run.show(b, john).result, TreeResult::Shown);
    ASSERT_TRUE(run.shown);
    // The couple and their one child make two generations.
    EXPECT_EQ(run.shown->generations, 2);
    EXPECT_EQ(run.prompter.prompts.front(), "Processing data for tree starting with.. John Smith");
    EXPECT_EQ(run.prompter.lastPrompt(),
              "Family tree for ... John Smith.  Click on a name or select from menu or toolbar");
    EXPECT_FALSE(run.waiting);
    EXPECT_EQ(run.memory.remembered, john);  // shown again by the toolbar's double click
    EXPECT_EQ(run.memory.screensubject, john);
    // busyDepth back at 0 shows that the busy state entered during the run was left again.
    EXPECT_EQ(run.prompter.busyDepth, 0);
}

// Each way of having nothing to draw is tried on the screen and on the printer. Both must show the
// same exclamation box, draw nothing, end the wait and remember no one.
TEST(TreeCommand, NoDescendantsBox) {
    struct Case {
        const char* what;
        void (*setUp)(FamilyBuilder&, int subject);
    };
    const std::vector<Case> cases{
        {"no spouse family", [](FamilyBuilder&, int) {}},
        {"partners but no children", [](FamilyBuilder& b, int s) { b.marry(s, b.woman("Mary", "Brown")); }},
        {"descendants hidden",
         [](FamilyBuilder& b, int s) {
             b.marry(s, b.woman("Mary", "Brown"), {b.man("Al", "Smith")});
             // Hiding the subject's descendants takes away the only child, so the tree counts as
             // empty.
             b[s].tagflags = kTagHideDescendants;
         }},
        {"partner's descendants hidden",
         [](FamilyBuilder& b, int s) {
             const int mary = b.woman("Mary", "Brown");
             b.marry(s, mary, {b.man("Al", "Smith")});
             // Hiding the partner's descendants empties the tree just the same.
             b[mary].tagflags = kTagHideDescendants;
         }},
    };
    for (const Case& c : cases) {
        for (ChartOutput mode : {ChartOutput::Screen, ChartOutput::Printer}) {
            FamilyBuilder b;
            const int john = b.man("John", "Smith");
            c.setUp(b, john);
            ScreenRun screen;
            PrintRun print;
            // Only the runner for the current mode runs. The other stays as constructed, which
            // lets the checks below read fields of both.
            const TreeOutcome out = mode == ChartOutput::Screen ? screen.show(b, john) : print.print(b, john);
            ScriptedPrompter& prompter = mode == ChartOutput::Screen ? screen.prompter : print.prompter;
            EXPECT_EQ(out.result, TreeResult::NoDescendants) << c.what;
            ASSERT_EQ(prompter.messages.size(), 1u) << c.what;
            EXPECT_EQ(prompter.messages[0].text, "John Smith has no descendants!");
            EXPECT_EQ(prompter.messages[0].caption, "No tree to display or print!");
            EXPECT_EQ(prompter.messages[0].icon, MessageIcon::Exclamation);
            EXPECT_EQ(prompter.lastPrompt(), "Please click on a name or select from the menu or toolbar");
            EXPECT_FALSE(mode == ChartOutput::Screen ? screen.waiting : print.waiting);
            EXPECT_FALSE(screen.shown);
            // No document was begun, so the box appears before any page is opened.
            EXPECT_EQ(print.count(DrawOpKind::BeginDocument), 0);
            if (mode == ChartOutput::Screen) {
                // Only the screen run has a display to close, and it closes it once.
                EXPECT_EQ(screen.closed, 1);
            }
            EXPECT_EQ(screen.memory.remembered + print.memory.remembered, 0);
        }
    }
}

// John and Mary have four children, so the grid has two rows of four columns. Cancel is pressed
// from inside a yield, as the Cancel Print button would be mid-print.
TEST(TreeCommand, CancelPrintConfirmedStopsAtTheNextCell) {
    FamilyBuilder b;
    const int john = b.man("John", "Smith");
    const int f = b.marry(john, b.woman("Mary", "Brown"));
    b.addChildren(f, b.children(4, "Smith"));
    PrintRun run;
    int yields = 0;
    int restored = 0;
    run.surface.onYield = [&] {
        // Yields come one per cell, empty cells included, going down each column. Column 1 gives
        // the empty top cell and C1, column 2 gives John and C2, so the fifth yield is Mary's.
        if (++yields != 5) return;  // before Mary, in column 3 (column by column, top down)
        // The three callbacks hide the button, end the wait and count a restore; each must run
        // exactly once.
        CancelPrintContext cancel{run.prompter, &run.surface, run.waiting, &run.cancel, [&] { run.cancelShown = false; },
                                  [&] { run.waiting = false; },
                                  [&] { ++restored; }};
        // No answer is queued here and the cancel is expected to succeed, so the prompter's
        // default answer confirms.
        EXPECT_TRUE(cancelPrint(cancel));
    };
    EXPECT_EQ(run.print(b, john).result, TreeResult::Cancelled);
    // The run stops at the next cell, so no sixth yield happens.
    EXPECT_EQ(yields, 5);
    EXPECT_EQ(run.prompter.messages.back().text, "Cancel Printing?");
    EXPECT_EQ(run.prompter.messages.back().caption, "Confirm Print Cancelling");
    EXPECT_EQ(run.prompter.messages.back().buttons, MessageButtons::YesNo);
    EXPECT_EQ(run.prompter.lastPrompt(), "Printing Cancelled ... please select from the menu or toolbar");
    EXPECT_FALSE(run.waiting);
    EXPECT_EQ(restored, 1);
    EXPECT_FALSE(run.cancelShown);
    EXPECT_TRUE(run.surface.documentAborted);
    // Nothing is drawn after the abort.
    bool afterAbort = false;
    // Once the AbortDocument op is recorded, no later op may be text.
    for (const DrawOp& o : run.surface.ops) {
        if (o.kind == DrawOpKind::AbortDocument) afterAbort = true;
        if (afterAbort) {
            EXPECT_NE(o.kind, DrawOpKind::Text);
        }
    }
    // Only the names drawn before the fifth yield reach the surface. Mary's "m Mary" and the later
    // children do not.
    for (const char* name : {"C1", "John", "C2"}) EXPECT_TRUE(run.printed(name)) << name;
    for (const char* name : {"m Mary", "C3", "C4"}) EXPECT_FALSE(run.printed(name)) << name;
}

TEST(TreeCommand, CancelPrintAnsweredNoOrRefusedLetsThePrintFinish) {
    // With 1, the abort is possible but the user answers No. With 0, nothing is queued and the
    // refusal comes from the surface's abort result.
    for (int abortResult : {1, 0}) {
        FamilyBuilder b;
        const int john = b.man("John", "Smith");
        b.marry(john, b.woman("Mary", "Brown"), {b.man("Al", "Smith")});
        PrintRun run;
        run.surface.abortResult = abortResult;
        bool cancelled = true;
        run.surface.onYield = [&] {
            // Cancel is tried once, when the surface holds its second Yield op.
            if (run.count(DrawOpKind::Yield) != 2) return;
            if (abortResult == 1) run.prompter.messageAnswers.push_back(MessageAnswer::No);
            CancelPrintContext cancel{run.prompter, &run.surface, run.waiting, &run.cancel, {}, {}, {}};
            cancelled = cancelPrint(cancel);
        };
        EXPECT_EQ(run.print(b, john).result, TreeResult::Printed);
        EXPECT_FALSE(cancelled);
        EXPECT_TRUE(run.printed("Al"));
        // The document still ends normally after the refused cancel.
        EXPECT_TRUE(run.surface.documentEnded);
    }
}

// With no surface, no cancel token and no wait, cancelPrint asks nothing and returns false, and
// only the hide callback runs.
TEST(TreeCommand, CancelPrintWithNothingPrintingOnlyHidesTheButton) {
    ScriptedPrompter prompter;
    bool hidden = false;
    CancelPrintContext cancel{prompter, nullptr, false, nullptr, [&] { hidden = true; }, {}, {}};
    EXPECT_FALSE(cancelPrint(cancel));
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(prompter.messages.empty());
}

TEST(TreeCommand, TreeTooBigForSixteenBitColumnsFailsCleanly) {
    // A branch that repeats at every level doubles the tree 20 times over.
    FamilyBuilder b;
    b.params[81].set(1);
    b.params[11].set(24);
    const int root = b.man("Root", "Oak");
    const int wife = b.woman("Wife", "Elm");
    const int f = b.marry(root, wife);
    std::vector<int> kids = b.children(2, "Oak");
    b.addChildren(f, kids);
    // The two children marry each other and have the same children again:
    // with option 81 the branch repeats at every level.
    int parentA = kids[0];
    int parentB = kids[1];
    // At each level the two newest children marry and have two children. With branches repeating,
    // the bottom row doubles per level, to 2^20 = 1,048,576 cells after twenty levels, far beyond
    // a 16-bit column count.
    for (int level = 0; level < 20; ++level) {
        const int g = b.marry(parentA, parentB);
        const std::vector<int> next = b.children(2, "Oak", "L" + std::to_string(level) + "-");
        b.addChildren(g, next);
        parentA = next[0];
        parentB = next[1];
    }
    ScreenRun run;
    // The build fails instead of showing the tree, and the wait still ends.
    EXPECT_EQ(run.show(b, root).result, TreeResult::Failed);
    EXPECT_FALSE(run.waiting);
    EXPECT_EQ(run.prompter.lastPrompt(),
              "Processing Cancelled Too many people to draw in one tree ... please select from the menu or toolbar");
    EXPECT_FALSE(run.shown);
}
