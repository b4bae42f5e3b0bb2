// gorvane-cli: the program's file, list and chart routines without a window.
#include <cstring>
#include <iostream>
#include <map>

#include "cli/commands.h"
#include "cli/qt_forward.h"
#include "gorvane_version.h"

namespace {

// One line per command; --help and the usage message show the same list.
constexpr const char* kCommands =
    "  stats FILE\n"
    "  dump FILE\n"
    "  list --id|--alpha|--roots FILE\n"
    "  save IN OUT [--compact]\n"
    "  import IN OUT.ged [--report]\n"
    "  normalise [--day-first|--month-first]   (dates on standard input)\n"
    "  tree FILE ID [--text]\n"
    "  print tree FILE ID --pdf OUT [--title TEXT] [--letter]\n"
    "  compact FILE ID\n"
    "  print compact FILE ID --pdf OUT [--title TEXT] [--letter]\n"
    "  print details FILE ID --pdf OUT [--letter]\n"
    "  print index FILE --pdf OUT [--letter]\n"
    "  print addresses FILE --pdf OUT [--letter]\n"
    "  addresses FILE\n"
    "  relate [--all] FILE A B\n"
    "  branch FILE OUT ROOT... [--keep-ids]\n"
    "  ancestry FILE ID\n"
    "  print ancestry FILE ID --pdf OUT [--generations N] [--title TEXT] [--letter]\n"
    "  bitmap FILE ID OUT.bmp [--page]\n";

void usage() {
    std::cerr << "usage: gorvane-cli COMMAND ...\n" << kCommands << "Try 'gorvane-cli --help' for more information.\n";
}

void help() {
    std::cout << "Usage: gorvane-cli COMMAND [ARGUMENT]...\n"
                 "Read, save, list, chart and print Gorvane's GEDCOM files without a window.\n"
                 "\n"
                 "Commands:\n"
              << kCommands
              << "\n"
                 "      --help     display this help and exit\n"
                 "      --version  output version information and exit\n"
                 "\n"
                 "Exit status: 0 on success, 1 when the file or person could not be used,\n"
                 "2 when the command line is wrong. See gorvane-cli(1) for each command.\n";
}

}  // namespace

int main(int argc, char** argv) {
    using Command = int (*)(const gorvane::cli::Args&);
    const std::map<std::string, Command> commands{
        {"stats", gorvane::cli::stats}, {"dump", gorvane::cli::dump},
        {"list", gorvane::cli::list},   {"save", gorvane::cli::save},
        {"normalise", gorvane::cli::normalise}, {"tree", gorvane::cli::tree},
        {"addresses", gorvane::cli::addresses},
        {"ancestry", gorvane::cli::ancestry},
        {"compact", gorvane::cli::compact},
        {"relate", gorvane::cli::relate},
        {"branch", gorvane::cli::branch},
        {"import", gorvane::cli::importFile},
    };
    // Commands that draw through Qt run in gorvane-cli-print.
    const char* const qtCommands[] = {"print", "bitmap"};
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
    for (const char* name : qtCommands) {
        if (std::strcmp(argv[1], name) == 0) return gorvane::cli::forwardToPrintProgram(argc, argv);
    }
    const auto found = commands.find(argv[1]);
    if (found == commands.end()) {
        usage();
        return 2;
    }
    return found->second(gorvane::cli::Args(argv + 2, argv + argc));
}
