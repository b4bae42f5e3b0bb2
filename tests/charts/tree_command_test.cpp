// The tree routine as the commands run it: the screen output, the "has no
// descendants!" box, and Cancel Print while a tree is printing.
#include <gtest/gtest.h>

#include "charts/output/print_cancel.h"
#include "print_run.h"
#include "tree_test_helpers.h"

using namespace gorvane;
using namespace gorvane::test;

namespace {

struct ScreenRun {
    ScriptedPrompter prompter;
    WalkState walk;
    int16_t pickmode = kTreeShowPickmode;
    int screensubject = 0;
    int lastScreen = 0;
    int lastPrint = 0;
    int closed = 0;
    std::optional<TreeGrid> shown;

    TreeOutcome show(FamilyBuilder& b, int subject) {
        pickmode = kTreeShowPickmode;
        TreeRun run{b.db, b.params, prompter, walk, ChartOutput::Screen, screensubject, lastScreen, lastPrint,
                    TreeHooks{}, nullptr, nullptr, std::string(), std::nullopt};
        run.hooks.finished = [this] { pickmode = 0; };
        run.hooks.showTree = [this](const TreeGrid& grid, int) { shown = grid; };
        run.hooks.closeDisplay = [this] { ++closed; };
        return runTraditionalTree(run, subject);
    }
};

}  // namespace

TEST(TreeCommand, ScreenTreeIsShownAndThePickModeEnds) {
    FamilyBuilder b;
    const int john = b.man("John ", "Smith ");
    b.marry(john, b.woman("Mary", "Brown"), {b.man("Al", "Smith")});
    ScreenRun run;
    EXPECT_EQ(run.show(b, john).result, TreeResult::Shown);
    ASSERT_TRUE(run.shown);
    EXPECT_EQ(run.shown->generations, 2);
    EXPECT_EQ(run.prompter.prompts.front(), "Processing data for tree starting with.. John Smith");
    EXPECT_EQ(run.prompter.lastPrompt(),
              "Family tree for ... John Smith.  Click on a name or select from menu or toolbar");
    EXPECT_EQ(run.pickmode, 0);
    EXPECT_EQ(run.lastScreen, john);
    EXPECT_EQ(run.lastPrint, 0);
    EXPECT_EQ(run.screensubject, john);
    EXPECT_EQ(run.prompter.busyDepth, 0);
}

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
             b[s].tagflags = kTagHideDescendants;
         }},
        {"partner's descendants hidden",
         [](FamilyBuilder& b, int s) {
             const int mary = b.woman("Mary", "Brown");
             b.marry(s, mary, {b.man("Al", "Smith")});
             b[mary].tagflags = kTagHideDescendants;
         }},
    };
    for (const Case& c : cases) {
        for (int16_t mode : {kTreeShowPickmode, kTreePrintPickmode}) {
            FamilyBuilder b;
            const int john = b.man("John", "Smith");
            c.setUp(b, john);
            ScreenRun screen;
            PrintRun print;
            const TreeOutcome out = mode == kTreeShowPickmode ? screen.show(b, john) : print.print(b, john);
            ScriptedPrompter& prompter = mode == kTreeShowPickmode ? screen.prompter : print.prompter;
            EXPECT_EQ(out.result, TreeResult::NoDescendants) << c.what;
            ASSERT_EQ(prompter.messages.size(), 1u) << c.what;
            EXPECT_EQ(prompter.messages[0].text, "John Smith has no descendants!");
            EXPECT_EQ(prompter.messages[0].caption, "No tree to display or print!");
            EXPECT_EQ(prompter.messages[0].icon, MessageIcon::Exclamation);
            EXPECT_EQ(prompter.lastPrompt(), "Please click on a name or select from the menu or toolbar");
            EXPECT_EQ(mode == kTreeShowPickmode ? screen.pickmode : print.pickmode, 0);
            EXPECT_FALSE(screen.shown);
            EXPECT_EQ(print.count(DrawOpKind::BeginDocument), 0);
            if (mode == kTreeShowPickmode) {
                EXPECT_EQ(screen.closed, 1);
            }
            EXPECT_EQ(screen.lastScreen + print.lastPrint, 0);
        }
    }
}

TEST(TreeCommand, CancelPrintConfirmedStopsAtTheNextCell) {
    FamilyBuilder b;
    const int john = b.man("John", "Smith");
    const int f = b.marry(john, b.woman("Mary", "Brown"));
    b.addChildren(f, b.children(4, "Smith"));
    PrintRun run;
    int yields = 0;
    int restored = 0;
    run.surface.onYield = [&] {
        if (++yields != 5) return;  // before Mary, in column 3 (column by column, top down)
        CancelPrintContext cancel{run.prompter, &run.surface, run.pickmode, [&] { run.cancelShown = false; },
                                  [&] { ++restored; }};
        EXPECT_TRUE(cancelPrint(cancel));
    };
    EXPECT_EQ(run.print(b, john).result, TreeResult::Cancelled);
    EXPECT_EQ(yields, 5);
    EXPECT_EQ(run.prompter.messages.back().text, "Cancel Printing?");
    EXPECT_EQ(run.prompter.messages.back().caption, "Confirm Print Cancelling");
    EXPECT_EQ(run.prompter.messages.back().buttons, MessageButtons::YesNo);
    EXPECT_EQ(run.prompter.lastPrompt(), "Printing Cancelled ... please select from the menu or toolbar");
    EXPECT_EQ(run.pickmode, 0);
    EXPECT_EQ(restored, 1);
    EXPECT_FALSE(run.cancelShown);
    EXPECT_TRUE(run.surface.documentAborted);
    // Nothing is drawn after the abort.
    bool afterAbort = false;
    for (const DrawOp& o : run.surface.ops) {
        if (o.kind == DrawOpKind::AbortDocument) afterAbort = true;
        if (afterAbort) {
            EXPECT_NE(o.kind, DrawOpKind::Text);
        }
    }
    for (const char* name : {"C1", "John", "C2"}) EXPECT_TRUE(run.printed(name)) << name;
    for (const char* name : {"m Mary", "C3", "C4"}) EXPECT_FALSE(run.printed(name)) << name;
}

TEST(TreeCommand, CancelPrintAnsweredNoOrRefusedLetsThePrintFinish) {
    for (int abortResult : {1, 0}) {
        FamilyBuilder b;
        const int john = b.man("John", "Smith");
        b.marry(john, b.woman("Mary", "Brown"), {b.man("Al", "Smith")});
        PrintRun run;
        run.surface.abortResult = abortResult;
        bool cancelled = true;
        run.surface.onYield = [&] {
            if (run.count(DrawOpKind::Yield) != 2) return;
            if (abortResult == 1) run.prompter.messageAnswers.push_back(MessageAnswer::No);
            CancelPrintContext cancel{run.prompter, &run.surface, run.pickmode, {}, {}};
            cancelled = cancelPrint(cancel);
        };
        EXPECT_EQ(run.print(b, john).result, TreeResult::Printed);
        EXPECT_FALSE(cancelled);
        EXPECT_TRUE(run.printed("Al"));
        EXPECT_TRUE(run.surface.documentEnded);
    }
}

TEST(TreeCommand, CancelPrintWithNothingPrintingOnlyHidesTheButton) {
    ScriptedPrompter prompter;
    int16_t pickmode = 0;
    bool hidden = false;
    CancelPrintContext cancel{prompter, nullptr, pickmode, [&] { hidden = true; }, {}};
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
    for (int level = 0; level < 20; ++level) {
        const int g = b.marry(parentA, parentB);
        const std::vector<int> next = b.children(2, "Oak", "L" + std::to_string(level) + "-");
        b.addChildren(g, next);
        parentA = next[0];
        parentB = next[1];
    }
    ScreenRun run;
    EXPECT_EQ(run.show(b, root).result, TreeResult::Failed);
    EXPECT_EQ(run.pickmode, 0);
    EXPECT_EQ(run.prompter.lastPrompt(),
              "Processing Cancelled Too many people to draw in one tree ... please select from the menu or toolbar");
    EXPECT_FALSE(run.shown);
}
