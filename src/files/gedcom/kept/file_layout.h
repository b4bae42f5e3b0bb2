// How a file's bytes are laid out (its line end, a byte-order mark), as a
// load finds it, and a written text laid out alike.
#pragma once

#include <string>
#include <string_view>

#include "database/kept/kept_lines.h"

namespace gorvane {

// `bytes`: the file as read; `text`: its text decoded (UTF-16 files end
// their lines in the decoded text as in the bytes). The line end is the
// first line's: CR LF, LF, CR or LF CR; a file of one line has CR LF.
FileLayout fileLayoutOf(std::string_view bytes, std::string_view text);

// A text written with CR LF line ends (and no CR or LF inside its lines),
// with `layout`'s line ends and mark.
void applyLayout(std::string& text, const FileLayout& layout);

}  // namespace gorvane
