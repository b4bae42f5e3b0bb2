// gorvane-cli: the program's file, list and chart routines without a window.
#include <cstring>
#include <iostream>
#include <string_view>

#include "cli/command_table.h"
#include "cli/qt_forward.h"
#include "gorvane_version.h"

namespace {

using gorvane::cli::CliCommand;

// Goes to standard error along with the full command list. Callers return 2 after it.
void usage() {
    std::cerr << "usage: gorvane-cli COMMAND ...\n"
              << gorvane::cli::commandList() << "Try 'gorvane-cli --help' for more information.\n";
}

void help() {
    std::cout << "Usage: gorvane-cli COMMAND [ARGUMENT]...\n"
                 "Read, save, list, chart and print Gorvane's GEDCOM files without a window.\n"
                 "\n"
                 "Commands:\n"
              << gorvane::cli::commandList()
              << "\n"
                 "      --help     display this help and exit\n"
                 "      --version  output version information and exit\n"
                 "\n"
                 "Exit status: 0 on success, 1 when the file or person could not be used,\n"
                 "2 when the command line is wrong. See gorvane-cli(1) for each command.\n";
}

// A command that draws through Qt, named by its first word ("print", "bitmap").
bool drawsThroughQt(std::string_view word) {
    // Only the first word of each name is compared. So "print" matches the routine-less "print
    // tree" row and is forwarded, while "tree" matches a row that has a routine and is not.
    for (const CliCommand& command : gorvane::cli::cliCommands()) {
        const std::string_view first = command.name.substr(0, command.name.find(' '));
        if (first == word && command.routine == nullptr) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        usage();
        return 2;
    }
    if (std::strcmp(argv[1], "--help") == 0) {
        help();
        return 0;
    }
    if (std::strcmp(argv[1], "--version") == 0) {
        std::cout << "gorvane-cli (Gorvane) " << GORVANE_VERSION << '\n';
        return 0;
    }
    // This runs before the table lookup because "print" has no row under that exact name, so
    // findCliCommand would miss it.
    if (drawsThroughQt(argv[1])) return gorvane::cli::forwardToPrintProgram(argc, argv);
    const CliCommand* command = gorvane::cli::findCliCommand(argv[1]);
    // An unknown name, or a row without a routine, is a usage error with exit status 2.
    if (command == nullptr || command->routine == nullptr) {
        usage();
        return 2;
    }
    // The routine receives only the arguments after the command name, so neither the program name
    // nor the command word is included.
    return command->routine(gorvane::cli::Args(argv + 2, argv + argc));
}
