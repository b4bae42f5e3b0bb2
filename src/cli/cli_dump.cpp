#include <iostream>

#include "cli/commands.h"

namespace gorvane::cli {

int dump(const Args&) {
    std::cerr << "gorvane-cli: dump is not available yet\n";
    return 2;
}

}  // namespace gorvane::cli
