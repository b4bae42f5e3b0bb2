// Pick modes: routing a name click by `pickmode`, the Cancel button by
// mode, Escape, and a new pick mode cancelling a pending one.
#include <QEnterEvent>
#include <QPushButton>
#include <utility>
#include <vector>

#include "gui_support/window_harness.h"

namespace gorvane::test {
namespace {

// One recorded pick; the defaulted equality lets whole vectors be compared in EXPECT_EQ.
struct Picked {
    PickMode mode;
    int id;
    bool operator==(const Picked&) const = default;
};

// Registers a recording routine for every code that has a command to come.
std::vector<Picked>& recordAllRoutines(MainWindow& window, std::vector<Picked>& picked) {
    // Each of these eight modes gets its own routine, which records the mode it was registered
    // for.
    for (PickMode mode : {PickMode::PrintTree, PickMode::PrintAncestry, PickMode::ShowAncestry, PickMode::ShowCompact,
                          PickMode::PrintCompact, PickMode::ShowTree, PickMode::RelationshipFirst,
                          PickMode::RelationshipSecond}) {
        // `picked` is captured by reference, so it must outlive any click routed to these
        // routines.
        window.registerPickRoutine(mode, [&picked, mode](int id) { picked.push_back({mode, id}); });
    }
    // One routine covers the branch modes from BranchFromOne to BranchesKeepIdsRooted,
    // BranchKeepIds and BranchesFromOne included, as the routing test shows. Because it is shared,
    // it records the pickmode current when it runs.
    window.registerPickRoutine(PickMode::BranchFromOne, PickMode::BranchesKeepIdsRooted, [&picked, &window](int id) {
        picked.push_back({window.state().pickmode, id});
    });
    // This routine also reads pickmode at call time, so the record shows which mode the click was
    // routed under.
    window.registerPickRoutine(PickMode::FamilyGroup,
                               [&picked, &window](int id) { picked.push_back({window.state().pickmode, id}); });
    return picked;
}

// A synthetic enter event sent straight to the widget runs its hover handling, which sets the
// status line, without moving the real mouse.
void hover(QWidget* widget) {
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(widget, &enter);
}

TEST(PickRouting, AClickCompletesTheCommandWaitingForIt) {
    // Each of the thirteen modes gets a fresh window, so no mode or record carries over from one
    // code to the next.
    for (PickMode code : {PickMode::PrintTree, PickMode::PrintAncestry, PickMode::ShowAncestry, PickMode::ShowCompact,
                          PickMode::PrintCompact, PickMode::ShowTree, PickMode::BranchFromOne, PickMode::BranchKeepIds,
                          PickMode::BranchesFromOne, PickMode::BranchesKeepIdsRooted, PickMode::RelationshipFirst,
                          PickMode::RelationshipSecond, PickMode::FamilyGroup}) {
        WindowHarness h;
        h.open(smallFamily());
        std::vector<Picked> picked;
        recordAllRoutines(*h.window, picked);
        h.window->startPickMode(code, "waiting");
        h.clickRow(NameSource::AlphaList, h.rowStarting(NameSource::AlphaList, "Jones Mary"));

        // Exactly one record is expected: the routine of the waiting mode and no other, with Mary
        // Jones's ID 2.
        EXPECT_EQ(picked, (std::vector<Picked>{{code, 2}})) << "pickmode " << pickCode(code);
        EXPECT_EQ(h.state.currentperson, 2);
        // A pending pick takes the place of the pop-up.
        EXPECT_FALSE(h.window->popupPending());
    }
}

TEST(PickRouting, AModeWithoutARoutineOnlyPicksThePerson) {
    WindowHarness h;
    h.open(smallFamily());
    h.window->startPickMode(PickMode::ShowTree, "Display Traditional Family Tree for ..... (click on name)  ");
    h.clickRow(NameSource::AlphaList, h.rowStarting(NameSource::AlphaList, "Smith Anne"));
    // The click still makes Anne current, but with no routine nothing ends the mode, so pickmode
    // stays ShowTree.
    EXPECT_EQ(h.state.currentperson, 4);
    EXPECT_EQ(h.state.pickmode, PickMode::ShowTree);
    EXPECT_FALSE(h.window->popupPending());
}

TEST(PickRouting, ModeZeroOpensThePopupInstead) {
    WindowHarness h;
    h.open(smallFamily());
    std::vector<Picked> picked;
    recordAllRoutines(*h.window, picked);
    // Row 0 of the alphabetic list is person 5.
    h.clickRow(NameSource::AlphaList, 0);
    EXPECT_TRUE(picked.empty());
    EXPECT_TRUE(h.window->popupPending());
    // With pickmode None no routine runs; the click makes the person current and queues the
    // pop-up.
    EXPECT_EQ(h.state.currentperson, 5);
}

TEST(PickRouting, ARootLineInAChartModeDrawsThatPersonsChart) {
    WindowHarness h;
    h.open(smallFamily());
    std::vector<Picked> picked;
    recordAllRoutines(*h.window, picked);
    h.window->startPickMode(PickMode::ShowCompact, "Display of Compact Descendants Chart for ..... (click on name)  ");
    // On a root line the first bracketed person, John (1), is drawn. The recording routine leaves
    // pickmode at ShowCompact, so the next click is routed the same way.
    h.clickRow(NameSource::RootList, h.rowStarting(NameSource::RootList, "Smith, John"));
    // A tree-grid click comes with id 0, so the person is read from its bracket, giving 4.
    h.window->nameClicked(NameClick{NameSource::TreeGrid, 2, 1, "Anne Smith [4]", 0});
    EXPECT_EQ(picked, (std::vector<Picked>{{PickMode::ShowCompact, 1}, {PickMode::ShowCompact, 4}}));
}

TEST(CancelButton, SaysAndDoesWhatTheModeNeeds) {
    struct Case {
        PickMode mode;
        const char* prompt;
        const char* cancelStatus;
        const char* completeStatus;
        bool groupCleared;
    };
    // Only the family group clears groupmembers on Cancel; the two branch modes share their texts.
    const Case cases[] = {
        {PickMode::FamilyGroup, "Family group cancelled - please select from menu or toolbar ...", "Cancel all enties for this grouping",
         "All names are now entered - display Family form for the new group", true},
        {PickMode::BranchesFromOne, "Multiple branch save cancelled - please select from menu or toolbar ...", "Cancel multiple branch save",
         "All root names are now entered - process data and save branch file", false},
        {PickMode::BranchesFromOneRooted, "Multiple branch save cancelled - please select from menu or toolbar ...", "Cancel multiple branch save",
         "All root names are now entered - process data and save branch file", false},
    };
    for (const Case& c : cases) {
        WindowHarness h;
        h.open(smallFamily());
        // A member is set beforehand so the check can see whether Cancel clears it.
        h.state.groupmembers[1] = 4;
        h.window->startPickMode(c.mode, "picking");
        h.window->showPickButtons(c.mode == PickMode::FamilyGroup, true, true);
        std::vector<PickMode> hooked;
        // The hook is given the mode that was pending, here c.mode.
        h.window->addCancelHook([&hooked](PickMode old) { hooked.push_back(old); });

        // Each button sets its own status text on hover, worded to suit the mode.
        hover(h.window->pickButton(PickButton::Cancel));
        EXPECT_EQ(h.statusLine(), c.cancelStatus);
        hover(h.window->pickButton(PickButton::Complete));
        EXPECT_EQ(h.statusLine(), c.completeStatus);

        // A real click on Cancel: the prompt says what was cancelled, the mode and the status line
        // are cleared, the hook runs once, and all three buttons are hidden.
        QTest::mouseClick(h.window->pickButton(PickButton::Cancel), Qt::LeftButton);
        EXPECT_EQ(h.promptLine(), c.prompt);
        EXPECT_EQ(h.state.pickmode, PickMode::None);
        EXPECT_EQ(h.statusLine(), "");
        EXPECT_EQ(h.state.groupmembers[1] == 0, c.groupCleared) << pickCode(c.mode);
        EXPECT_EQ(hooked, std::vector<PickMode>{c.mode});
        for (PickButton button : {PickButton::Undo, PickButton::Complete, PickButton::Cancel}) {
            EXPECT_FALSE(h.window->pickButtonVisible(button));
        }
    }
}

TEST(CancelButton, UndoShowsItsStatusText) {
    WindowHarness h;
    // No file is needed, because the buttons can be shown on an empty window.
    h.window->showPickButtons(true, true, true);
    hover(h.window->pickButton(PickButton::Undo));
    EXPECT_EQ(h.statusLine(), "cancel the last name and try again");
}

TEST(CancelButton, EscapePressesItOnlyWhileItIsVisible) {
    WindowHarness h;
    h.open(smallFamily());
    h.window->activateWindow();
    // Escape is a window shortcut, so the window must be active for the key to count.
    ASSERT_TRUE(QTest::qWaitForWindowActive(h.window.get()));

    h.window->startPickMode(PickMode::ShowTree, "tree");
    // No Cancel button is visible in this mode, so Escape changes nothing.
    QTest::keyClick(h.window.get(), Qt::Key_Escape);
    EXPECT_EQ(h.state.pickmode, PickMode::ShowTree);

    h.window->startPickMode(PickMode::FamilyGroup, "group");
    h.window->showPickButtons(true, true, true);
    // With the buttons visible, Escape does what a Cancel click does, including the family-group
    // prompt.
    QTest::keyClick(h.window.get(), Qt::Key_Escape);
    EXPECT_EQ(h.state.pickmode, PickMode::None);
    EXPECT_EQ(h.promptLine(), "Family group cancelled - please select from menu or toolbar ...");
}

TEST(CancelButton, StartingAChartWhileAGroupIsHalfEnteredCancelsTheGroup) {
    WindowHarness h;
    h.open(smallFamily());
    h.window->startPickMode(PickMode::FamilyGroup, "group");
    h.window->showPickButtons(true, true, true);
    // Two members are entered, so the group is half done.
    h.state.groupmembers[1] = 1;
    h.state.groupmembers[2] = 2;

    // Starting the chart cancels the group first, then sets the new mode.
    h.window->startPickMode(PickMode::ShowTree, "Display Traditional Family Tree for ..... (click on name)  ");

    EXPECT_EQ(h.state.pickmode, PickMode::ShowTree);
    EXPECT_EQ(h.state.groupmembers[1], 0);
    EXPECT_FALSE(h.window->pickButtonVisible(PickButton::Cancel));
    // The cancel prompt is looked for in the history of prompts, since the chart's prompt then
    // replaces it, as the next check shows.
    EXPECT_NE(std::find(h.prompter.prompts.begin(), h.prompter.prompts.end(),
                        "Family group cancelled - please select from menu or toolbar ..."),
              h.prompter.prompts.end());
    EXPECT_EQ(h.promptLine(), "Display Traditional Family Tree for ..... (click on name)  ");
}

TEST(CancelButton, UndoAndCompleteRunTheirCommands) {
    WindowHarness h;
    std::vector<std::string> ran;
    // Handlers are kept per button; the vector shows they ran in click order.
    h.window->setPickButtonHandler(PickButton::Undo, [&ran] { ran.push_back("undo"); });
    h.window->setPickButtonHandler(PickButton::Complete, [&ran] { ran.push_back("complete"); });
    h.window->showPickButtons(true, true, true);
    QTest::mouseClick(h.window->pickButton(PickButton::Undo), Qt::LeftButton);
    QTest::mouseClick(h.window->pickButton(PickButton::Complete), Qt::LeftButton);
    EXPECT_EQ(ran, (std::vector<std::string>{"undo", "complete"}));
}

}  // namespace
}  // namespace gorvane::test
