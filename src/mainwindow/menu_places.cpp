/*
 * Keeps a fixed order for the File, Actions and Settings menus by storing each placed action in a
 * map keyed by MenuPlace and rebuilding the whole menu from that map after every put. The enum
 * order of MenuPlace decides both which menu a place belongs to and where it sits. groupOf decides
 * where separators fall. Submenus are placed actions too: their menu action occupies the place,
 * and later calls at the same place reuse the submenu.
 */
#include "mainwindow/menu_places.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace gorvane {

namespace {

// Places of one group share a number; a separator parts the groups.
int groupOf(MenuPlace place) {
    // Only equality between neighbours matters: a separator goes between two consecutive placed
    // actions of one menu whose numbers differ, so the gaps between 0–4, 10–14 and 20–23 just keep
    // each menu's groups apart.
    switch (place) {
        case MenuPlace::NewFile:
        case MenuPlace::OpenFile:
        case MenuPlace::AppendFile:
        case MenuPlace::ImportFile: return 0;
        case MenuPlace::SaveFile:
        case MenuPlace::SaveAs:
        case MenuPlace::SaveCompacted:
        case MenuPlace::HeaderForm: return 1;
        case MenuPlace::SaveBranch:
        case MenuPlace::SaveMultipleBranches:
        case MenuPlace::ExportFile:
        case MenuPlace::ExportChartPicture: return 2;
        case MenuPlace::RecentFiles: return 3;
        case MenuPlace::Exit: return 4;
        case MenuPlace::ListIds: return 10;
        case MenuPlace::TraditionalTree:
        case MenuPlace::CompactChart:
        case MenuPlace::AncestryChart: return 11;
        case MenuPlace::AddIndividual:
        case MenuPlace::MakeFamilyGroup:
        case MenuPlace::FindRelationship:
        case MenuPlace::FindAllRelationships: return 12;
        case MenuPlace::CloseTreeDisplay: return 13;
        case MenuPlace::PrintIndexList:
        case MenuPlace::AddressList: return 14;
        case MenuPlace::PrinterSetup:
        case MenuPlace::PageSetup:
        case MenuPlace::TreeDefinition: return 20;
        case MenuPlace::ResetDefaults:
        case MenuPlace::NumericDates: return 21;
        case MenuPlace::ReligiousName: return 22;
        case MenuPlace::RemoveHighlights:
        case MenuPlace::RemoveHides: return 23;
    }
    // Reached only for a value outside the enumerators; such a place joins the first File group.
    return 0;
}

}  // namespace

// The menus appear on the bar in creation order, so the order of these calls is the left-to-right
// order of the menu bar.
MenuPlaces::MenuPlaces(QMenuBar* bar, QObject* owner) : owner_(owner) {
    file_ = bar->addMenu(QStringLiteral("&File"));
    edit_ = bar->addMenu(QStringLiteral("&Edit"));
    view_ = bar->addMenu(QStringLiteral("&View"));
    actions_ = bar->addMenu(QStringLiteral("&Actions"));
    settings_ = bar->addMenu(QStringLiteral("&Settings"));
}

// Any other WindowMenu value yields null, and callers that dereference the result must not pass
// one.
QMenu* MenuPlaces::menu(WindowMenu which) const {
    switch (which) {
        case WindowMenu::File: return file_;
        case WindowMenu::Actions: return actions_;
        case WindowMenu::Edit: return edit_;
        case WindowMenu::View: return view_;
        case WindowMenu::Settings: return settings_;
        default: return nullptr;
    }
}

// Relies on the enum's declaration order, e.g. ListIds comes after Exit and not after AddressList,
// so it lands in Actions. No place maps to Edit or View.
WindowMenu MenuPlaces::menuOf(MenuPlace place) {
    if (place <= MenuPlace::Exit) return WindowMenu::File;
    if (place <= MenuPlace::AddressList) return WindowMenu::Actions;
    return WindowMenu::Settings;
}

// A second put at the same place drops the old action from the menu, because the rebuild no longer
// finds it in the map.
void MenuPlaces::put(MenuPlace place, QAction* action) {
    placed_[place] = action;
    rebuild(menuOf(place));
}

// An existing plain action at the place is not reused: a new submenu replaces it. The submenu is
// parented to its target menu.
QMenu* MenuPlaces::submenu(MenuPlace place, const QString& caption) {
    if (QAction* existing = action(place); existing && existing->menu()) return existing->menu();
    auto* sub = new QMenu(caption, menu(menuOf(place)));
    put(place, sub->menuAction());
    return sub;
}

QAction* MenuPlaces::action(MenuPlace place) const {
    auto found = placed_.find(place);
    return found == placed_.end() ? nullptr : found->second;
}

// Every action is removed from the menu, but only separators are deleted. Placed actions are
// detached and added back, so an action added to this menu other than through put is lost at the
// next rebuild.
void MenuPlaces::rebuild(WindowMenu which) {
    QMenu* target = menu(which);
    for (QAction* old : target->actions()) {
        target->removeAction(old);
        if (old->isSeparator()) old->deleteLater();
    }
    // -1 means nothing has been added yet, so no leading separator appears. E.g. OpenFile(0),
    // SaveFile(1), SaveAs(1), Exit(4) gives OpenFile, separator, SaveFile, SaveAs, separator,
    // Exit.
    int lastGroup = -1;
    for (const auto& [place, action] : placed_) {
        if (menuOf(place) != which) continue;
        const int group = groupOf(place);
        if (lastGroup >= 0 && group != lastGroup) target->addSeparator();
        target->addAction(action);
        lastGroup = group;
    }
}

}  // namespace gorvane
