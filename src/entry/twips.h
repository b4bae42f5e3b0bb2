// The forms are laid out in twips (1/1440 inch), as their geometry has
// always been given; on the screen 15 twips make one pixel.
#pragma once

#include <QRect>
#include <QWidget>

namespace gorvane {

constexpr int kTwipsPerPixel = 15;

inline int pixels(int twips) { return twips / kTwipsPerPixel; }

inline void placeTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(pixels(left), pixels(top), pixels(width), pixels(height));
}

}  // namespace gorvane
