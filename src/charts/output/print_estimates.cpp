/*
 * Turns printer measurements into the dialogs' estimates. namesAcross divides the width between
 * the margins by the width of one sample entry. The two estimate functions set the surface's font,
 * fill the inputs and format the answer. pageSetupEstimate saves the font name and size and
 * restores them around its measurement, while treeOptionsEstimate leaves the names size set. Every
 * quotient goes through wholePart, so a zero, non-finite or huge result gives no estimate.
 */
#include "charts/output/print_estimates.h"

#include <cmath>

#include "charts/output/printed_page.h"
#include "database/text.h"

namespace gorvane {

namespace {

// Sample strings whose measured widths stand for one entry: the name always, and the id and the
// place only when they are shown.
constexpr std::string_view kSampleName = "Ggggggggg GGGGGGGGGG";
constexpr std::string_view kSampleId = "[999]";
constexpr std::string_view kSamplePlace = "Mmmmmmmmmmmmm";

// The whole part of a quotient that can be shown; nothing for a quotient of nothing.
std::optional<int> wholePart(double numerator, double denominator) {
    // Writing !(denominator > 0) also rejects a NaN denominator, which a plain <= 0 test would let
    // through.
    if (!(denominator > 0) || !std::isfinite(numerator)) return std::nullopt;
    const double q = std::floor(numerator / denominator);
    // The 1e6 bound keeps the cast to int in range. For example, a usable width of 90 over an
    // entry of 25 floors to 3.
    if (!std::isfinite(q) || std::fabs(q) > 1e6) return std::nullopt;
    return static_cast<int>(q);
}

}  // namespace

std::optional<int> namesAcross(DrawingSurface& surface, const NameWidthInputs& inputs) {
    // Margins arrive in inches and become units across at 12 per inch, as in PageGeometry, so 0.5
    // + 0.5 inches take 12 units.
    const double usable = surface.pageWidth() - (inputs.leftMargin + inputs.rightMargin) * 12.0;
    // showIds and showPlaces multiply their sample widths: 0 drops that part, and a greyed 2
    // counts it twice.
    double name = surface.textWidth(kSampleName) + surface.textWidth(kSampleId) * inputs.showIds +
                  surface.textWidth(kSamplePlace) * inputs.showPlaces;
    // A factor outside the open range (0.5, 1.5) is ignored, which leaves the plain width rather
    // than refusing the estimate.
    if (inputs.widthFactor > 0.5 && inputs.widthFactor < 1.5) name *= inputs.widthFactor;
    return wholePart(usable, name);
}

std::optional<std::string> pageSetupEstimate(DrawingSurface& surface, const Params& params, const std::string& fontName,
                                             double nameSize, double leftMargin, double rightMargin) {
    const std::string savedName = surface.font().name;
    const double savedSize = surface.font().size;
    // A blank font name keeps the surface's current font.
    if (!trim(fontName).empty()) surface.setFontName(trim(fontName));
    surface.setFontSize(nameSize);
    NameWidthInputs inputs;
    inputs.leftMargin = leftMargin;
    inputs.rightMargin = rightMargin;
    inputs.showIds = params.showIds() ? 1 : 0;
    inputs.showPlaces = params.showPlaces() ? 1 : 0;
    inputs.widthFactor = params.widthAdjustment();
    const std::optional<int> names = namesAcross(surface, inputs);
    // An empty saved name is not written back, so the font set above stays in force; the size is
    // always restored.
    if (!savedName.empty()) surface.setFontName(savedName);
    surface.setFontSize(savedSize);
    if (!names) return std::nullopt;
    return "( " + std::to_string(*names) + " name-widths per page)";
}

std::optional<TreeEstimate> treeOptionsEstimate(DrawingSurface& surface, const Params& params,
                                                const TreeEstimateInputs& inputs) {
    // The footer rows come off first, then one title line and one names line, each measured in its
    // own size.
    double usableHeight = pageGeometry(params).usableHeight(surface) - kChartFooterRows;
    // Title sizes under 9 fall back to 18, and names sizes under 7 fall back to 10.
    surface.setFontSize(params.titlefontsize < 9 ? 18 : params.titlefontsize);
    usableHeight -= surface.textHeight("MMM");
    surface.setFontSize(params.namefontsize < 7 ? 10 : params.namefontsize);
    const double line = surface.textHeight("MMM");
    usableHeight -= line;
    // A generation takes about 4 name lines. Each step of the height bar takes away one line, and
    // each shown detail adds one (a greyed 2 adds two). The defaults 0,1,1,0,0,1 give 4.02 + 3 =
    // 7.02 lines.
    const double generation = line * (4.02 - inputs.heightAdjustment + inputs.lifeDates + inputs.marriageDates +
                                      inputs.otherName + inputs.alias + inputs.notes);
    const std::optional<int> generations = wholePart(usableHeight, generation);

    NameWidthInputs across;
    across.leftMargin = params.leftmargin;
    across.rightMargin = params.rightmargin;
    across.showIds = inputs.ids;
    across.showPlaces = inputs.places;
    // The width bar's 60..140 percent becomes a factor of 0.6..1.4, inside the range namesAcross
    // accepts.
    across.widthFactor = inputs.widthPercent / 100.0;
    const std::optional<int> names = namesAcross(surface, across);
    if (!generations || !names) return std::nullopt;
    return TreeEstimate{std::to_string(*generations) + " gens", std::to_string(*names) + " names per page"};
}

}  // namespace gorvane
