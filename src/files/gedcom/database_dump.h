// A canonical text dump of the database and the option slots: every field of
// every table slot (0..maxindividual, 0..maxfamily) and every params slot,
// one field a line, in a fixed order. Two loads are the same when their
// dumps are equal. Texts are quoted, with \" \\ and control characters
// escaped, so trailing spaces show.
//
// Lines of the file state (currentfile, datachanged, header date and
// originator) begin "file." so comparisons across a save can skip them.
#pragma once

#include <string>
#include <string_view>

#include "database/tables.h"
#include "files/options/params.h"

namespace gorvane {

std::string dumpDatabase(const Database& db);
std::string dumpParams(const Params& params);
// dumpDatabase followed by dumpParams.
std::string dumpAll(const Database& db, const Params& params);

// A text as the dump quotes it.
std::string dumpQuoted(std::string_view text);

}  // namespace gorvane
