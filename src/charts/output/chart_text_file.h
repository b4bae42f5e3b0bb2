// "Save as Text File": the compact chart's lines written as a text file, a
// heading line first and the file and date lines last, every line ending in
// CR LF. Text is written as the program holds it, UTF-8, so names in any
// script are kept. The file is replaced all or nothing: a failed save leaves
// any old file of that name as it was.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "database/tables.h"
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

enum class TextSaveResult { Saved, Cancelled, Failed };

// The name the save dialog proposes: the person's name + ".txt", or, when
// that name is shorter than 4 characters, the data file's name less its
// last three characters + "TXT".
std::string proposedTextFileName(const Database& db, int person);

// The file's bytes for a chosen path (CR LF line ends).
std::string chartTextFileBytes(const ChartTextSave& save, const std::string& path);

TextSaveResult saveChartAsText(ChartTextSave& save);

}  // namespace gorvane
