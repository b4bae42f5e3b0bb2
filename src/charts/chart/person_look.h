// How the modern look shows a person: a fill colour and a mark for sex (the
// mark says it without colour, in print and for readers who cannot tell the
// colours apart), the subject's own colour, and the short texts that fit
// small boxes: the years of life and the initials.
#pragma once

#include <string>
#include <string_view>

#include "database/tables.h"
#include "interfaces/palette.h"

namespace gorvane {

struct BoxColours {
    PaletteColour fill;
    PaletteColour edge;
};

// Men blue, women rose, others grey; the subject gold whatever the sex.
BoxColours modernBoxColours(const Individual& person, bool subject);
// An empty place (an ancestor not known).
BoxColours emptyBoxColours();
// The lines that join boxes.
inline constexpr PaletteColour kModernLineColour{96, 104, 112};
inline constexpr PaletteColour kModernTextColour{20, 24, 28};

// "♂", "♀", or empty for a person of unknown sex.
std::string_view sexMark(const Individual& person);

// The display name, or "[ID]" for a person recorded without a name.
std::string nameOrId(const Individual& person, int id);

// The years of birth and death: "1819–1901", "1819–", "–1901", or empty.
std::string lifeYears(const Individual& person);

// The year in a date text (its last number of three or four digits), or empty.
std::string yearOf(std::string_view date);

// "V. A. Hanover": the forenames as initials and the surname; and the
// initials alone, "VAH".
std::string shortName(const Individual& person);
std::string initialsOf(const Individual& person);

}  // namespace gorvane
