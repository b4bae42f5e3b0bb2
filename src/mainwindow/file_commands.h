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
// "&Save Gedcom file ..." (Ctrl+S): a file that has a name is saved under
// it at once, without the file dialog, the overwrite question or the
// header form (the old file still becomes the backup); new work goes
// through the dialog and the header form. Returns whether it was saved.
bool saveFileCommand(MainWindow& window);
// "Save Gedcom file &As ...": always through the dialog and the header form.
bool saveAsCommand(MainWindow& window);
// "File &header (your name and address) ...": the header form on its own.
void headerFormCommand(MainWindow& window);
// "Save &Compacted Gedcom file (no gaps)".
void saveCompactedCommand(MainWindow& window);
// "E&xit" (also the quit icon and the window's close button).
void exitCommand(MainWindow& window);
// Offers to save unsaved changes (run when `datachanged` is set). False
// when the user chose Cancel: the calling command then stops.
bool saveChangesPrompt(MainWindow& window);

}  // namespace gorvane
