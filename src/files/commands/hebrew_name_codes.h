// Hebrew names of older files. A file saved in the Hebrew mode of the
// religious/foreign name option held each Hebrew name as the codes at which
// a Hebrew font drew its letters. Opened in that mode, such a name becomes
// Unicode Hebrew, which every font, printout and other program reads. A name
// that already holds Hebrew letters stays as it is; one that is neither is
// kept as typed, and the user is told once how many there were.
#pragma once

#include <string>

#include "database/tables.h"
#include "interfaces/prompter.h"

namespace gorvane {

struct HebrewNameCodes {
    int converted = 0;  // names read from the codes
    int kept = 0;       // names that could not be read, kept as typed
};

// Converts every individual's foreign name held in the codes.
HebrewNameCodes convertHebrewNameCodes(Database& database);

// "N Hebrew names could not be read and are kept as typed"
std::string keptHebrewNamesText(int kept);

// The conversion after an open whose options are in the Hebrew mode, with
// one message when names were kept as typed.
void readHebrewNamesOnOpen(Database& database, Prompter& prompter);

}  // namespace gorvane
