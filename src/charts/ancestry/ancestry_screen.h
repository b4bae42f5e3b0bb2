// The ancestry chart in the main window's chart picture: up to five
// generations (subject to great-great-grandparents), one column each from
// left to right, on the picture's green background, every ancestor joined
// to the child by a short bracket, and a clickable name label placed over
// every name. Highlighted ancestors are drawn in light blue and bold while
// the background is not white (a saved bitmap shows no highlighting).
//
// The columns and rows are spread over the area the chart is shown in, with
// a margin on every side; entries that reach further (long names in the
// last column) make the picture larger, so that the whole chart can be
// scrolled to.
//
// Contract: draws only on the given picture surface, tells the user only
// through the Prompter; the labels, buttons and other displays belong to the
// window and are reached through the hooks. Calls `finished` at its end.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "charts/ancestry/ancestry_tables.h"
#include "charts/output/chart_memory.h"
#include "database/tables.h"
#include "files/options/params.h"
#include "interfaces/drawing_surface.h"
#include "interfaces/prompter.h"

namespace gorvane {

// The picture's own font size.
inline constexpr double kAncestryPictureFontSize = 8.25;
// The picture's usual background (red 0, green 255, blue 0).
inline constexpr int kAncestryPictureBackground = 10;

// The margin kept clear around the chart, in units (1/6 inch each way).
inline constexpr double kAncestryMarginX = 2;
inline constexpr double kAncestryMarginY = 1;

// Where the chart is spread: the columns and rows follow from W and H as
// the area's width and height, and the chart's top-left corner (the
// subject's column, above row 1) sits at (left, top).
struct AncestryLayout {
    double left = 0;
    double top = 0;
    double width = 0;   // W
    double height = 0;  // H
};

// The layout of a chart shown in an area of width x height units, with the
// margins clear.
AncestryLayout ancestryLayoutWithin(double width, double height);

// How far right and down the chart reaches.
struct AncestryExtent {
    double right = 0;
    double bottom = 0;
};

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
    // Makes the picture at least width x height units (the chart with its
    // margins); called before the picture is cleared and drawn.
    std::function<void(double width, double height)> fitPicture;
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
    AncestryScreenHooks hooks;
    // Where the chart is spread; when its width is 0, within the picture's
    // own size.
    AncestryLayout layout;
    ChartMemory memory;  // filled by the run
};

// Collects the ancestors of `subject` and draws the chart on the picture.
void showAncestryChart(AncestryScreenRun& run, int subject);

// The chart alone: makes the picture large enough through `fitPicture`
// (when given), clears it and draws the rows, in the picture's font at its
// own size (the chart font when option 5 names one).
void drawAncestryPicture(const Database& db, const Params& params, const AncestryTables& tables,
                         DrawingSurface& picture, const AncestryLayout& layout,
                         const std::function<void(double width, double height)>& fitPicture,
                         const std::function<void(const AncestryLabelPlace&)>& placeLabel);

// The rows alone, on a picture already cleared (used by showAncestryChart
// and the bitmap); answers how far they reach.
AncestryExtent drawAncestryRows(const Database& db, const Params& params, const AncestryTables& tables,
                                DrawingSurface& picture, const AncestryLayout& layout,
                                const std::function<void(const AncestryLabelPlace&)>& placeLabel);
// How far the rows would reach, measured in the picture's font without
// drawing.
AncestryExtent measureAncestryRows(const Database& db, const Params& params, const AncestryTables& tables,
                                   DrawingSurface& picture, const AncestryLayout& layout);

// Where each name would go, measured in the picture's font without drawing.
std::vector<AncestryLabelPlace> ancestryLabelPlaces(const Database& db, const Params& params,
                                                    const AncestryTables& tables, DrawingSurface& picture,
                                                    const AncestryLayout& layout);

}  // namespace gorvane
