// A chart that keeps the chart contract, printed on one page: a title at
// the top margin, the chart scaled to fit the rest of the page between the
// margins (never enlarged), and the program's page footer.
#pragma once

#include <string>
#include <string_view>

#include "files/options/params.h"
#include "platform/printing/chart_picture_file.h"
#include "platform/printing/painter_surface.h"

namespace gorvane {

enum class ChartPagePrint { Printed, Cancelled, Failed };

// `job` must not have begun its document; it is begun and ended here.
ChartPagePrint printChartOnPage(PainterSurface& job, const ChartLayOut& layOut, const Params& params,
                                const std::string& title, const std::string& fileLine, std::string_view today);

}  // namespace gorvane
