// Finding the options file that travels beside a GEDCOM file. Its name is
// the GEDCOM file's less the last three characters plus "gvp", compared
// without regard to case: "F.GED" may well have "F.GVP" beside it, written
// by a system that does not tell the two apart.
#pragma once

#include <string>
#include <string_view>

namespace gorvane {

// The options file of `gedcomPath` as it is on disc: the file named as
// optionsPathFor() gives when there is one, else a file in the same folder
// whose name differs from that only in letter case (one differing only in
// its extension first, then the first in name order), else the name
// optionsPathFor() gives.
// Reading and writing both use it, so a save writes back to the file an
// open read.
std::string companionOptionsPath(std::string_view gedcomPath);

}  // namespace gorvane
