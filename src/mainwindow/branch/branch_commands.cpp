/*
 * Connects the save-branch commands to the main window. The menu items, the branch icon, the
 * pop-up item, the pick routine and the Complete button each start or continue a branch save.
 * Every step builds a fresh BranchSaveRun from the window's AppState and the selection_ kept here,
 * then calls the branch-save routine. follow() applies the returned BranchStep to the pick mode
 * and the screen subject. In a multiple-branch save, the first root moves the mode to its rooted
 * form, and Complete finishes the save.
 */
#include "mainwindow/branch/branch_commands.h"

#include <QKeySequence>

#include "mainwindow/main_window.h"

namespace gorvane {

// The four submenu items differ only in the pick mode they start. Only "number ID from 1" of a
// single branch has the Ctrl+B shortcut.
BranchCommands::BranchCommands(MainWindow& window) : QObject(&window), window_(window) {
    window.addSubmenu(MenuPlace::SaveBranch, QStringLiteral("Save &branch as Gedcom file"));
    window.addSubmenuItem(MenuPlace::SaveBranch, QStringLiteral("&retain ID numbers"), QKeySequence(),
                          [this] { startCommand(PickMode::BranchKeepIds); });
    window.addSubmenuItem(MenuPlace::SaveBranch, QStringLiteral("number ID from &1"),
                          QKeySequence(Qt::CTRL | Qt::Key_B),
                          [this] { startCommand(PickMode::BranchFromOne); });
    window.addSubmenu(MenuPlace::SaveMultipleBranches, QStringLiteral("Save &multiple branches as Gedcom file"));
    window.addSubmenuItem(MenuPlace::SaveMultipleBranches, QStringLiteral("retain ID numbers"), QKeySequence(),
                          [this] { startCommand(PickMode::BranchesKeepIds); });
    window.addSubmenuItem(MenuPlace::SaveMultipleBranches, QStringLiteral("number ID from 1"), QKeySequence(),
                          [this] { startCommand(PickMode::BranchesFromOne); });

    ToolHandlers icon;
    icon.click = [this](Qt::MouseButton button) {
        // A left click saves one branch numbered from 1. Any other button starts a save of several
        // branches, also numbered from 1.
        startCommand(button == Qt::LeftButton ? PickMode::BranchFromOne : PickMode::BranchesFromOne);
    };
    window.setToolHandlers(ToolIcon::Branch, icon);
    window.setPopupCommand(PopupItem::SaveBranch, [this] { saveBranchOfClicked(); });
    // A pick in a branch mode adds the clicked person as a root through addRoot.
    window.registerPickRoutine(PickMode::BranchFromOne, PickMode::BranchesKeepIdsRooted, [this](int id) { addRoot(id); });
}

namespace {

// Example: BranchKeepIds gives several false and keepIds true. BranchFromOne gives both false.
// BranchesFromOneRooted gives several true and keepIds false.
BranchRequest requestOf(PickMode mode) {
    BranchRequest request;
    request.several = mode != PickMode::BranchFromOne && mode != PickMode::BranchKeepIds;
    request.keepIds = mode == PickMode::BranchKeepIds || mode == PickMode::BranchesKeepIds ||
                      mode == PickMode::BranchesKeepIdsRooted;
    return request;
}

}  // namespace

// The run is built again for each step, so requestOf sees the pick mode as it is now. Its hooks
// let the save routine hide the pick buttons and enable Close Display.
BranchSaveRun BranchCommands::run() {
    AppState& state = window_.state();
    BranchSaveRun r{state.database, state.params,    window_.prompter(), requestOf(state.pickmode),
                    selection_,     state.dateorder, state.today(),      {},  true};
    r.hooks.hidePickButtons = [this] { window_.showPickButtons(false, false, false); };
    r.hooks.enableCloseDisplay = [this] { window_.setCloseDisplayEnabled(true); };
    return r;
}

void BranchCommands::follow(const BranchStep& step) {
    AppState& state = window_.state();
    // A step with no new root, where root is 0 or below, leaves the screen subject alone.
    if (step.root > 0) state.screensubject = step.root;
    if (step.ended) {
        state.pickmode = PickMode::None;
    } else if (state.pickmode == PickMode::BranchesFromOne && !selection_.people.empty()) {
        state.pickmode = PickMode::BranchesFromOneRooted;
    } else if (state.pickmode == PickMode::BranchesKeepIds && !selection_.people.empty()) {
        state.pickmode = PickMode::BranchesKeepIdsRooted;
    }
}

void BranchCommands::startCommand(PickMode mode) {
    window_.pressVisibleCancel();
    // The mode is set before run() because requestOf reads state.pickmode. Set later, the save
    // would get the previous command's request.
    window_.state().pickmode = mode;
    window_.closeDisplay();
    window_.showBackgroundLists();
    BranchSaveRun r = run();
    startBranchSave(r);
    // Only a save of several branches needs the Complete button. A single branch ends with its one
    // pick.
    if (r.request.several) {
        window_.setPickButtonHandler(PickButton::Complete, [this] { complete(); });
        window_.showPickButtons(false, true, true);
    }
}

void BranchCommands::saveBranchOfClicked() {
    // Reads the clicked person before starting. The root is then added at once, with no pick from
    // the lists.
    const int root = window_.state().currentperson;
    startCommand(PickMode::BranchFromOne);
    addRoot(root);
}

void BranchCommands::addRoot(int id) {
    BranchSaveRun r = run();
    follow(addBranchRootPick(r, id));
}

void BranchCommands::complete() {
    // A Complete press outside the four multiple-branch modes does nothing. Example: after the
    // save has ended and the mode is None, a late press is ignored.
    const PickMode mode = window_.state().pickmode;
    if (mode != PickMode::BranchesFromOneRooted && mode != PickMode::BranchesKeepIdsRooted &&
        mode != PickMode::BranchesFromOne && mode != PickMode::BranchesKeepIds) {
        return;
    }
    BranchSaveRun r = run();
    follow(completeBranches(r));
}

}  // namespace gorvane
