// The main window's File, Actions and Settings menus, kept in their fixed
// order: every command has a place, and the menus are rebuilt in place
// order with a separator between groups whenever a command is added.
#pragma once

#include <QString>
#include <map>

#include "mainwindow/window_extensions.h"

class QAction;
class QMenu;
class QMenuBar;
class QObject;

namespace gorvane {

class MenuPlaces {
public:
    // Creates the menus "&File", "&Edit", "&View", "&Actions" and "&Settings" on `bar`.
    MenuPlaces(QMenuBar* bar, QObject* owner);

    QMenu* menu(WindowMenu which) const;
    static WindowMenu menuOf(MenuPlace place);

    // Puts `action` at `place` (replacing any action there).
    void put(MenuPlace place, QAction* action);
    // The submenu at `place`, created with `caption` on first use.
    QMenu* submenu(MenuPlace place, const QString& caption);
    QAction* action(MenuPlace place) const;

private:
    void rebuild(WindowMenu which);

    QObject* owner_;
    QMenu* file_ = nullptr;
    QMenu* edit_ = nullptr;  // Undo and Redo, kept by the undo commands
    QMenu* view_ = nullptr;  // what the lists show
    QMenu* actions_ = nullptr;
    QMenu* settings_ = nullptr;
    std::map<MenuPlace, QAction*> placed_;
};

}  // namespace gorvane
