// The live estimates of the settings dialogs: how many names fit across a
// printed page and how many generations fit down it, measured on the
// printer's surface in its fonts. Nothing is answered when the page leaves
// no room to measure (the labels then stay as they were).
#pragma once

#include <optional>
#include <string>

#include "files/options/params.h"
#include "interfaces/drawing_surface.h"

namespace gorvane {

// What the names estimate reads besides the page.
struct NameWidthInputs {
    double leftMargin = 0.5;   // inches
    double rightMargin = 0.5;  // inches
    int showIds = 0;           // 0, 1 (or 2 for a greyed box)
    int showPlaces = 0;
    double widthFactor = 1;    // applied only strictly between 0.5 and 1.5
};

// Names across the page, in the surface's current font (size set by the caller).
std::optional<int> namesAcross(DrawingSurface& surface, const NameWidthInputs& inputs);

// Page setup: "( N name-widths per page)", measured in `fontName` (when the
// surface has it) at `nameSize`; the surface's font name and size are put back.
std::optional<std::string> pageSetupEstimate(DrawingSurface& surface, const Params& params, const std::string& fontName,
                                             double nameSize, double leftMargin, double rightMargin);

// What the tree options dialog shows while it is open.
struct TreeEstimateInputs {
    int heightAdjustment = 0;  // the vertical bar, -3..3
    int widthPercent = 100;    // the horizontal bar, 60..140
    int lifeDates = 1;         // box values: 0, 1, or 2 for greyed
    int marriageDates = 1;
    int otherName = 0;
    int alias = 0;
    int notes = 1;
    int ids = 0;
    int places = 0;
};

struct TreeEstimate {
    std::string generations;  // "N gens"
    std::string names;        // "N names per page"
};

// Measured with the page-setup margins and sizes of `params`; leaves the
// surface at the names size.
std::optional<TreeEstimate> treeOptionsEstimate(DrawingSurface& surface, const Params& params,
                                                const TreeEstimateInputs& inputs);

}  // namespace gorvane
