#include "mainwindow/branch/branch_commands.h"

#include <QKeySequence>

#include "mainwindow/main_window.h"

namespace gorvane {

BranchCommands::BranchCommands(MainWindow& window) : QObject(&window), window_(window) {
    window.addSubmenu(MenuPlace::SaveBranch, QStringLiteral("Save &branch as Gedcom file"));
    window.addSubmenuItem(MenuPlace::SaveBranch, QStringLiteral("&retain ID numbers"), QKeySequence(),
                          [this] { startCommand(kPickBranchKeepIds); });
    window.addSubmenuItem(MenuPlace::SaveBranch, QStringLiteral("number ID from &1"),
                          QKeySequence(Qt::CTRL | Qt::Key_B),
                          [this] { startCommand(kPickBranchFromOne); });
    window.addSubmenu(MenuPlace::SaveMultipleBranches, QStringLiteral("Save &multiple branches as Gedcom file"));
    window.addSubmenuItem(MenuPlace::SaveMultipleBranches, QStringLiteral("retain ID numbers"), QKeySequence(),
                          [this] { startCommand(kPickBranchesKeepIds); });
    window.addSubmenuItem(MenuPlace::SaveMultipleBranches, QStringLiteral("number ID from 1"), QKeySequence(),
                          [this] { startCommand(kPickBranchesFromOne); });

    ToolHandlers icon;
    icon.click = [this](Qt::MouseButton button) {
        startCommand(button == Qt::LeftButton ? kPickBranchFromOne : kPickBranchesFromOne);
    };
    window.setToolHandlers(ToolIcon::Branch, icon);
    window.setPopupCommand(PopupItem::SaveBranch, [this] { saveBranchOfClicked(); });
    window.registerPickRoutine(kPickBranchFromOne, kPickLastBranch, [this](int id) { addRoot(id); });
}

BranchSaveRun BranchCommands::run() {
    AppState& state = window_.state();
    BranchSaveRun r{state.database, state.params,  window_.prompter(), state.pickmode, state.screensubject,
                    selection_,     state.dateorder, state.today(),      {}};
    r.hooks.hidePickButtons = [this] { window_.showPickButtons(false, false, false); };
    r.hooks.enableCloseDisplay = [this] { window_.setCloseDisplayEnabled(true); };
    return r;
}

void BranchCommands::startCommand(int pickmode) {
    window_.pressVisibleCancel();
    window_.state().pickmode = static_cast<int16_t>(pickmode);
    window_.closeDisplay();
    window_.showBackgroundLists();
    BranchSaveRun r = run();
    startBranchSave(r, pickmode);
    if (pickmode == kPickBranchesFromOne || pickmode == kPickBranchesKeepIds) {
        window_.setPickButtonHandler(PickButton::Complete, [this] { complete(); });
        window_.showPickButtons(false, true, true);
    }
}

void BranchCommands::saveBranchOfClicked() {
    const int root = window_.state().currentperson;
    startCommand(kPickBranchFromOne);
    addRoot(root);
}

void BranchCommands::addRoot(int id) {
    BranchSaveRun r = run();
    addBranchRootPick(r, id);
}

void BranchCommands::complete() {
    BranchSaveRun r = run();
    completeBranches(r);
}

}  // namespace gorvane
