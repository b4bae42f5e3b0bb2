#include "files/storage/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace gorvane {

namespace {

std::string describe(std::string_view what, const std::string& path, int error) {
    std::string text(what);
    text += ' ';
    text += path;
    text += ": ";
    text += std::strerror(error);
    return text;
}

FileResult failure(std::string_view what, const std::string& path, int error) {
    return {false, describe(what, path, error)};
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A fresh, uniquely named file in `folder`, open for writing.
int createTemporary(const std::string& folder, std::string& name) {
    std::string pattern = folder + "/.gorvane-save-XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd >= 0) name = pattern;
    return fd;
}

// The permissions a replacement of `path` gets: those of the file there,
// else the usual ones for a new file.
mode_t modeFor(const std::string& path) {
    struct stat old {};
    return ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode) ? (old.st_mode & 07777) : newFileMode();
}

// Writes `bytes` to a new temporary file in `folder`, flushed to disc.
// `target` names the file it is for, in messages.
FileResult writeTemporary(const std::string& folder, const std::string& target, std::string_view bytes, mode_t mode,
                          std::string& name) {
    const int fd = createTemporary(folder, name);
    if (fd < 0) return failure("cannot create a file in", folder, errno);
    int error = 0;
    if (::fchmod(fd, mode) != 0 || !writeAll(fd, bytes) || ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
        ::unlink(name.c_str());
        name.clear();
        return failure("cannot write", target, error);
    }
    return {};
}

// A symbolic link is followed, so that the file it names is replaced
// rather than the link.
std::string throughLink(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) return path;
    std::string target(resolved);
    std::free(resolved);
    return target;
}

// A second, temporary name in `folder` for the file at `source`, or a
// temporary copy of it where the file system has no hard links.
FileResult copyUnderTemporaryName(const std::string& source, const std::string& folder, std::string& name) {
    std::string reserved;
    const int fd = createTemporary(folder, reserved);
    if (fd < 0) return failure("cannot create a file in", folder, errno);
    ::close(fd);
    ::unlink(reserved.c_str());
    if (::link(source.c_str(), reserved.c_str()) == 0) {  // a link at `source` is not followed
        name = reserved;
        return {};
    }
    std::string bytes;
    FileResult read = readFileBytes(source, bytes);
    if (!read.ok) return read;
    return writeTemporary(folder, source, bytes, modeFor(source), name);
}

// Another name for whatever is now at `target` (a link stays a link), so
// that it can be put back.
FileResult keepAside(const std::string& target, std::string& aside) {
    return copyUnderTemporaryName(target, folderOf(target), aside);
}

void syncFolder(const std::string& path) {
    const int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

struct Step {
    std::string target;
    std::string temporary;
    std::string aside;  // the old file under another name; empty when there was none
    bool replaced = false;
};

void removeLeftovers(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        if (!step.temporary.empty()) ::unlink(step.temporary.c_str());
        if (!step.aside.empty()) ::unlink(step.aside.c_str());
    }
}

// Puts back every file already replaced, newest first.
void rollBack(std::vector<Step>& steps) {
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        if (!step->replaced) continue;
        if (!step->aside.empty()) {
            if (::rename(step->aside.c_str(), step->target.c_str()) == 0) step->aside.clear();
        } else {
            ::unlink(step->target.c_str());
        }
        syncFolder(step->target);
    }
    removeLeftovers(steps);
}

}  // namespace

FileResult replaceFiles(const std::vector<FileReplacement>& files) {
    std::vector<Step> steps(files.size());
    for (std::size_t k = 0; k < files.size(); ++k) {
        // New content replaces the file a link names and leaves the link in
        // place. A copy (a backup) is a file of its own: it takes the bytes of
        // the file a link at its source names, and replaces its own name even
        // where that is a link, which could name the very file being saved.
        const bool copy = !files[k].copyOf.empty();
        steps[k].target = copy ? files[k].path : throughLink(files[k].path);
        FileResult written = copy ? copyUnderTemporaryName(throughLink(files[k].copyOf), folderOf(steps[k].target),
                                                           steps[k].temporary)
                                  : writeTemporary(folderOf(steps[k].target), steps[k].target, files[k].bytes,
                                                   modeFor(steps[k].target), steps[k].temporary);
        if (!written.ok) {
            removeLeftovers(steps);
            return written;
        }
    }
    for (Step& step : steps) {
        struct stat old {};
        if (::lstat(step.target.c_str(), &old) == 0 && !S_ISDIR(old.st_mode)) {
            FileResult kept = keepAside(step.target, step.aside);
            if (!kept.ok) {
                rollBack(steps);
                return kept;
            }
        }
        if (::rename(step.temporary.c_str(), step.target.c_str()) != 0) {
            const int error = errno;
            rollBack(steps);
            return failure("cannot replace", step.target, error);
        }
        step.temporary.clear();
        step.replaced = true;
    }
    for (const Step& step : steps) syncFolder(step.target);
    removeLeftovers(steps);
    return {};
}

FileState fileState(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return FileState::Missing;
    if (!S_ISREG(info.st_mode)) return FileState::NotAFile;
    return info.st_size > 0 ? FileState::NonEmpty : FileState::Empty;
}

bool isReadOnlyFile(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    return (info.st_mode & S_IWUSR) == 0 || ::access(path.c_str(), W_OK) != 0;
}

bool isFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

FileResult readFileBytes(const std::string& path, std::string& bytes) {
    // Opened without waiting, so that a named pipe cannot hold the program
    // up, and refused unless it is a regular file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return failure("cannot read", path, errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return {false, path + " is not a regular file"};
    }
    // Read straight into the string; a file that grows meanwhile is read to its end.
    bytes.assign(static_cast<std::size_t>(std::max<off_t>(info.st_size, 0)) + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) bytes.resize(bytes.size() * 2);
        const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            bytes.clear();
            return failure("cannot read", path, error);
        }
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    ::close(fd);
    return {};
}

}  // namespace gorvane
