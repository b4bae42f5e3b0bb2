// Each chart's own side of the chart contract, which makeChart chooses from.
#pragma once

#include <memory>

#include "charts/chart/chart.h"

namespace gorvane {

// `generations` and `fullCircle` already settled from the request and the options.
std::unique_ptr<Chart> makeTreeChart(const Database& db, const Params& params, int subject, int generations,
                                     ChartLook look, DrawingSurface& measure);
std::unique_ptr<Chart> makeCompactChart(const Database& db, const Params& params, int subject, int generations,
                                        ChartLook look, DrawingSurface& measure);
std::unique_ptr<Chart> makeAncestryChart(const Database& db, const Params& params, int subject, int generations,
                                         ChartLook look, DrawingSurface& measure);
std::unique_ptr<Chart> makeFanChart(const Database& db, const Params& params, int subject, int generations,
                                    bool fullCircle, ChartLook look);

}  // namespace gorvane
