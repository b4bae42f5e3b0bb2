/*
 * Turns one text height into the main window's line, panel and list heights, each rounded to the
 * nearest pixel.
 */
#include "mainwindow/window_layout.h"

#include <cmath>

namespace gorvane {

WindowProportions proportionsFor(int textHeight) {
    const double file = 3.0 * textHeight;
    const double prompt = 0.4 * file;
    WindowProportions p;
    p.fileLineHeight = static_cast<int>(std::lround(file));
    p.promptLineHeight = static_cast<int>(std::lround(prompt));
    // For a text height of 15: file 45, prompt 18, panel lround(66.6) = 67, root list lround(86.4)
    // = 86; the panel and root list use the unrounded prompt height.
    p.panelHeight = static_cast<int>(std::lround(3.7 * prompt));
    p.statusLineHeight = textHeight;
    // Four prompt lines, then made a fifth taller.
    p.rootListHeight = static_cast<int>(std::lround(4.0 * prompt * 1.2));
    return p;
}

}  // namespace gorvane
