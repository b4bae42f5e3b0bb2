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

// The normalised date in the program's form ("c 1850", "Bef 12 Mar 1900",
// "Bet 1899 and 1905"), or "?" for an explicitly missing date ("?",
// "UNKNOWN", "UNK", "unk."), or "Not recognised". Every date of GEDCOM 5.5.1
// (ranges, periods, interpreted dates and phrases, other calendars, dual
// years) reads as it stands; other text goes through the tidying and
// qualifier words below.
std::string normaliseDate(std::string_view text, DateOrder order);

// The same date in GEDCOM's form, as the file takes it ("ABT 1850",
// "BEF 12 MAR 1900", "BET 1899 AND 1905"); "?" and "Not recognised" as above.
std::string normaliseDateForFile(std::string_view text, DateOrder order);

// Whether the text holds an all-numeric date whose day and month could be
// either way round ("12/03/1875"), so that the order decides the date.
bool ambiguousDayMonth(std::string_view text);

inline bool dateRecognised(std::string_view normalised) { return normalised != kDateNotRecognised; }

}  // namespace gorvane
