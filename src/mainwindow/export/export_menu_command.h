// The File menu's "Ex&port ..." item: the export dialog, then a copy of the
// file in memory written where the user says (see
// files/commands/export_command.h), then a message saying how many people
// were left out or cut.
#pragma once

namespace gorvane {

class MainWindow;

class ExportMenuCommand {
public:
    explicit ExportMenuCommand(MainWindow& window);
};

void exportFileCommand(MainWindow& window);

}  // namespace gorvane
