// Where a chart goes: the screen (a list, grid or picture in the window) or
// the printer (a print job on a DrawingSurface).
#pragma once

namespace gorvane {

enum class ChartOutput { Screen, Printer };

}  // namespace gorvane
