// The date normaliser used when saving: free-text birth, death and marriage
// dates become "12 Mar 1995", "Mar 1995" or "1995", each optionally after a
// qualifier ("c ", "Bef ", "Aft ", or "c " with a quarter's first month).
// A pure function of the text and the regional date order.
#pragma once

#include <string>
#include <string_view>

#include "files/dates/date_reader.h"

namespace gorvane {

inline constexpr std::string_view kDateNotRecognised = "Not recognised";
inline constexpr std::string_view kDateMissing = "?";  // an explicitly unknown date

// The normalised date with its qualifier, or "?" for an explicitly missing
// date ("?", "UNKNOWN", "UNK", "unk."), or "Not recognised".
std::string normaliseDate(std::string_view text, DateOrder order);

inline bool dateRecognised(std::string_view normalised) { return normalised != kDateNotRecognised; }

}  // namespace gorvane
