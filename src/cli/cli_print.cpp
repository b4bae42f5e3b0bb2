// Without Qt there is no printer to print through.
#ifndef GORVANE_CLI_WITH_QT
#include <iostream>

#include "cli/commands.h"

namespace gorvane::cli {

int print(const Args&) {
    std::cerr << "gorvane-cli: print needs the Qt build\n";
    return 2;
}

int bitmap(const Args&) {
    std::cerr << "gorvane-cli: bitmap needs the Qt build\n";
    return 2;
}

}  // namespace gorvane::cli
#endif
