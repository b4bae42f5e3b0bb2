// gorvane-cli: the program's file, list and chart routines without a window.
#include <cstring>
#include <iostream>
#include <map>

#include "cli/commands.h"

namespace {

void usage() {
    std::cerr << "usage: gorvane-cli COMMAND ...\n"
                 "  stats FILE\n"
                 "  dump FILE\n"
                 "  list --id|--alpha|--roots FILE\n"
                 "  save IN OUT [--compact]\n"
                 "  normalise [--day-first|--month-first]   (dates on standard input)\n"
                 "  tree FILE ID [--text]\n"
                 "  print tree FILE ID --pdf OUT [--title TEXT] [--letter]\n"
                 "  import IN OUT.ged [--report]\n";
}

}  // namespace

int main(int argc, char** argv) {
    using Command = int (*)(const gorvane::cli::Args&);
    const std::map<std::string, Command> commands{
        {"stats", gorvane::cli::stats}, {"dump", gorvane::cli::dump},
        {"list", gorvane::cli::list},   {"save", gorvane::cli::save},
        {"normalise", gorvane::cli::normalise}, {"tree", gorvane::cli::tree},
        {"print", gorvane::cli::print},
        {"import", gorvane::cli::importFile},
    };
    if (argc < 2) {
        usage();
        return 2;
    }
    const auto found = commands.find(argv[1]);
    if (found == commands.end()) {
        usage();
        return 2;
    }
    return found->second(gorvane::cli::Args(argv + 2, argv + argc));
}
