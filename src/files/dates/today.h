// Today's date as the footers, text files and saved GEDCOM headers carry it.
#pragma once

#include <string>

namespace gorvane {

// Today in the medium date form ("15-Jun-24"), by the system's clock and
// time zone.
std::string todayMediumDate();

}  // namespace gorvane
