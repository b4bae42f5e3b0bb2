#include "files/options/options_companion.h"

#include <filesystem>
#include <optional>

#include "database/text.h"
#include "files/options/options_file.h"

namespace gorvane {

namespace {

namespace fs = std::filesystem;

bool sameIgnoringCase(std::string_view a, std::string_view b) { return a.size() == b.size() && upper(a) == upper(b); }

}  // namespace

std::string companionOptionsPath(std::string_view gedcomPath) {
    const std::string expected = optionsPathFor(gedcomPath);
    std::error_code error;
    if (fs::exists(fs::symlink_status(expected, error))) return expected;

    const std::size_t slash = expected.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : expected.substr(0, slash + 1);
    const std::string wanted = slash == std::string::npos ? expected : expected.substr(slash + 1);
    // A name that differs only in its extension's case ("F.GVP" for "F.gvp")
    // comes before one whose other letters differ too, which may belong to
    // another GEDCOM file of the folder ("f.ged" beside "F.GED").
    const auto rank = [&](const std::string& name) {
        return name.compare(0, wanted.size() - 3, wanted, 0, wanted.size() - 3) == 0 ? 0 : 1;
    };
    std::optional<std::string> found;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!sameIgnoringCase(name, wanted)) continue;
        if (!found || rank(name) < rank(*found) || (rank(name) == rank(*found) && name < *found)) found = name;
    }
    if (!found) return expected;
    return slash == std::string::npos ? *found : folder + *found;
}

}  // namespace gorvane
