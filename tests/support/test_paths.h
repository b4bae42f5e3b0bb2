// Where the tests find their data.
#pragma once

#include <string>

namespace gorvane::test {

// Each helper joins a folder fixed at build time and the name with "/"; an empty name, as
// realworldFiles passes, gives the folder followed by a slash.
inline std::string dataPath(const std::string& name) { return std::string(GORVANE_TEST_DATA) + "/" + name; }
inline std::string realworldPath(const std::string& name) { return std::string(GORVANE_REALWORLD) + "/" + name; }
inline std::string samplePath(const std::string& name) { return std::string(GORVANE_SAMPLES) + "/" + name; }

}  // namespace gorvane::test
