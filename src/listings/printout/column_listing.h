// The printed lists of individuals (the index list and the address list):
// a bold italic title, a column header repeated on every page, one line per
// included individual of the alphabetic list, and a footer on the last
// page. Columns are tab columns counted in average character widths of the
// body font from the page's left edge (column 1 is the edge), at L + the
// column's offset, L being the left margin in x units.
//
// Contract: draws only through the DrawingSurface and asks only through the
// Prompter. The document is begun and ended here; a cancelled token or a
// surface that gives up aborts it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "database/tables.h"
#include "files/options/params.h"
#include "interfaces/cancel_token.h"
#include "interfaces/drawing_surface.h"
#include "interfaces/prompter.h"

namespace gorvane {

// One column after the ID: its heading and its offset from L.
struct ListingColumn {
    std::string heading;
    int offset = 0;
};

struct ColumnListingLayout {
    std::string title;                   // "Index listing for file family.ged"
    std::vector<ListingColumn> columns;  // after "id no." at L
    // The texts of an individual's columns, or nothing to leave it out.
    std::function<std::optional<std::vector<std::string>>(int id)> row;
};

struct ListingPrint {
    const Database& db;
    const Params& params;
    Prompter& prompter;
    DrawingSurface& surface;
    CancelToken& cancel;
    std::string today;  // the medium date form, for the footer
};

enum class ListingOutcome { Printed, Cancelled, Failed };

// Prints the listing over the alphabetic list's lines. Writes the prompt
// line when printing failed or was cancelled; the caller writes the rest.
ListingOutcome printColumnListing(ListingPrint& print, const ColumnListingLayout& layout,
                                  const std::vector<std::string>& alphabeticLines);

inline constexpr std::string_view kPrintingPrompt = "Data is being processed for printing ... please be patient!";
inline constexpr std::string_view kPrintCompletePrompt =
    "Print processing complete ....  Please select from menu or toolbar";

// "Printing Cancelled " + why + " ... please select from the menu or toolbar".
std::string printingCancelledPrompt(std::string_view why);

}  // namespace gorvane
