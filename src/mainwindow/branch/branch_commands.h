// Branch save in the main window: the File submenus "Save &branch as Gedcom
// file" and "Save &multiple branches as Gedcom file" (each "retain ID
// numbers" or "number ID from 1"), the branch icon (left button: one branch,
// any other: several), the pop-up's "Save Branch GEDCOM file", the pick
// routine of the branch pick modes and the Complete button of a
// multiple-branch save. The selection lives here from the first root until
// the next branch command.
#pragma once

#include <QObject>

#include "files/branch/branch_save.h"
#include "mainwindow/pick_mode.h"

namespace gorvane {

class MainWindow;

class BranchCommands : public QObject {
    Q_OBJECT
public:
    explicit BranchCommands(MainWindow& window);

    // Starts a branch command in pick mode 31, 32, 33 or 34.
    void startCommand(PickMode mode);
    // The pop-up item: one branch numbered from 1, rooted at the clicked person.
    void saveBranchOfClicked();
    void complete();

    const BranchSelection& selection() const { return selection_; }

private:
    BranchSaveRun run();
    // The window's pick state and screen subject after a pick or "Complete".
    void follow(const BranchStep& step);
    void addRoot(int id);

    MainWindow& window_;
    BranchSelection selection_;
};

}  // namespace gorvane
