#include <iostream>

#include "cli/commands.h"

namespace gorvane::cli {

int save(const Args&) {
    std::cerr << "gorvane-cli: save is not available yet\n";
    return 2;
}

}  // namespace gorvane::cli
