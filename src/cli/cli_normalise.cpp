#include <iostream>

#include "cli/commands.h"

namespace gorvane::cli {

int normalise(const Args&) {
    std::cerr << "gorvane-cli: normalise is not available yet\n";
    return 2;
}

}  // namespace gorvane::cli
