// The address list: the postal address and telephone number of every
// individual of the alphabetic list who has them, in its order. Shown as two
// lines a person in the main window, printed in columns, saved as text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "database/tables.h"
#include "listings/printout/column_listing.h"

namespace gorvane {

// A listable name, and address and phone together (trimmed) longer than 3.
bool hasAddressEntry(const Individual& person);

// The lines shown on the screen: "Ann Smith [3]   Phone 0123 456" (the phone
// only when it has 3 or more characters) and five spaces + the address.
std::vector<std::string> addressScreenLines(const Database& db, const std::vector<std::string>& alphabeticLines);

inline constexpr std::string_view kAddressDisplayPrompt = "Data is being processed for display ... please be patient!";
inline constexpr std::string_view kAddressDisplayedPrompt =
    "Address listing complete ... Click on a name or select from menu or toolbar";

// The printed layout: name at L + 13, address at L + 37, phone at L + 70.
ColumnListingLayout addressListingLayout(const Database& db);

enum class AddressPrintResult { NothingToPrint, Declined, Printed, Cancelled, Failed };

// The print command: asks "List addresses to the printer? ", then prints.
// Nothing happens without individuals.
AddressPrintResult runAddressPrint(ListingPrint& print, const std::vector<std::string>& alphabeticLines);

}  // namespace gorvane
