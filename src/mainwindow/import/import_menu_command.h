// The File menu's "&Import GEDCOM from another program ..." item, which
// reads a GEDCOM file written by any genealogy program (see
// files/commands/import_command.h) and shows what it kept in a message box.
#pragma once

namespace gorvane {

class MainWindow;

class ImportMenuCommand {
public:
    explicit ImportMenuCommand(MainWindow& window);
};

}  // namespace gorvane
