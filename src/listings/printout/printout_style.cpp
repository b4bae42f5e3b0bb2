/*
 * Small helpers shared by the printed listings, each reading only Params, the tables or a line and
 * keeping no state of its own.
 */
#include "listings/printout/printout_style.h"

#include <cmath>

#include "charts/output/printed_page.h"
#include "database/text.h"
#include "interfaces/palette.h"
#include "listings/list_lines.h"

namespace gorvane {

PrintoutColours printoutColours(const Params& params) {
    // Without colour printing, all three are 0.
    if (!params.printInColour()) return {};
    return {paletteIndex(params.titleColour()), paletteIndex(params.textColour()),
            paletteIndex(params.highlightColour())};
}

PrintoutSizes printoutSizes(const Params& params) {
    PrintoutSizes sizes;
    // Title 12 and names 9 give floor(10.5) = 10, above 8, so T is 10; title 6 and names 8 give 7,
    // so T falls back to 14.
    const double average = std::floor((params.titlefontsize + params.namefontsize) / 2.0);
    sizes.title = average > 8 ? average : 14;
    sizes.name = params.titlefontsize >= 9 ? params.titlefontsize : 18;
    sizes.body = params.namefontsize >= 8 ? params.namefontsize : 10;
    return sizes;
}

void useChartFont(DrawingSurface& surface, const Params& params) {
    const std::string font = params.chartFont();
    // A blank or all-space name leaves the surface's font as it is; otherwise the trimmed name is
    // set.
    if (!trim(font).empty()) surface.setFontName(trim(font));
}

void printListingFooter(DrawingSurface& surface, const Params& params, const Database& db, std::string_view today) {
    const PageGeometry page = pageGeometry(params);
    // The footer's text runs from the left margin, kListingFooterRows above the bottom edge, in
    // the title colour.
    printPageFooter(surface,
                    {"File " + db.currentfile + " updated " + db.filedate, printoutColours(params).title, page.left,
                     page.bottomEdge(surface) - kListingFooterRows},
                    today);
}

std::string printedNumber(int n) { return " " + std::to_string(n) + " "; }

bool hasListableName(const Individual& person) {
    // The forenames are padded before the surname is joined, so blanks between the two count.
    // Empty forenames with surname "Li" trim to 2 characters and are left out.
    const std::string both = padToWidth(person.forenames, kForenamesWidth) + person.surname;
    return charCount(trim(both)) > 3;
}

int listedId(const Database& db, std::string_view alphabeticLine) {
    const int id = idFromAlphabeticLine(alphabeticLine);
    // An ID outside 1..individualBound() gives 0, which the listing treats as a line to skip.
    return id >= 1 && id <= db.individualBound() ? id : 0;
}

}  // namespace gorvane
