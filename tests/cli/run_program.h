// Runs a program as a user would and collects what it printed.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace gorvane::test {

struct ProgramRun {
    int status = -1;
    std::string out;  // standard output (standard error is left to the terminal unless redirected)
};

inline ProgramRun runProgram(const std::string& commandLine) {
    ProgramRun run;
    FILE* pipe = popen(commandLine.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (const std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) run.out.append(buffer.data(), n);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

inline std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}  // namespace gorvane::test
