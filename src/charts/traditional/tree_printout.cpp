/*
 * Prints a finished tree grid onto the drawing surface. It runs the width check, asks for a title,
 * begins the document and prints the title, then draws the grid column by column. Columns are
 * split into pages of `width.perPage`, and each page begins with a footer. Before every cell the
 * surface yields to the window system and the cancel token is checked. The early ends go through
 * `failed`, which calls `finished`, clears busy, writes the cancelled prompt and hides the Cancel
 * Print button.
 */
#include "charts/traditional/tree_printout.h"

#include "charts/output/printed_page.h"
#include "database/text.h"
#include "interfaces/palette.h"

namespace gorvane {

namespace {

constexpr std::string_view kPreparingPrompt = "Data being processed for printing ....... please wait!";
constexpr std::string_view kCompletePrompt = "Printing complete .... please select from the menu or toolbar";

// When colour printing is off, both title and text come out black; otherwise the option's value is
// mapped to a palette index.
int titleColour(const Params& params) { return !params.on(slot::kPrintInColour) ? kBlack : paletteIndex(params.num(slot::kTitleColour)); }
int mainColour(const Params& params) { return !params.on(slot::kPrintInColour) ? kBlack : paletteIndex(params.num(slot::kTextColour)); }

void showCancel(TreePrintContext& ctx, bool on) {
    if (ctx.showCancelPrint) ctx.showCancelPrint(on);
}

void finish(TreePrintContext& ctx) {
    if (ctx.finished) ctx.finished();
}

// An empty description marks a user back-out and yields Stopped; a non-empty one is the printer's
// error text and yields Failed.
PrintOutcome failed(TreePrintContext& ctx, std::string_view description) {
    finish(ctx);
    ctx.prompter.busy(false);
    ctx.prompter.prompt("Printing Cancelled " + std::string(description) + " ... please select from the menu or toolbar");
    showCancel(ctx, false);
    return description.empty() ? PrintOutcome::Stopped : PrintOutcome::Failed;
}

void printFooter(TreePrintContext& ctx) {
    DrawingSurface& s = ctx.surface;
    const PageGeometry page = pageGeometry(ctx.params);
    // The footer sits `kChartFooterRows` above the page's bottom edge, and the page number is read
    // from the surface.
    printPageFooter(s,
                    {"File " + ctx.db.currentfile + " updated on " + ctx.db.filedate + "    Page " +
                         std::to_string(s.pageNumber()),
                     titleColour(ctx.params), page.left, page.bottomEdge(s) - kChartFooterRows},
                    ctx.today);
    // The footer draws in the title colour, so the text colour is set back for the cells that
    // follow.
    s.setForeColour(mainColour(ctx.params));
}

void printTitle(TreePrintContext& ctx, const std::string& title) {
    DrawingSurface& s = ctx.surface;
    const Params& p = ctx.params;
    // The title is dropped one "XX" height in the title size below the top margin; afterwards
    // size, weight and slant return to the plain names style the cells expect.
    s.printLine();
    const PageGeometry page = pageGeometry(p);
    s.moveTo(page.left, page.top);
    s.setFontSize(titleFontSize(p));
    s.setCurrentY(s.currentY() + s.textHeight("XX"));
    s.setBold(true);
    s.setItalic(true);
    s.setForeColour(titleColour(p));
    s.printLine(title);
    s.setForeColour(mainColour(p));
    s.setFontSize(nameFontSize(p));
    s.setBold(false);
    s.setItalic(false);
    s.printLine();
}

}  // namespace

PrintOutcome printTreeGrid(TreePrintContext& ctx, const TreeGrid& grid, const TreeHeight& height, int subject) {
    DrawingSurface& s = ctx.surface;
    ctx.subject = subject;
    const TreeWidth width = measureTreeWidth(s, ctx.params, grid.columns);
    // The width check needs the grid's column count, so it runs only after the layout; on Stop the
    // prompt has already been written.
    if (checkTreeWidth(width, ctx.prompter) == CheckOutcome::Stop) {
        finish(ctx);
        return PrintOutcome::Stopped;
    }

    ctx.prompter.prompt(kPreparingPrompt);
    const Individual& who = ctx.db.person(subject);
    const std::string proposed =
        "Family Tree for " + std::string(trimRight(who.forenames)) + " " + std::string(trimRight(who.surname));
    const std::optional<std::string> title = ctx.prompter.input("Enter title for tree", "Tree Title", proposed);
    // No document has been begun yet, so a cancelled or empty title simply stops.
    if (!title || title->empty()) return failed(ctx, "");
    if (!s.beginDocument(*title)) return failed(ctx, s.documentError());

    showCancel(ctx, true);
    // The font name in use before the cells is kept and set again after `endDocument`.
    const std::string fontName = s.font().name;
    s.setFontName(fontName);
    printTitle(ctx, *title);

    const int perPage = width.perPage;
    for (int c = 1; c <= grid.columns; ++c) {
        // With 4 per page, column 4 gives position 4, column 5 gives position 1 (a new page plus
        // footer) and column 8 gives position 4.
        const int position = c % perPage == 0 ? perPage : c % perPage;
        if (position == 1 && c > 1) s.newPage();
        if (position == 1) printFooter(ctx);
        for (int g = 1; g <= grid.generations; ++g) {
            const bool goOn = s.yieldToWindowSystem();
            // The token is tested before the surface's own answer, and this path returns without
            // ending the document.
            if (ctx.cancel && ctx.cancel->cancelled()) return PrintOutcome::Cancelled;  // Cancel Print discarded the job
            if (!goOn) {  // the surface itself gave up (the window is closing)
                s.abortDocument();
                failed(ctx, "");
                return PrintOutcome::Cancelled;
            }
            CellGeometry geometry;
            // The column centre is left plus (position − 0.5) column widths, so position 2 with W
            // = 30 gives left + 45; the text starts two line heights below the row top, under the
            // sibling bar and drop line.
            geometry.x = pageGeometry(ctx.params).left + (position - 0.5) * width.column;
            geometry.top = height.firstRow + (g - 1) * height.boxHeight;
            geometry.textTop = geometry.top + 2 * height.lineHeight;
            geometry.column = width.column;
            geometry.boxHeight = height.boxHeight;
            geometry.lineHeight = height.lineHeight;
            geometry.lastGeneration = g == grid.generations;
            printTreeCell(ctx, grid.at(g, c), geometry);
        }
    }

    showCancel(ctx, false);
    s.yieldToWindowSystem();
    s.endDocument();
    s.setFontName(fontName);
    ctx.prompter.busy(false);
    ctx.prompter.prompt(kCompletePrompt);
    finish(ctx);
    return PrintOutcome::Printed;
}

}  // namespace gorvane
