// Helpers shared by the writer tests: a small hand-made family, scratch
// folders, and files read back whole.
#pragma once

#include <string>
#include <vector>

#include "database/tables.h"
#include "support/file_bytes.h"

namespace gorvane::test {

// A folder of its own under the system's temporary folder, removed at the end.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

void writeFile(const std::string& path, const std::string& bytes);

// A file's lines without their CR LF ends.
std::vector<std::string> splitLines(const std::string& bytes);

// Where a failing test leaves its actual output: a folder beside the test
// program in the build tree.
std::string failureFolder(const std::string& name);

// People 1 John Smith (two marriages), 2 Mary Brown, 3 a gap, 4 a deleted
// man, 5 Ann Smith (child of 1 and 2), 6 a wife without forenames, 7 an
// unknown "?" child of 6 whose father is assumed; families 1 (John + Mary,
// child Ann), 2 (wife 6 and child 7 only), 3 empty, 4 (John's divorced
// second marriage, no wife recorded).
Database smallFamily();

}  // namespace gorvane::test
