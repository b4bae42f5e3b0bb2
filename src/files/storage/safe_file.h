// Replacing files on disc so that a failure never leaves a half-written
// file: every new content goes to a temporary file with a unique name in
// the target's own folder, is flushed to disc, and only then is put in
// place by a rename. Several files are replaced together: if any step
// fails, the files already replaced are put back as they were.
//
// POSIX only; errors come back as descriptions for the user, never as
// exceptions.
#pragma once

#include <string>
#include <vector>

namespace gorvane {

struct FileResult {
    bool ok = true;
    std::string error;  // what went wrong, for the user
};

struct FileReplacement {
    std::string path;    // the file to create or replace
    std::string bytes;   // its new content
    std::string copyOf;  // when set, the content is instead that of this file as it is now
};

// Replaces the files in the given order; all or none. A copy is made as a
// second name for the same file where the file system allows it (the
// original is about to be replaced by a rename, so the two never share a
// name afterwards), else by copying the bytes.
//
// Symbolic links: new content replaces the file a link names, leaving the
// link in place; a copy takes the bytes of the file a link names and
// replaces its own name, never a file that name links to.
FileResult replaceFiles(const std::vector<FileReplacement>& files);

enum class FileState { Missing, Empty, NonEmpty, NotAFile };

// Whether `path` names a regular file with something in it (links followed).
FileState fileState(const std::string& path);

// Whether `path` names a regular file that is read-only: its owner may not
// write it (mode 444, even for root, whom the system would let write), or
// this user may not. A replacement by rename would go ahead regardless.
bool isReadOnlyFile(const std::string& path);

// Whether `path` names a folder (links followed).
bool isFolder(const std::string& path);

// The whole content of a regular file (links followed). Anything else (a
// folder, a named pipe, a device) is refused without waiting on it.
FileResult readFileBytes(const std::string& path, std::string& bytes);

}  // namespace gorvane
