#include "cli/qt_forward.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <system_error>

namespace gorvane::cli {

namespace {

// This program's own path: from /proc, or (where /proc is not mounted, as in
// a chroot) from argv[0] and the PATH as the shell found it.
std::filesystem::path ownPath(const char* argv0) {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) return self;
    const std::string name = argv0 ? argv0 : "";
    if (name.find('/') != std::string::npos) return std::filesystem::absolute(name, error);
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "";
    for (std::size_t start = 0; start <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::filesystem::path candidate = std::filesystem::path(folders.substr(start, end - start)) / name;
        if (!name.empty() && std::filesystem::exists(candidate, error)) return candidate;
        start = end + 1;
    }
    return {};
}

// The print program lives beside this one in the build folder, and in
// ../libexec/gorvane when installed.
std::filesystem::path printProgram(const char* argv0) {
    std::error_code error;
    const std::filesystem::path self = ownPath(argv0);
    if (self.empty()) return {};
    const std::filesystem::path folder = self.parent_path();
    for (const std::filesystem::path& candidate :
         {folder / "gorvane-cli-print", folder.parent_path() / "libexec" / "gorvane" / "gorvane-cli-print"}) {
        if (std::filesystem::exists(candidate, error)) return candidate;
    }
    return {};
}

}  // namespace

int forwardToPrintProgram(int argc, char** argv) {
    const std::filesystem::path program = printProgram(argc > 0 ? argv[0] : nullptr);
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
