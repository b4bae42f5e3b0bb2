#include <iostream>

#include "cli/commands.h"

namespace gorvane::cli {

int tree(const Args&) {
    std::cerr << "gorvane-cli: tree is not available yet\n";
    return 2;
}

}  // namespace gorvane::cli
