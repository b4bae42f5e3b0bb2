// The one place where the program's commands are plugged into the main
// window: menus, toolbar icons, pop-up items and pick routines. Each chart,
// form or listing lives in its own folder with its own command object; adding
// one means adding its member here and constructing it in the .cpp.
#pragma once

#include "mainwindow/branch/branch_commands.h"
#include "mainwindow/charts/ancestry/ancestry_commands.h"
#include "mainwindow/charts/compact/compact_commands.h"
#include "mainwindow/charts/fan/fan_commands.h"
#include "mainwindow/charts/picture_export_command.h"
#include "mainwindow/charts/tags/tag_commands.h"
#include "mainwindow/charts/traditional/tree_commands.h"
#include "mainwindow/edit/undo_commands.h"
#include "mainwindow/entry/entry_commands.h"
#include "mainwindow/listings/address_commands.h"
#include "mainwindow/search/all_relationships_commands.h"
#include "mainwindow/search/family_group_commands.h"
#include "mainwindow/search/relationship_commands.h"
#include "mainwindow/listings/listing_commands.h"
#include "mainwindow/settings/display_refresh.h"
#include "mainwindow/settings/settings_commands.h"
#include "mainwindow/import/import_menu_command.h"
#include "mainwindow/export/export_menu_command.h"
#include "platform/printing/printer_choice.h"

namespace gorvane {

class MainWindow;

class ProgramCommands {
public:
    explicit ProgramCommands(MainWindow& window);

    PrinterChoice& printer() { return printer_; }
    // The details page of a person (the individual form's "&Print").
    void printDetails(int id) { listings_.printDetails(id); }
    // The "Refresh Display" button; every chart and list on the screen is registered.
    DisplayRefresh& displayRefresh() { return refresh_; }
    SettingsCommands& settings() { return settings_; }
    AddressCommands& addresses() { return addresses_; }
    TreeCommands& tree() { return tree_; }
    CompactCommands& compact() { return compact_; }
    AncestryCommands& ancestry() { return ancestry_; }
    FanCommands& fan() { return fan_; }
    EntryCommands& entry() { return entry_; }
    UndoCommands& undo() { return undo_; }

private:
    PrinterChoice printer_;
    DisplayRefresh refresh_;
    TreeCommands tree_;
    CompactCommands compact_;
    AncestryCommands ancestry_;
    FanCommands fan_;
    PictureExportCommand pictureExport_;
    TagCommands tags_;
    SettingsCommands settings_;
    ListingCommands listings_;
    AddressCommands addresses_;
    EntryCommands entry_;
    RelationshipCommands relationship_;
    AllRelationshipsCommands allRelationships_;
    FamilyGroupCommands familyGroup_;
    BranchCommands branch_;
    ImportMenuCommand import_;
    ExportMenuCommand export_;
    UndoCommands undo_;
};

}  // namespace gorvane
