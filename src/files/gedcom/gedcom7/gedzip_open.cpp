/*
 * Opens a zip-packed GEDCOM: readGedzip reads the archive, extractMedia writes its media beside
 * it, and the text of gedcom.ged is handed back.
 */
#include "files/gedcom/gedcom7/gedzip_open.h"

#include <filesystem>

#include "files/gedcom/gedcom7/gedzip.h"

namespace gorvane {

bool unpackGedzip(std::string_view bytes, const std::string& path, std::string& gedcom, std::string& reason) {
    // False only when the bytes don't start as a zip. An archive that fails to read still returns
    // true, with the file name leading `reason` and `gedcom` left unchanged.
    if (!isZipArchive(bytes)) return false;
    Gedzip archive = readGedzip(bytes);
    const std::string name = std::filesystem::path(path).filename().string();
    if (!archive.error.empty()) {
        reason = name + " is not a GEDZIP archive that can be read: " + archive.error;
        return true;
    }
    // The number of files written is not used; files already present stay as they are.
    extractMedia(archive, std::filesystem::path(path).parent_path().string());
    gedcom = std::move(archive.gedcom);
    reason.clear();
    return true;
}

}  // namespace gorvane
