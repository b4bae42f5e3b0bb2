// What the load and save targets are measured against: reading a file and
// splitting it into lines, and writing the same number of bytes to a file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gorvane::bench {

// Reads the file with std::getline into one string per line (CR removed):
// the everyday way to read a text file line by line.
std::vector<std::string> readLines(const std::string& path);

// Reads the whole file at once and cuts it into views of its lines: the
// cheapest split there is.
std::size_t readLineViews(const std::string& path, std::string& bytes, std::vector<std::string_view>& lines);

// Writes `bytes` to `path`, optionally flushed to the disc before closing.
void writeBytes(const std::string& path, std::string_view bytes, bool synced);

}  // namespace gorvane::bench
