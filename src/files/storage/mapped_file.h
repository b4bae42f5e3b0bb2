// A file's bytes for one read from start to end, mapped into memory rather
// than copied. As the reader finishes with the text it gives the pages back,
// so opening a large file never holds the file and the tables it fills at
// full size together. Files that cannot be mapped are read into memory.
//
// POSIX only. The file must not shrink while it is being read (the program
// itself only ever replaces files by renaming new ones into place).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "files/storage/safe_file.h"

namespace gorvane {

class MappedFile {
public:
    MappedFile() = default;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    // A regular file only (links followed); anything else is refused
    // without waiting on it, as readFileBytes refuses it.
    FileResult open(const std::string& path);

    std::string_view bytes() const { return mapped_ ? std::string_view(mapped_, size_) : std::string_view(copy_); }

    // The reader is done with `part` (a view into any text; only the part
    // inside these bytes counts). Its whole pages are given back; reading
    // them again is still allowed and reads the file again.
    void giveBack(std::string_view part);

private:
    const char* mapped_ = nullptr;
    std::size_t size_ = 0;
    std::string copy_;
};

}  // namespace gorvane
