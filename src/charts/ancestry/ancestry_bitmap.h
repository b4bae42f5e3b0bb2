// "Save as Bitmap File": the ancestry chart on the screen is drawn again on
// a white background (so without highlighting), with a title and a footer,
// written as a BMP file, and then drawn again on its green background.
//
// Contract: asks for the file through the Prompter; the picture surface
// writes the image (all or nothing: a failed write leaves any old file as
// it was). The chart itself is drawn by the `redraw` hook, which is the
// ancestry icon's double-click redraw.
#pragma once

#include <functional>
#include <string>

#include "database/tables.h"
#include "interfaces/drawing_surface.h"
#include "interfaces/prompter.h"

namespace gorvane {

struct AncestryBitmapRun {
    const Database& db;
    Prompter& prompter;
    DrawingSurface& picture;
    int subject = 0;  // the chart's subject (the last ancestry chart shown)
    std::function<void()> redraw;
    std::function<void(const std::string&)> setFileLine;
};

enum class BitmapOutcome { Saved, Cancelled, Failed };

// The name the save dialog proposes: "forenames surname.bmp", or the data
// file's name with "BMP" for its last three characters when the name is
// shorter than four characters.
std::string proposedBitmapName(const Individual& subject, const std::string& currentfile);

BitmapOutcome saveAncestryBitmap(AncestryBitmapRun& run);

// The title and footer of the saved picture, on the picture as it is.
void drawBitmapTitles(const Database& db, const Individual& subject, DrawingSurface& picture);

}  // namespace gorvane
