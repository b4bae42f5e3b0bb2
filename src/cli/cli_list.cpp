#include <iostream>

#include "cli/commands.h"

namespace gorvane::cli {

int list(const Args&) {
    std::cerr << "gorvane-cli: list is not available yet\n";
    return 2;
}

}  // namespace gorvane::cli
