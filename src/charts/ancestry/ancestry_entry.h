// The pieces of one ancestor's entry that the screen chart, the printout and
// the bitmap share: the trimmed names and the date text.
#pragma once

#include <string>

#include "database/tables.h"

namespace gorvane {

// Birth and death as the chart shows them: "b-d", "b-", "d d", or empty.
std::string ancestryDateText(const Individual& person);

// The foreign name and alias with their trailing blanks removed (empty when
// the field is blank).
std::string trimmedForeignName(const Individual& person);
std::string trimmedAlias(const Individual& person);

// "forenames surname", each with its trailing blanks removed.
std::string ancestryName(const Individual& person);

}  // namespace gorvane
