/*
 * Turns page setup margins into units and prints the two-line footer, keeping the font size it
 * found.
 */
#include "charts/output/printed_page.h"

#include "codes/program_version.h"

namespace gorvane {

PageGeometry pageGeometry(const Params& params) {
    // Margins across are multiplied by 12 and margins down by 6, so a 0.5 inch top margin is 3
    // units.
    return {params.leftmargin * 12.0, params.topmargin * 6.0, params.rightmargin * 12.0, params.bottommargin * 6.0};
}

void printPageFooter(DrawingSurface& surface, const PageFooter& footer, std::string_view today) {
    const double size = surface.font().size;
    surface.setForeColour(footer.colour);
    surface.setFontSize(8);
    surface.setCurrentX(footer.x);
    // With no y, the first line goes on the row the surface has reached.
    if (footer.y) surface.setCurrentY(*footer.y);
    surface.printLine(footer.fileLine);
    surface.setCurrentX(footer.x);
    surface.printLine("Printed on " + std::string(today) + " using " + std::string(programVersionText()));
    surface.setFontSize(size);
}

}  // namespace gorvane
