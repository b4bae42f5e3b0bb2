// The family group builder in the main window: "Make &Family Group"
// (Ctrl+G), the family-group icon, the pick routine of `PickMode::FamilyGroup`
// and the Undo and Complete buttons while a group is being built. The
// builder ends by opening the family form on the family: the form is
// connected with setFamilyFormRoutine(); until it is, the prompt line names
// the new family instead.
#pragma once

#include <QObject>
#include <functional>

#include "search/family_group/family_group.h"

namespace gorvane {

class MainWindow;

class FamilyGroupCommands : public QObject {
    Q_OBJECT
public:
    explicit FamilyGroupCommands(MainWindow& window);

    // Opens the family form on a family number.
    void setFamilyFormRoutine(std::function<void(int family)> routine) { familyForm_ = std::move(routine); }

    // "Make &Family Group" and the icon.
    void startCommand();
    void undo();
    void complete();

private:
    FamilyGroupRun run();
    // The window stops waiting for names once the builder has ended.
    void follow(const FamilyGroupResult& result);
    void pick(int id);

    MainWindow& window_;
    std::function<void(int family)> familyForm_;
};

}  // namespace gorvane
