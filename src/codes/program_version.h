// The program's version, as CMake's project() gives it: the GEDCOM header,
// the printouts, the text files and --version all name it from here.
#pragma once

#include <string_view>

namespace gorvane {

// "4.10"
std::string_view programVersion();
// "Gorvane v4.10": the footer of every printout and saved text file.
std::string_view programVersionText();

}  // namespace gorvane
