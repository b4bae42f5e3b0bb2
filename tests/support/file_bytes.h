// The whole of a file as bytes; empty when it cannot be read.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace gorvane::test {

inline std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace gorvane::test
