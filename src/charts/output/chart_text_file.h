// "Save as Text File" of the compact chart: its lines written through the
// shared text-file save, under the heading "Descendants chart for ...".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "database/tables.h"
#include "files/commands/text_file_save.h"
#include "interfaces/prompter.h"

namespace gorvane {

struct ChartTextSave {
    const Database& db;
    Prompter& prompter;
    int currentperson = 0;               // the chart's subject unless another name was clicked since
    std::vector<std::string> lines;      // the compact-chart list, in order
    std::string today;                   // medium date
    std::function<void(const std::string&)> fileLine;  // the window's file line; may be empty
};

// The name the save dialog proposes: the person's name + ".txt", or, when
// that name is shorter than 4 characters, the data file's name less its
// last three characters + "TXT".
std::string proposedTextFileName(const Database& db, int person);

// The file's bytes for a chosen path (CR LF line ends).
std::string chartTextFileBytes(const ChartTextSave& save, const std::string& path);

TextSaveResult saveChartAsText(ChartTextSave& save);

}  // namespace gorvane
