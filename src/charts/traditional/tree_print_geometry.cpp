/*
 * Measures the printed tree against the page and asks whether to go on. measureTreeHeight and
 * measureTreeWidth work out how many generations and name columns one page holds, from the page's
 * usable size, the title and names fonts, and the box height. checkTreeHeight and checkTreeWidth
 * turn those counts into Stop or Go, prompting through the Prompter, and the height check lowers
 * the generation limit to what one page holds. treeBoxHeight and treeNameWidth also size the
 * screen drawing.
 */
#include "charts/traditional/tree_print_geometry.h"

#include <algorithm>
#include <cmath>

#include "charts/output/printed_page.h"

namespace gorvane {

namespace {

constexpr std::string_view kStoppedHeightPrompt = "Tree preparation cancelled ... please select from menu or toolbar";
constexpr std::string_view kNarrowPrompt =
    "Tree preparation cancelled  ...   please click on a name or select from menu or toolbar";
constexpr std::string_view kStoppedWidthPrompt =
    "Tree preparation cancelled ... please click on a name or select from menu or toolbar";

int intOf(double v) { return static_cast<int>(std::floor(v)); }

bool yes(Prompter& prompter, const std::string& text, std::string_view caption) {
    return prompter.message(text, caption, MessageIcon::Information, MessageButtons::YesNo) == MessageAnswer::Yes;
}

}  // namespace

// Title sizes below 9 fall back to 18, and name sizes below 7 fall back to 10.
double titleFontSize(const Params& params) { return params.titlefontsize < 9 ? 18 : params.titlefontsize; }

double nameFontSize(const Params& params) { return params.namefontsize < 7 ? 10 : params.namefontsize; }

// The base is 4.02 lines less the height adjustment, plus one line per detail shown. With
// adjustment 0 and two details, the box is 6.02 lines high.
double treeBoxHeight(double lineHeight, const Params& params) {
    // Each detail chosen adds a line to the box under every name.
    double lines = 4.02 - params.num(slot::kHeightAdjustment);
    for (const int detail : {slot::kShowAlias, slot::kShowOtherName, slot::kShowLifeDates, slot::kShowMarriageDates,
                             slot::kShowNotes}) {
        if (params.on(detail)) lines += 1;
    }
    return lineHeight * lines;
}

// The width is a sample name, plus ids times a sample id, plus a sample place when places are
// shown. The width adjustment applies only strictly between 0.5 and 1.5: with 1.2, a width of 100
// becomes 120.
double treeNameWidth(DrawingSurface& surface, const Params& params, double ids) {
    double width = surface.textWidth("Ggggggggg GGGGGGGGGG") + ids * surface.textWidth("[999]") +
                   (params.showPlaces() ? surface.textWidth("Mmmmmmmmmmmmm") : 0);
    const double factor = params.num(slot::kWidthAdjustment);
    if (factor > 0.5 && factor < 1.5) width *= factor;
    return width;
}

TreeHeight measureTreeHeight(DrawingSurface& surface, const Params& params) {
    TreeHeight h;
    const PageGeometry page = pageGeometry(params);
    // The usable height excludes the footer rows, the title line and one name line. firstRow moves
    // down past the same two lines.
    h.usable = page.usableHeight(surface) - kChartFooterRows;
    surface.setFontSize(titleFontSize(params));
    const double title = surface.textHeight("MMM");
    h.usable -= title;
    h.firstRow = page.top + title;
    surface.setFontSize(nameFontSize(params));
    h.lineHeight = surface.textHeight("MMM");
    h.usable -= h.lineHeight;
    h.firstRow += h.lineHeight;
    h.boxHeight = treeBoxHeight(h.lineHeight, params);
    // For example, a usable height of 60 with a box height of 7 gives floor(60 / 7) = 8
    // generations per page.
    h.perPage = h.boxHeight > 0 ? intOf(h.usable / h.boxHeight) : 0;
    return h;
}

TreeWidth measureTreeWidth(DrawingSurface& surface, const Params& params, int columns) {
    TreeWidth w;
    surface.setFontSize(nameFontSize(params));
    w.usable = pageGeometry(params).usableWidth(surface);
    w.nameWidth = treeNameWidth(surface, params, params.showIds() ? 1 : 0);
    // The column is widened so that whole columns fill the usable width. With 4 columns per page,
    // 9 columns give floor(2.25 + 0.98) = 3 pages and 8 columns give 2.
    w.perPage = w.nameWidth > 0 ? intOf(w.usable / w.nameWidth) : 0;
    if (w.perPage >= 1) {
        w.column = w.usable / w.perPage;
        w.pagesWide = intOf(static_cast<double>(columns) / w.perPage + 0.98);
    }
    return w;
}

CheckOutcome checkTreeHeight(const TreeHeight& height, std::optional<int> shownGenerations, int& maxGenerations,
                             Prompter& prompter) {
    const int p = height.perPage;
    // With fewer than two generations per page, the check stops without asking.
    if (p < 2) {
        prompter.message("Paper height insufficient to print a traditional family tree", "page too short",
                         MessageIcon::Exclamation);
        prompter.busy(false);
        prompter.prompt(kStoppedHeightPrompt);
        return CheckOutcome::Stop;
    }
    bool asked = false;
    bool go = true;
    // When generations are shown on screen, the check asks if more are shown than fit on one page.
    // Otherwise it asks if the requested maximum exceeds one page.
    if (shownGenerations && *shownGenerations > p) {
        asked = true;
        go = yes(prompter,
                 "Paper size, font size, and tree options selected will allow only " + std::to_string(p) +
                     " generations to be printed.  OK to continue?",
                 "Paper too short for generations displayed");
    } else if (!shownGenerations && p < maxGenerations) {
        asked = true;
        go = yes(prompter,
                 "Paper size, font size, and tree options selected will allow only up to " + std::to_string(p) +
                     " generations to be printed.  OK to continue?",
                 "Paper too short for maximum generations requested");
    }
    if (!go) {
        prompter.busy(false);
        prompter.prompt(kStoppedHeightPrompt);
        return CheckOutcome::Stop;
    }
    // Never more generations than one page holds, asked or not.
    if (asked || p < maxGenerations) maxGenerations = std::min(maxGenerations, p);
    return CheckOutcome::Go;
}

CheckOutcome checkTreeWidth(const TreeWidth& width, Prompter& prompter) {
    if (width.perPage < 1) {
        prompter.message("Paper width too narrow to print family tree", "Paper too narrow", MessageIcon::Exclamation);
        prompter.busy(false);
        prompter.prompt(kNarrowPrompt);
        return CheckOutcome::Stop;
    }
    // A printout one page wide goes ahead without asking.
    if (width.pagesWide > 1 &&
        !yes(prompter,
             "Family Tree printout will be " + std::to_string(width.pagesWide) + " pages wide (" +
                 std::to_string(width.perPage) + " name-widths per page).  OK to continue?",
             "Width of Printout")) {
        prompter.busy(false);
        prompter.prompt(kStoppedWidthPrompt);
        return CheckOutcome::Stop;
    }
    return CheckOutcome::Go;
}

}  // namespace gorvane
