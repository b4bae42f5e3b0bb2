// A fresh folder under the system's temporary folder, removed afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace gorvane::test {

class TempFolder {
public:
    // mkdtemp creates the folder, replacing the trailing XXXXXX with a unique suffix. If it fails,
    // path_ stays empty and file() returns the bare name.
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "gorvane-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        // Errors are ignored so that the destructor never throws; when creation failed, nothing is
        // removed.
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    // Copying is deleted so that only one object ever removes the folder.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string file(std::string_view name) const { return (path_ / name).string(); }

    std::string write(std::string_view name, std::string_view bytes) const {
        const std::string target = file(name);
        std::ofstream out(target, std::ios::binary);
        // The bytes are written exactly as given, and the full path is returned for the caller to
        // open.
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return target;
    }

private:
    std::filesystem::path path_;
};

}  // namespace gorvane::test
