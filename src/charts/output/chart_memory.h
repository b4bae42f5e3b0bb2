// What a chart run leaves for the window to remember, filled in as the run
// goes: the subject now on the screen, and the subject the toolbar's double
// click shows or prints again. 0 leaves the window's memory as it was.
#pragma once

namespace gorvane {

struct ChartMemory {
    int screensubject = 0;
    int remembered = 0;  // shown again when the run drew on the screen, printed again when it printed
};

}  // namespace gorvane
