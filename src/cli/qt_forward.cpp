#include "cli/qt_forward.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <system_error>

namespace gorvane::cli {

namespace {

// The print program lives beside this one, both in the build and installed.
std::filesystem::path printProgram() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return self.parent_path() / "gorvane-cli-print";
}

}  // namespace

int forwardToPrintProgram(int argc, char** argv) {
    const std::filesystem::path program = printProgram();
    std::error_code error;
    if (program.empty() || !std::filesystem::exists(program, error)) {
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
