// The fan chart: the subject at the centre and each generation of ancestors
// one ring further out, fathers' lines on the left and mothers' on the
// right, as a half circle above the subject or a full circle around. Each
// ancestor has a piece of a ring (Ahnentafel numbering: the father of
// position n is 2n, the mother 2n + 1); pieces of unknown ancestors are
// drawn empty, so that the fan keeps its shape.
//
// Names are written across the inner rings and along the radius in the
// outer ones, turned so that they never read upside down; a name that does
// not fit is shortened to initials and surname, then to initials. A
// right-to-left name is handed to the surface whole, which lays it out.
//
// Geometry is worked out in inches about the centre and turned into units
// (x 12 across, x 6 down) at the end.
#pragma once

#include <vector>

#include "charts/chart/chart.h"
#include "database/tables.h"
#include "files/options/params.h"
#include "interfaces/drawing_surface.h"

namespace gorvane {

inline constexpr int kFanFewestGenerations = 4;
inline constexpr int kFanMostGenerations = 8;
inline constexpr int kFanDefaultGenerations = 5;

// Option 37 (4..8, else 5) and option 38.
int fanGenerations(const Params& params);
bool fanFullCircle(const Params& params);

struct FanPiece {
    int position = 0;    // Ahnentafel, from 1
    int generation = 1;  // 1 the subject, 2 the parents, ...
    int id = 0;          // 0: not known
    double inner = 0;    // radii, inches
    double outer = 0;
    double start = 0;    // angles, degrees clockwise from three o'clock
    double end = 0;
};

struct FanLayout {
    int generations = 0;
    bool fullCircle = false;
    int subject = 0;
    double centreX = 0;  // units
    double centreY = 0;
    double width = 0;    // the whole chart with its margins, units
    double height = 0;
    std::vector<FanPiece> pieces;  // position n at n - 1

    const FanPiece* pieceAtPosition(int position) const;
    // The piece under the point (units), or null.
    const FanPiece* pieceAt(double x, double y) const;
    // A point `radius` inches from the centre at `degrees`, in units.
    SurfacePoint pointAt(double radius, double degrees) const;
};

// The radius where generation g's ring begins (the subject's disc: 0) and ends.
double fanInnerRadius(int generation);
double fanOuterRadius(int generation);

FanLayout layOutFan(const Database& db, int subject, int generations, bool fullCircle);

// Draws the pieces that fall in `area`. The names font is the surface's
// (its size is set per ring and put back afterwards).
void drawFan(const Database& db, const Params& params, const FanLayout& layout, DrawingSurface& surface,
             ChartLook look, ChartDetail detail, const ChartArea& area);

}  // namespace gorvane
