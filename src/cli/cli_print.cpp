#include <iostream>

#include "cli/commands.h"

namespace gorvane::cli {

int print(const Args&) {
    std::cerr << "gorvane-cli: print is not available yet\n";
    return 2;
}

}  // namespace gorvane::cli
