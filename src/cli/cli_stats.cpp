#include <iostream>

#include "cli/commands.h"

namespace gorvane::cli {

int stats(const Args&) {
    std::cerr << "gorvane-cli: stats is not available yet\n";
    return 2;
}

}  // namespace gorvane::cli
