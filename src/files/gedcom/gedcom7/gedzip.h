// GEDZIP (".gdz"): a GEDCOM 7 file and the media files it points to in one
// zip archive, the GEDCOM file named "gedcom.ged" at its top. Reading takes
// the entries stored or deflated (what zip programs write); writing stores
// the GEDCOM file deflated and the media as they are.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gorvane {

struct ZipEntry {
    std::string name;   // the path inside the archive, "/" between folders
    std::string bytes;  // the uncompressed content
};

struct Gedzip {
    std::string gedcom;            // the bytes of gedcom.ged
    std::vector<ZipEntry> media;   // every other file
    std::string error;             // why the archive could not be read; empty when it could
};

// Whether the bytes begin as a zip archive does.
bool isZipArchive(std::string_view bytes);

Gedzip readGedzip(std::string_view bytes);

// Whether an archive path may be written under a folder: relative, no "..",
// no drive or backslash tricks.
bool safeArchivePath(std::string_view name);

// Writes each media file under `folder` at its archive path, leaving alone
// any file already there and any path that is not safe. Returns how many
// were written.
int extractMedia(const Gedzip& archive, const std::string& folder);

// A zip archive of the entries (the first normally "gedcom.ged").
std::string writeZipArchive(const std::vector<ZipEntry>& entries);

}  // namespace gorvane
