/*
 * Looks through the arguments for --help or --version, prints the answer on out and returns exit
 * status 0; the first of the two found wins. A return of nullopt means nothing was answered. The
 * error stream is not used.
 */
#include "app/command_line.h"
#include "gorvane_version.h"

#include <string_view>

namespace gorvane {

std::optional<int> answerCommandLine(int argc, char** argv, std::ostream& out, std::ostream&) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Whatever follows -- is not read as an option, so a file named --help can still be
        // opened.
        if (arg == "--") break;
        if (arg == "--help") {
            out << "Usage: gorvane [OPTION]... [FILE]\n"
                   "Start Gorvane, the family-tree program, and open FILE, a GEDCOM file, if one is given.\n"
                   "\n"
                   "      --help     display this help and exit\n"
                   "      --version  output version information and exit\n"
                   "\n"
                   "Without a display, gorvane-cli reads, saves, lists and prints GEDCOM files.\n";
            return 0;
        }
        if (arg == "--version") {
            out << "gorvane (Gorvane) " << GORVANE_VERSION << '\n';
            return 0;
        }
    }
    return std::nullopt;
}

}  // namespace gorvane
