// The relationship finder in the main window: "Find &Relationship between
// ..." (Ctrl+R), the relationship icon (a click starts a search, a double
// click starts one from the first person of the last search) and the pick
// routines of the two relationship picks. The pop-up's "Find relationship
// with ...." reaches the first pick through the window. The search itself is
// the core's, which answers; the pick state is the window's, and the
// search's tables live here for the life of the window.
#pragma once

#include <QObject>

#include "search/relationship/relationship_finder.h"

namespace gorvane {

class MainWindow;

class RelationshipCommands : public QObject {
    Q_OBJECT
public:
    explicit RelationshipCommands(MainWindow& window);

    // The menu item and the icon's click: waits for the first person.
    void findCommand();
    // The icon's double click: a new search from the last first person.
    void searchFromLast();

    const RelationshipSearch& search() const { return search_; }

private:
    void firstPick(int id);
    void secondPick(int id);

    MainWindow& window_;
    RelationshipSearch search_;
};

}  // namespace gorvane
