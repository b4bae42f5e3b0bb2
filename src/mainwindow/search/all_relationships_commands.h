// The search for every link in the main window: "Find &All Relationships
// between ..." (Ctrl+Shift+R), its own toolbar icon (a click starts a
// search, a double click starts one from the first person of the last
// relationship search), the pop-up's "Find all relationships with ....",
// and the pick routines of `pickmode` 53 and 54: the same two picks as the
// relationship finder. The answer is the core's; the dialog shows it.
#pragma once

#include <QObject>

namespace gorvane {

class AllRelationshipsDialog;
class MainWindow;

class AllRelationshipsCommands : public QObject {
    Q_OBJECT
public:
    explicit AllRelationshipsCommands(MainWindow& window);

    // The menu item and the icon's click: waits for the first person.
    void findCommand();
    // The icon's double click: a new search from the last first person.
    void searchFromLast();

    // The dialog of the latest answer (null before the first).
    AllRelationshipsDialog* dialog() const { return dialog_; }

private:
    void firstPick(int id);
    void secondPick(int id);
    void fromPopup();

    MainWindow& window_;
    AllRelationshipsDialog* dialog_ = nullptr;
    int first_ = 0;
    int second_ = 0;
};

}  // namespace gorvane
