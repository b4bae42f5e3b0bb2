// "Save as Text File" of a list on the screen (the compact chart, the
// address list): asks for a file name (refusing "untitled" names, adding
// ".txt" to a name without a dot, asking before an existing file is
// overwritten), then writes a heading line, the displayed lines and two
// closing lines naming the data file and this file, each ending CR LF, in
// UTF-8. The file is written beside the target and renamed into place, so a
// failed save leaves any old file as it was.
//
// Contract: asks and reports only through the Prompter (prompt line, busy
// pointer, message boxes); touches nothing but the chosen file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "database/tables.h"
#include "interfaces/prompter.h"

namespace gorvane {

enum class TextSaveResult { Saved, Cancelled, Failed };

// What the file holds besides its closing lines.
struct TextFileContent {
    std::string heading;             // the first line
    std::vector<std::string> lines;  // the displayed lines, in order
    std::string producedBy;          // "Chart", "List": "Chart produced from File ..."
};

// The file's whole text for the chosen path.
std::string textFileBytes(const Database& db, const TextFileContent& content, std::string_view path,
                          std::string_view today);

struct TextFileSave {
    const Database& db;
    Prompter& prompter;
    std::string today;            // the medium date form
    FileDialogRequest dialog;     // caption, filter and the proposed name
    std::string workingPrompt;    // the prompt line while the name is asked for
    std::string cancelledPrompt;  // the prompt line after the user's own Cancel
    std::string whatIsSaved;      // "chart", "list": "Your chart has NOT been saved to disk"
    TextFileContent content;
};

// Writes the prompt lines and the failure box itself. After a save,
// `fileLine` holds the window's file line ("Gedcom format file ... now in
// memory"); it is left alone otherwise.
TextSaveResult saveTextFile(const TextFileSave& save, std::string& fileLine);

}  // namespace gorvane
