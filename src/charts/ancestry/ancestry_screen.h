// The ancestry chart in the main window's chart picture: up to five
// generations (subject to great-great-grandparents), one column each from
// left to right, on the picture's green background, every ancestor joined
// to the child by a short bracket, and a clickable name label placed over
// every name. Highlighted ancestors are drawn in light blue and bold while
// the background is not white (a saved bitmap shows no highlighting).
//
// Contract: draws only on the given picture surface, tells the user only
// through the Prompter; the labels, buttons and other displays belong to the
// window and are reached through the hooks. Calls `finished` at its end.
#pragma once

#include <cstdint>
#include <functional>

#include "charts/ancestry/ancestry_tables.h"
#include "codes/pick_codes.h"
#include "database/tables.h"
#include "files/options/params.h"
#include "interfaces/drawing_surface.h"
#include "interfaces/prompter.h"

namespace gorvane {

// The picture's own font size.
inline constexpr double kAncestryPictureFontSize = 8.25;
// The picture's usual background (red 0, green 255, blue 0).
inline constexpr int kAncestryPictureBackground = 10;

// Where a name was drawn, in picture units: the label of `position` goes
// there, as wide as the entry.
struct AncestryLabelPlace {
    int position = 0;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

struct AncestryScreenHooks {
    // Hides the text box, the background lists and the compact chart's buttons.
    std::function<void()> hideOtherDisplays;
    // Shows the picture with "Close Chart", "Print Chart" and "Save as Bitmap File".
    std::function<void()> showPicture;
    std::function<void(const AncestryLabelPlace&)> placeLabel;
    // Enables "&Close Tree Display".
    std::function<void()> enableCloseDisplay;
};

struct AncestryScreenRun {
    const Database& db;
    const Params& params;
    Prompter& prompter;
    DrawingSurface& picture;
    AncestryTables& tables;
    std::function<void()> finished;  // the command is over, whatever its end; may be empty
    int& screensubject;
    int& lastancestryscreen;
    AncestryScreenHooks hooks;
};

// Collects the ancestors of `subject` and draws the chart on the picture.
void showAncestryChart(AncestryScreenRun& run, int subject);

// The rows alone, on a picture already cleared (used by showAncestryChart).
void drawAncestryRows(const Database& db, const Params& params, const AncestryTables& tables, DrawingSurface& picture,
                      const std::function<void(const AncestryLabelPlace&)>& placeLabel);

}  // namespace gorvane
