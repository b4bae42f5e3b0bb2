#include "cli/qt_forward.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <system_error>

namespace gorvane::cli {

namespace {

// The print program lives beside this one in the build folder, and in
// ../libexec/gorvane when installed.
std::filesystem::path printProgram() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    const std::filesystem::path folder = self.parent_path();
    for (const std::filesystem::path& candidate :
         {folder / "gorvane-cli-print", folder.parent_path() / "libexec" / "gorvane" / "gorvane-cli-print"}) {
        if (std::filesystem::exists(candidate, error)) return candidate;
    }
    return {};
}

}  // namespace

int forwardToPrintProgram(int argc, char** argv) {
    const std::filesystem::path program = printProgram();
    if (program.empty()) {
        std::cerr << "gorvane-cli: " << (argc > 1 ? argv[1] : "print")
                  << " needs gorvane-cli-print, which is built with Qt, beside gorvane-cli\n";
        return 2;
    }
    const std::string path = program.string();
    argv[0] = const_cast<char*>(path.c_str());
    execv(path.c_str(), argv);
    std::cerr << "gorvane-cli: cannot run " << path << ": " << std::strerror(errno) << '\n';
    return 2;
}

}  // namespace gorvane::cli
