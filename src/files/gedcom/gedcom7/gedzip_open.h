// Opening a GEDZIP archive (.gdz) where a GEDCOM file is expected: the
// GEDCOM file inside is read, and the media files beside it are put beside
// the archive (at the paths the records name, never over a file already
// there), so that the records' relative file paths find them.
#pragma once

#include <string>
#include <string_view>

namespace gorvane {

// When `bytes` are a zip archive: fills `gedcom` with its GEDCOM file,
// extracts the media beside `path` and returns true; `reason` says why the
// archive could not be read ("" when it could). False for any other file.
bool unpackGedzip(std::string_view bytes, const std::string& path, std::string& gedcom, std::string& reason);

}  // namespace gorvane
