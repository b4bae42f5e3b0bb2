/*
 * Plain file work with no parsing. readLines and readLineViews both drop one trailing CR per line:
 * the first copies each line into its own string, and the second returns views into a buffer the
 * caller owns. writeBytes writes through POSIX calls and aborts on any failure.
 */
#include "file_baselines.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>

#include "files/commands/open_command.h"

namespace gorvane::bench {

std::vector<std::string> readLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

// The views point into `bytes` and are valid only until it changes. A last line without a newline
// is kept, and a trailing newline adds no empty line.
std::size_t readLineViews(const std::string& path, std::string& bytes, std::vector<std::string_view>& lines) {
    lines.clear();
    if (!readWholeFile(path, bytes)) std::abort();
    std::string_view rest(bytes);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return lines.size();
}

void writeBytes(const std::string& path, std::string_view bytes, bool synced) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) std::abort();
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write may take fewer bytes than asked, so the loop carries on from where the last call
        // stopped.
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote <= 0) std::abort();
        done += static_cast<std::size_t>(wrote);
    }
    if (synced) ::fsync(fd);
    ::close(fd);
}

}  // namespace gorvane::bench
