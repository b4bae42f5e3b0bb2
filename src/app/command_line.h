// gorvane's own options, answered before any window exists: --help and
// --version in the usual GNU form.
#pragma once

#include <optional>
#include <ostream>

namespace gorvane {

// The exit status when an option was answered; nullopt to start the window.
// Options it does not know (Qt's own, such as -platform) are left to Qt.
std::optional<int> answerCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace gorvane
