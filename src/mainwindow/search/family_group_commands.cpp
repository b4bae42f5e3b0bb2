/*
 * Connects the core's family group builder to the window. Each step (start, pick, undo, complete)
 * builds a fresh FamilyGroupRun from the window's AppState (database, groupmembers, groupstep).
 * The run also carries hooks that drive the pick buttons, the status, cancelling and the family
 * form. The step passes the run to its core call and hands the result to follow(), which clears
 * pickmode once the builder has ended. The builder's progress lives in AppState, not in this
 * object.
 */
#include "mainwindow/search/family_group_commands.h"

#include <QKeySequence>
#include <QPushButton>

#include "editing/edit_scope.h"
#include "mainwindow/main_window.h"

namespace gorvane {

namespace {

// Maps the core's button to the window's button; any value outside the three falls back to Cancel.
PickButton pickButtonOf(GroupButton button) {
    switch (button) {
        case GroupButton::Undo: return PickButton::Undo;
        case GroupButton::Complete: return PickButton::Complete;
        case GroupButton::Cancel: return PickButton::Cancel;
    }
    return PickButton::Cancel;
}

}  // namespace

FamilyGroupCommands::FamilyGroupCommands(MainWindow& window) : QObject(&window), window_(window) {
    window.addMenuItem(MenuPlace::MakeFamilyGroup, QStringLiteral("Make &Family Group"),
                       QKeySequence(Qt::CTRL | Qt::Key_G), [this] { startCommand(); });
    ToolHandlers icon;
    icon.click = [this](Qt::MouseButton) { startCommand(); };
    window.setToolHandlers(ToolIcon::FamilyGroup, icon);
    window.registerPickRoutine(PickMode::FamilyGroup, [this](int id) { pick(id); });
}

FamilyGroupRun FamilyGroupCommands::run() {
    AppState& state = window_.state();
    FamilyGroupHooks hooks;
    hooks.showButton = [this](GroupButton button, bool shown) {
        window_.pickButton(pickButtonOf(button))->setVisible(shown);
    };
    hooks.clearStatus = [this] { window_.setStatus(QString()); };
    hooks.cancel = [this] { window_.cancelPick(); };
    // If no family form routine has been set, the prompt line names the new family instead.
    hooks.openFamilyForm = [this](int family) {
        if (familyForm_) {
            familyForm_(family);
        } else {
            window_.setPrompt(QStringLiteral("Family %1 ... please select from the menu or toolbar").arg(family));
        }
    };
    return FamilyGroupRun{state.database, state.groupmembers, state.groupstep, window_.prompter(), hooks, 0};
}

void FamilyGroupCommands::follow(const FamilyGroupResult& result) {
    AppState& state = window_.state();
    // Clears the mode only while it is still FamilyGroup, leaving alone any other mode set in the
    // meantime.
    if (result.ended && state.pickmode == PickMode::FamilyGroup) state.pickmode = PickMode::None;
}

void FamilyGroupCommands::startCommand() {
    window_.pressVisibleCancel();
    AppState& state = window_.state();
    state.pickmode = PickMode::FamilyGroup;
    // Each new group restarts the builder's step counter at 1.
    state.groupstep = 1;
    window_.closeDisplay();
    window_.prompter().busy(true);
    window_.showBackgroundLists();
    // The Undo and Complete buttons are this builder's until the group ends.
    window_.setPickButtonHandler(PickButton::Undo, [this] { undo(); });
    window_.setPickButtonHandler(PickButton::Complete, [this] { complete(); });
    FamilyGroupRun r = run();
    follow(startFamilyGroup(r));
    window_.prompter().busy(false);
}

void FamilyGroupCommands::pick(int id) {
    FamilyGroupRun r = run();
    follow(familyGroupPick(r, id));
}

void FamilyGroupCommands::undo() {
    FamilyGroupRun r = run();
    follow(familyGroupUndo(r));
}

void FamilyGroupCommands::complete() {
    FamilyGroupRun r = run();
    FamilyGroupResult result;
    {
        AppState& state = window_.state();
        // The completion runs inside an EditScope named "New Family Group" over the database and
        // history. The braces end that scope before follow() and the root list rebuild run.
        EditScope edit(state.database, state.history, "New Family Group");
        result = familyGroupComplete(r);
    }
    follow(result);
    // A new family may make new roots.
    window_.buildRootList();
}

}  // namespace gorvane
