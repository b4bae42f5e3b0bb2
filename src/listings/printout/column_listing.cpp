/*
 * Prints a column listing over the alphabetic list's lines. printColumnListing makes a
 * ListingPrinter for one run and turns any std::exception into aborting the document, the
 * cancelled prompt and Failed. run begins the document, sets the page-setup font and prints the
 * title and italic header. For each line it yields to the window system and checks the cancel
 * token, breaks the page with a repeated header when near the bottom, and prints the ID with the
 * layout's column texts. It then prints the footer and ends the document.
 */
#include "listings/printout/column_listing.h"

#include <cmath>
#include <exception>

#include "charts/output/printed_page.h"
#include "listings/printout/printout_style.h"

namespace gorvane {

namespace {

// std::lround rounds halves away from zero: left 10.5 with offset 20 gives column 31.
int columnAt(double left, int offset) { return static_cast<int>(std::lround(left + offset)); }

class ListingPrinter {
public:
    ListingPrinter(ListingPrint& print, const ColumnListingLayout& layout)
        : p_(print), layout_(layout), s_(print.surface), left_(pageGeometry(print.params).left),
          colours_(printoutColours(print.params)) {}

    ListingOutcome run(const std::vector<std::string>& lines) {
        // Nothing has been drawn yet, so the run returns Failed without aborting.
        if (!s_.beginDocument(layout_.title)) return fail(s_.documentError());
        useChartFont(s_, p_.params);
        // Read after useChartFont, so this is the name in use for the listing; it is set again
        // once the document has ended.
        const std::string fontName = s_.font().name;
        printTitle();
        for (const std::string& line : lines) {
            const bool goOn = s_.yieldToWindowSystem();
            // Either way the document is aborted and the footer never printed; the prompt gets an
            // empty reason.
            if (!goOn || p_.cancel.cancelled()) {
                s_.abortDocument();
                p_.prompter.prompt(printingCancelledPrompt(""));
                return ListingOutcome::Cancelled;
            }
            // Runs before the x reset, so a new page's header is printed first and the row still
            // starts at the left margin.
            pageCheck();
            s_.setCurrentX(left_);
            const int id = listedId(p_.db, line);
            // Lines naming no person of the tables (listedId gives 0) and IDs the layout leaves
            // out print nothing and take no row.
            if (id == 0) continue;
            const std::optional<std::vector<std::string>> texts = layout_.row(id);
            if (!texts) continue;
            printRow(id, *texts);
        }
        printListingFooter(s_, p_.params, p_.db, p_.today);
        s_.setForeColour(colours_.text);
        s_.endDocument();
        s_.setFontName(fontName);
        return ListingOutcome::Printed;
    }

private:
    ListingOutcome fail(std::string_view why) {
        p_.prompter.prompt(printingCancelledPrompt(why));
        return ListingOutcome::Failed;
    }

    void printTitle() {
        const PrintoutSizes sizes = printoutSizes(p_.params);
        s_.printLine();
        s_.moveTo(left_, pageGeometry(p_.params).top);
        s_.setFontSize(sizes.title);
        // Drops one title-size double-letter height below the top margin before the title.
        s_.setCurrentY(s_.currentY() + s_.textHeight("XX"));
        s_.setForeColour(colours_.title);
        s_.setItalic(true);
        s_.setBold(true);
        s_.printLine(layout_.title);
        s_.printLine();
        // The body size is set before the header, so the header is printed in body size.
        s_.setFontSize(sizes.body);
        s_.setBold(false);
        s_.setCurrentX(left_);
        s_.setItalic(true);
        printHeader();
        s_.printLine();
        s_.setItalic(false);
        s_.setCurrentX(left_);
        s_.setForeColour(colours_.text);
    }

    void printHeader() {
        s_.setCurrentX(left_);
        s_.print("id no.");
        for (const ListingColumn& column : layout_.columns) {
            s_.tabToColumn(columnAt(left_, column.offset));
            s_.print(column.heading);
        }
        s_.printLine();
    }

    void pageCheck() {
        const PageGeometry page = pageGeometry(p_.params);
        // Breaks only once currentY is past two units above the bottom edge; the new page starts
        // two units below the top margin.
        if (s_.currentY() <= page.bottomEdge(s_) - 2) return;
        const double x = s_.currentX();
        s_.newPage();
        s_.setCurrentY(page.top + 2);
        s_.setItalic(true);
        printHeader();
        s_.printLine();
        s_.setItalic(false);
        s_.setCurrentX(x);
    }

    // Every column is tabbed to even when texts runs short, leaving it blank; texts beyond the
    // columns are ignored.
    void printRow(int id, const std::vector<std::string>& texts) {
        s_.print(printedNumber(id));
        for (std::size_t i = 0; i < layout_.columns.size(); ++i) {
            s_.tabToColumn(columnAt(left_, layout_.columns[i].offset));
            if (i < texts.size()) s_.print(texts[i]);
        }
        s_.printLine();
    }

    ListingPrint& p_;
    const ColumnListingLayout& layout_;
    DrawingSurface& s_;
    double left_;
    PrintoutColours colours_;
};

}  // namespace

std::string printingCancelledPrompt(std::string_view why) {
    return "Printing Cancelled " + std::string(why) + " ... please select from the menu or toolbar";
}

ListingOutcome printColumnListing(ListingPrint& print, const ColumnListingLayout& layout,
                                  const std::vector<std::string>& alphabeticLines) {
    try {
        return ListingPrinter(print, layout).run(alphabeticLines);
    } catch (const std::exception& error) {
        print.surface.abortDocument();
        print.prompter.prompt(printingCancelledPrompt(error.what()));
        return ListingOutcome::Failed;
    }
}

}  // namespace gorvane
