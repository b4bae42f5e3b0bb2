// "Print index &list": every individual of the alphabetic list, in its
// order, one line each with ID, name, birth date and death date, under the
// title "Index listing for file ..." and a column header on every page.
#pragma once

#include <string>
#include <vector>

#include "listings/printout/column_listing.h"

namespace gorvane {

// The layout of the index list: name at L + 16, born at L + 52, died at L + 70.
ColumnListingLayout indexListingLayout(const Database& db);

enum class IndexPrintResult { NothingToPrint, Declined, Printed, Cancelled, Failed };

// The whole command: asks "List index of names to the printer? ", then
// prints. Nothing happens without individuals; nothing is printed when the
// alphabetic list has no lines.
IndexPrintResult runIndexPrint(ListingPrint& print, const std::vector<std::string>& alphabeticLines);

}  // namespace gorvane
