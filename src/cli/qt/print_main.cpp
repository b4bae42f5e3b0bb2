// gorvane-cli-print: the commands of gorvane-cli that draw through Qt.
// gorvane-cli hands them over with the same command line.
#include <iostream>
#include <map>
#include <string>

#include "cli/commands.h"

int main(int argc, char** argv) {
    using Command = int (*)(const gorvane::cli::Args&);
    const std::map<std::string, Command> commands{
        {"print", gorvane::cli::print},
        {"bitmap", gorvane::cli::bitmap},
        {"picture", gorvane::cli::picture},
    };
    const auto found = argc >= 2 ? commands.find(argv[1]) : commands.end();
    if (found == commands.end()) {
        std::cerr << "usage: gorvane-cli print ...   (run through gorvane-cli)\n";
        return 2;
    }
    return found->second(gorvane::cli::Args(argv + 2, argv + argc));
}
