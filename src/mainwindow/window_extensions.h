// The names by which commands plug into the main window: menu places,
// toolbar icons, pop-up menu items, the sources of a name click and the
// pick routines. The window keeps every menu, the toolbar and the pop-up in
// their fixed order; a command only says which place it fills.
#pragma once

#include <QtCore/qnamespace.h>
#include <functional>
#include <string>

#include "mainwindow/pick_mode.h"

namespace gorvane {

// The menus of the main window, left to right.
// What became of the family file in memory: a file opened, new untitled
// work, a file imported (untitled work no journal can rebuild), the tables
// saved to a file, or changes thrown away on the user's word.
enum class FileEvent { Opened, NewFile, Imported, Saved, ChangesDiscarded };

enum class WindowMenu { File, Actions, Settings, QuickTutor, Help, Edit, View };

// Every place in the File, Actions and Settings menus, in menu order. A
// command added to a place appears in its menu at that place whatever the
// order in which commands are installed.
enum class MenuPlace {
    // File
    NewFile,
    OpenFile,
    AppendFile,
    ImportFile,  // "&Import GEDCOM from another program ..."
    SaveFile,
    SaveAs,  // "Save Gedcom file &As ..."
    SaveCompacted,
    HeaderForm,  // the header form on its own
    SaveBranch,            // submenu "Save &branch as Gedcom file"
    SaveMultipleBranches,  // submenu "Save &multiple branches as Gedcom file"
    ExportChartPicture,    // "Export chart as pic&ture ..."
    ExportFile,            // "Ex&port ...": a copy, optionally safe to share
    RecentFiles,           // submenu "Recent &files"
    Exit,
    // Actions
    ListIds,          // submenu "list &id numbers"
    TraditionalTree,  // submenu "Produce traditional family tree"
    CompactChart,     // submenu "Produce compact &descendants chart"
    AncestryChart,    // submenu "Produce &ancestry chart"
    FanChart,         // submenu "Produce &fan chart"
    AddIndividual,
    MakeFamilyGroup,
    FindRelationship,
    FindAllRelationships,
    CloseTreeDisplay,
    PrintIndexList,
    AddressList,
    // Settings
    PrinterSetup,
    PageSetup,
    TreeDefinition,
    ResetDefaults,
    NumericDates,  // submenu "&Numeric dates"
    ReligiousName,
    RemoveHighlights,
    RemoveHides,
};

// The toolbar icons, left to right.
enum class ToolIcon {
    New,
    Open,
    Append,
    Save,
    Branch,
    Quit,
    AddPerson,
    FamilyGroup,
    IdList,
    AlphaList,
    IndexList,
    Relationship,
    AllRelationships,
    TraditionalTree,
    PrintTree,
    CompactChart,
    PrintCompact,
    AncestryChart,
    PrintAncestry,
    Addresses,
    Undo,
    Redo,
    TreeOptions,
    NameOption,
    Printer,
    PageSetup,
    ToolbarHelp,
};

// What a toolbar icon does. An icon without a click handler is not shown.
// The window presses a visible Cancel button and clears the status line
// before either handler runs, skips both while no file is in memory for the
// icons that need data, and turns an exception from a handler into the
// prompt line `errorOpening` + description + " ... please select from the
// menu or toolbar".
struct ToolHandlers {
    // Mouse button of the click (icons acting on release get any button).
    std::function<void(Qt::MouseButton)> click;
    std::function<void()> doubleClick;
    std::string errorOpening = "Processing Cancelled ";
};

// Where a clicked name came from (the pop-up source).
enum class NameSource {
    TreeGrid = 0,
    CompactList = 1,
    IdList = 2,
    AlphaList = 3,
    RootList = 4,
    AncestryLabel = 5,
    FindList = 6,  // the find box's results, in the alphabetic list's lines
};

// One name click: the list line (or grid cell) and where it was. For an
// ancestry name label `row` is -1 and `id` carries the person placed there.
struct NameClick {
    NameSource source = NameSource::IdList;
    int row = -1;
    int column = -1;
    std::string text;
    int id = 0;
};

// The items of the individual pop-up menu, in menu order.
enum class PopupItem {
    ShowDetails,
    ShowTree,
    ShowCompact,
    ShowAncestry,
    FindRelationship,
    FindAllRelationships,
    PrintTree,
    PrintCompact,
    Highlight,
    Hide,
    SaveBranch,
};

// A routine that completes a pick mode with the clicked person's ID.
using PickRoutine = std::function<void(int id)>;

}  // namespace gorvane
