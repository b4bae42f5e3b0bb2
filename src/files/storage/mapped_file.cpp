/*
 * Gives a reader a file's bytes through a private read-only mapping, or through a copy filled by
 * readFileBytes when the file cannot be opened or mapped. The reader can hand back mapped pages it
 * has finished with. The mapping outlives its descriptor and is removed in the destructor; the
 * copy lives in copy_.
 */
#include "files/storage/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace gorvane {

MappedFile::~MappedFile() {
    if (mapped_) ::munmap(const_cast<char*>(mapped_), size_);
}

FileResult MappedFile::open(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return readFileBytes(path, copy_);  // says why, as every read does
    struct stat info {};
    // Empty files and files that are not regular are never mapped: mmap refuses a length of zero,
    // and readFileBytes refuses anything that is not regular.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        void* at = ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (at != MAP_FAILED) {
            ::close(fd);
            mapped_ = static_cast<const char*>(at);
            size_ = static_cast<std::size_t>(info.st_size);
            return {};
        }
    }
    ::close(fd);
    return readFileBytes(path, copy_);
}

void MappedFile::giveBack(std::string_view part) {
    if (!mapped_ || part.empty()) return;
    const auto begin = reinterpret_cast<std::uintptr_t>(mapped_);
    const auto end = begin + size_;
    const auto from = reinterpret_cast<std::uintptr_t>(part.data());
    const auto to = from + part.size();
    if (from < begin || to > end) return;
    static const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    // Only pages lying wholly inside the part are dropped: with 4096-byte pages, a part spanning
    // addresses 100..9000 rounds to 4096..8192, one page.
    const std::uintptr_t first = (from + page - 1) / page * page;
    const std::uintptr_t last = to / page * page;
    if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

}  // namespace gorvane
