// Today's date as the footers, text files and saved GEDCOM headers carry it.
#pragma once

#include <string>

namespace gorvane {

// Today in the medium date form ("15-Jun-24"), by the system's clock and
// time zone.
std::string todayMediumDate();

// Now as a GEDCOM header gives it: "14 DEC 2026" and "13:45:07".
struct GedcomStamp {
    std::string date;
    std::string time;
};
GedcomStamp gedcomStampNow();

}  // namespace gorvane
