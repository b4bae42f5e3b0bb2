// The lines of two database dumps that differ, for a round trip's failure
// message; the file state (its name, the header date) is left aside.
#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace gorvane::test {

// At most `limit` differing lines, each as "  <label> line" and
// "  reopened line", the label padded to the width of "reopened".
inline std::string dumpDifferences(const std::string& before, const std::string& after, std::string_view label,
                                   int limit) {
    const auto lines = [](const std::string& dump) {
        std::vector<std::string> out;
        std::istringstream in(dump);
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("file.", 0) != 0) out.push_back(line);
        }
        return out;
    };
    const std::vector<std::string> a = lines(before);
    const std::vector<std::string> b = lines(after);
    std::string padded(label);
    padded.resize(std::max<std::size_t>(padded.size(), 8), ' ');
    std::string differences;
    int shown = 0;
    for (std::size_t k = 0; k < std::max(a.size(), b.size()) && shown < limit; ++k) {
        const std::string left = k < a.size() ? a[k] : "(none)";
        const std::string right = k < b.size() ? b[k] : "(none)";
        if (left == right) continue;
        differences += "  " + padded + " " + left + "\n  reopened " + right + "\n";
        ++shown;
    }
    return differences;
}

}  // namespace gorvane::test
