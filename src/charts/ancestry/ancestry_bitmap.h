// "Save as Bitmap File": the ancestry chart on the screen is drawn again on
// a white background (so without highlighting), with a title above it and a
// footer below it and a margin on every side, and written as a BMP file.
// The user chooses the bitmap's size: grown to hold the whole chart, or a
// page with the chart scaled to fit it. Then the picture goes back to its
// green background.
//
// Contract: asks for the file and the size through the Prompter; the
// picture surface writes the image (all or nothing: a failed write leaves
// any old file as it was). The picture is given its size through the
// `preparePicture` hook; the chart is drawn in the same units either way.
#pragma once

#include <functional>
#include <string>

#include "charts/ancestry/ancestry_screen.h"
#include "charts/ancestry/ancestry_tables.h"
#include "database/tables.h"
#include "files/options/params.h"
#include "interfaces/drawing_surface.h"
#include "interfaces/prompter.h"

namespace gorvane {

enum class BitmapFit {
    GrowToFit,    // the bitmap as large as the chart with its titles and margins
    ScaleToPage,  // a page-sized bitmap, the whole drawing scaled to fit it
};

struct AncestryBitmapRun {
    const Database& db;
    const Params& params;
    Prompter& prompter;
    DrawingSurface& picture;
    int subject = 0;  // the chart's subject (the last ancestry chart shown)
    // The area the chart is spread over, as on the screen (units).
    double areaWidth = 0;
    double areaHeight = 0;
    // Makes the picture hold a drawing of width x height units as `fit`
    // says; may be empty (the picture keeps its size).
    std::function<void(double width, double height, BitmapFit fit)> preparePicture;
    // After the save, the chart as on the screen again; may be empty.
    std::function<void()> redraw;
    std::function<void(const std::string&)> setFileLine;
};

enum class BitmapOutcome { Saved, Cancelled, Failed };

// The name the save dialog proposes: "forenames surname.bmp", or the data
// file's name with "BMP" for its last three characters when the name is
// shorter than four characters.
std::string proposedBitmapName(const Individual& subject, const std::string& currentfile);

// The question of the bitmap's size; answers the fit chosen.
BitmapFit chooseBitmapFit(Prompter& prompter);

// Where the parts of the bitmap go, in units: the title lines at the top
// margin, the chart below them, the footer below the chart.
struct AncestryBitmapPlan {
    AncestryLayout chart;
    double footerY = 0;
    double width = 0;   // the whole drawing, margins included
    double height = 0;
};

// Measured in the picture's current font.
AncestryBitmapPlan planAncestryBitmap(const Database& db, const Params& params, const AncestryTables& tables,
                                      DrawingSurface& picture, double areaWidth, double areaHeight);

// The title, the chart and the footer, on a picture already cleared.
void drawAncestryBitmap(const Database& db, const Params& params, const AncestryTables& tables,
                        DrawingSurface& picture, const AncestryBitmapPlan& plan);

BitmapOutcome saveAncestryBitmap(AncestryBitmapRun& run);

}  // namespace gorvane
