// The proportions of the main window, all derived from the height of the
// text "XXX" in the window's font: the file line is three text heights
// tall, the prompt line 0.4 of that, the toolbar panel 3.7 prompt lines,
// the status line one text height, the root list 4.8 prompt lines.
#pragma once

namespace gorvane {

struct WindowProportions {
    int fileLineHeight = 0;
    int promptLineHeight = 0;
    int panelHeight = 0;
    int statusLineHeight = 0;
    int rootListHeight = 0;
};

// Fraction of the window width left of the status line.
inline constexpr double kStatusLineLeft = 0.02;

WindowProportions proportionsFor(int textHeight);

}  // namespace gorvane
