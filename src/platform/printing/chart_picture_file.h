// A chart written as a picture file, the kind of file following the name's
// extension: PNG (at any resolution or width), SVG (every name real text,
// which can be selected and searched; a right-to-left name in its logical
// order) or BMP. Any other extension is refused before anything is drawn.
// The file is written all or nothing.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "charts/chart/chart.h"

namespace gorvane {

enum class PictureFormat { Png, Svg, Bmp };

// By the extension, in any letter case; none for any other.
std::optional<PictureFormat> pictureFormatOf(const std::string& path);

// "Pictures can be saved as .png or .svg files, not as .gif": what a name
// with another extension is told.
std::string unknownPictureTypeMessage(const std::string& path);

struct PictureSize {
    int widthPixels = 0;  // the picture's width; 0: from the resolution
    double dotsPerInch = 0;  // 0: the screen's 96
};

// The largest picture written, in pixels: beyond it a PNG would take more
// memory than a desktop can spare.
inline constexpr double kMostPicturePixels = 400e6;

struct PictureResult {
    bool written = false;
    std::string error;  // why not, when not
    int width = 0;      // pixels (an SVG: its size at its resolution)
    int height = 0;
};

// Lays the chart out on a surface of the picture's resolution (`layOut`
// answers null when there is no chart) and writes it whole on white.
using ChartLayOut = std::function<std::unique_ptr<Chart>(DrawingSurface& measure)>;
PictureResult writeChartPicture(const ChartLayOut& layOut, const std::string& path, const PictureSize& size,
                                const std::string& title = {});

}  // namespace gorvane
