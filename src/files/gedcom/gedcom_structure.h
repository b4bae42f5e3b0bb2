// Whether a file is a GEDCOM file at all, checked before a load, an append
// or an import reads any record. A GEDCOM file's first record is "0 HEAD"
// (after a byte-order mark or blank lines, in any of the character sets the
// reader decodes), and the lines of that header have the form
// "level [xref] tag [value]". A PDF, a picture or random bytes fail on their
// first line, so the parse never sees them and nothing in memory changes.
//
// Only the start of the file is looked at: the header, and the first line
// of the record after it.
#pragma once

#include <string>
#include <string_view>

namespace gorvane {

// "" when the bytes have GEDCOM structure; otherwise the description for the
// "Load cancelled ... " line, beginning "<fileName> is not a GEDCOM file".
std::string notGedcomReason(std::string_view fileBytes, std::string_view fileName);

// Whether one line (without its line end) has the form "level [xref] tag
// [value]": a level of one or two digits, an optional "@...@" pointer, a tag
// of letters, digits and "_", each part after a space.
bool hasGedcomLineForm(std::string_view line);

}  // namespace gorvane
