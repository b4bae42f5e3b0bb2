// The one contract every chart keeps, whatever it is drawn on: a chart is
// laid out once for a subject and the options, then answers its size, draws
// any area of itself on a DrawingSurface and says which person is at a
// point. The chart views of the window, the picture writers and the
// command line use only this.
//
// Positions and sizes are in surface units (1/12 inch across, 1/6 inch
// down), the whole chart with its margins starting at (0, 0).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "database/tables.h"
#include "files/options/params.h"
#include "interfaces/drawing_surface.h"

namespace gorvane {

enum class ChartKind { Tree, Compact, Ancestry, Fan };

// Classic: the printed page's look, lines and text in the palette's colours.
// Modern: boxes filled by sex (with a mark as well as a colour), joined by
// lines, the subject highlighted.
enum class ChartLook { Classic, Modern };

// How much of each person a drawing shows: zoomed out beyond reading, the
// names become initials and then only shapes, never a smear of text.
enum class ChartDetail { Full, Initials, Shapes };

// A part of the chart, in units.
struct ChartArea {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    bool touches(double l, double t, double r, double b) const {
        return r >= left && l <= right && b >= top && t <= bottom;
    }
};

class Chart {
public:
    virtual ~Chart() = default;
    // The whole chart, margins included.
    virtual double width() const = 0;
    virtual double height() const = 0;
    // Draws what falls in `area` (the whole chart: area {0, 0, width, height}).
    virtual void draw(DrawingSurface& surface, const ChartArea& area, ChartDetail detail) const = 0;
    // The ID of the person drawn at the point, or 0.
    virtual int personAt(double x, double y) const = 0;

    ChartArea whole() const { return {0, 0, width(), height()}; }
};

struct ChartRequest {
    ChartKind kind = ChartKind::Tree;
    int subject = 0;
    ChartLook look = ChartLook::Modern;
    int generations = 0;      // 0: as the options say
    std::optional<bool> fullCircle;  // fan chart; none: as the options say
};

// Lays the chart out, measuring text on `measure` (the surface it will be
// drawn on, or one of the same resolution). Null when the subject is not a
// person of the tables.
std::unique_ptr<Chart> makeChart(const Database& db, const Params& params, const ChartRequest& request,
                                 DrawingSurface& measure);

// "tree", "compact", "ancestry", "fan".
std::optional<ChartKind> chartKindNamed(std::string_view name);
std::string_view chartKindName(ChartKind kind);

// The look the options choose on the screen (and in pictures) and on paper.
ChartLook screenLook(const Params& params);
ChartLook printedLook(const Params& params);

// What a chart's generations may be: the tree 3..20, the compact chart
// 1..20 (option 11), the ancestry chart 3..7 (option 31), the fan 4..8.
bool generationsAllowed(ChartKind kind, int generations);

}  // namespace gorvane
