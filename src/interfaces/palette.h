// The classic 16-colour PC palette that every chart colour refers to.
#pragma once

#include <array>
#include <cstdint>

namespace gorvane {

// The true colour of one palette entry, one byte per channel; the filled shapes of DrawingSurface
// take these instead of palette indices.
struct PaletteColour {
    uint8_t red;
    uint8_t green;
    uint8_t blue;
};

// Each name's value is the row of kPalette it selects, so the order of the names and the table's
// rows must stay together.
enum PaletteIndex : int {
    kBlack = 0,
    kBlue = 1,
    kGreen = 2,
    kCyan = 3,
    kRed = 4,
    kMagenta = 5,
    kDarkYellow = 6,
    kLightGrey = 7,
    kDarkGrey = 8,
    kLightBlue = 9,
    kLightGreen = 10,
    kLightCyan = 11,
    kLightRed = 12,
    kLightMagenta = 13,
    kYellow = 14,
    kWhite = 15,
};

inline constexpr std::array<PaletteColour, 16> kPalette{{
    {0, 0, 0},
    {0, 0, 128},
    {0, 128, 0},
    {0, 128, 128},
    {128, 0, 0},
    {128, 0, 128},
    {128, 128, 0},
    {192, 192, 192},
    {128, 128, 128},
    {0, 0, 255},
    {0, 255, 0},
    {0, 255, 255},
    {255, 0, 0},
    {255, 0, 255},
    {255, 255, 0},
    {255, 255, 255},
}};

// Index clamped into 0..15 (an out-of-range option value draws black).
constexpr int paletteIndex(double value) {
    // The cast truncates toward zero, so 3.9 gives 3 and -0.5 gives 0; 16 or -1 fall outside 0..15
    // and give kBlack.
    const int i = static_cast<int>(value);
    return (i >= 0 && i < 16) ? i : kBlack;
}

// Going through paletteIndex means an out-of-range index such as 20 reads row 0 instead of past
// the end of kPalette.
constexpr PaletteColour paletteColour(int index) { return kPalette[static_cast<std::size_t>(paletteIndex(index))]; }

}  // namespace gorvane
