// The file commands of the main window: new file, open, append, save,
// compacted save and exit, with the save-changes prompt they share. They
// run the core's open and save commands and then bring the window up to
// date (lists, file line, menus).
#pragma once

#include <string>

namespace gorvane {

class MainWindow;

// "Create &New Gedcom file".
void newFileCommand(MainWindow& window);
// "&Open Gedcom file ..." and "App&end Gedcom file ...".
void openFileCommand(MainWindow& window);
void appendFileCommand(MainWindow& window);
// "&Import GEDCOM from another program ...": asks for a file and imports it.
void importFileCommand(MainWindow& window);
// Opens `path` as "&Open Gedcom file ..." would after its file dialog
// (the file named on the command line). Returns whether it loaded.
bool openNamedFile(MainWindow& window, const std::string& path);
// "&Save Gedcom file ..."; returns whether the file was saved.
bool saveFileCommand(MainWindow& window);
// "Save &Compacted Gedcom file (no gaps)".
void saveCompactedCommand(MainWindow& window);
// "E&xit" (also the quit icon and the window's close button).
void exitCommand(MainWindow& window);
// Offers to save unsaved changes (run when `datachanged` is set).
void saveChangesPrompt(MainWindow& window);

}  // namespace gorvane
