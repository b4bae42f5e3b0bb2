// Today's date as the footers, text files and saved GEDCOM headers carry it.
#pragma once

#include <string>

#include "files/dates/date_reader.h"

namespace gorvane {

// Today in the medium date form ("15-Jun-24"), by the system's clock and
// time zone.
std::string todayMediumDate();

// Today by the system's clock and time zone.
CalendarDate todayDate();

// This year by the system's clock ("2026"), for what counts as recent.
int currentYear();

// Now as a GEDCOM header gives it: "14 DEC 2026" and "13:45:07".
struct GedcomStamp {
    std::string date;
    std::string time;
};
GedcomStamp gedcomStampNow();

}  // namespace gorvane
