/*
 * Moves margins and font sizes between Params and the page setup dialog's text entries.
 * pageSetupEntriesFrom fills the entries from the numeric fields and colours. checkPageSetup
 * validates what was typed against the page size and reports either the numbers or the first
 * problem with its field index. storePageSetup takes those checked numbers and writes both the
 * slots and their float and int16_t mirrors, so it is meant to follow a check whose numbers were
 * set.
 */
#include "files/options/page_setup_values.h"

#include <algorithm>
#include <cmath>

namespace gorvane {

namespace {

constexpr const char* kMarginNames[] = {"Left Margin", "Top Margin", "Right Margin", "Bottom Margin"};

std::string marginText(float inches) { return formatNumber(static_cast<double>(inches)); }

}  // namespace

// Formats the value as the options file writes it and reads it back. The check then compares the
// same margin that will be stored and reloaded.
double asWrittenInOptionsFile(double value) { return leadingNumber(formatNumber(value)); }

PageSetupEntries pageSetupEntriesFrom(const Params& params) {
    PageSetupEntries e;
    e.left = marginText(params.leftmargin);
    e.top = marginText(params.topmargin);
    e.right = marginText(params.rightmargin);
    e.bottom = marginText(params.bottommargin);
    e.titleSize = std::to_string(params.titlefontsize);
    e.nameSize = std::to_string(params.namefontsize);
    e.colours = params.printInColour();
    e.titleColour = params.titleColour();
    e.textColour = params.textColour();
    e.highlightColour = params.highlightColour();
    return e;
}

PageSetupCheck checkPageSetup(const PageSetupEntries& entries, double pageWidth, double pageHeight) {
    PageSetupCheck check;
    const std::string* margins[] = {&entries.left, &entries.top, &entries.right, &entries.bottom};
    double values[4] = {};
    // Stops at the first bad margin. Field indices 0 to 3 match kMarginNames and the entries'
    // order.
    for (int i = 0; i < 4; ++i) {
        const std::optional<double> typed = wholeNumber(*margins[i]);
        if (!typed || *typed < 0) {
            check.problem = std::string("The ") + kMarginNames[i] +
                            " must be a number of inches, 0 or more (for example 0.5)";
            check.field = i;
            return check;
        }
        // Left and right are capped at 5 inches and top and bottom at 7; larger values are
        // clipped, not rejected. For example, a typed left margin of 6 becomes 5.
        const double most = (i == 0 || i == 2) ? 5 : 7;
        values[i] = asWrittenInOptionsFile(std::min(*typed, most));
    }
    // With an 8.5-inch-wide page, left 5 plus right 4 is 9, which fails. The width shown is cut to
    // hundredths, so 8.267 appears as 8.26.
    if (values[0] + values[2] >= pageWidth) {
        check.problem = "The left and right margins together must leave room across the page, which is " +
                        formatNumber(std::floor(pageWidth * 100) / 100) + " inches wide";
        check.field = 0;
        return check;
    }
    if (values[1] + values[3] >= pageHeight) {
        check.problem = "The top and bottom margins together must leave room down the page, which is " +
                        formatNumber(std::floor(pageHeight * 100) / 100) + " inches high";
        check.field = 1;
        return check;
    }
    const std::string* sizes[] = {&entries.titleSize, &entries.nameSize};
    int points[2] = {};
    for (int i = 0; i < 2; ++i) {
        const std::optional<double> typed = wholeNumber(*sizes[i]);
        // std::round sends halves away from zero, so 12.5 becomes 13. The 1 to 32767 range keeps
        // the int16_t casts in storePageSetup in range.
        const double rounded = typed ? std::round(*typed) : 0;
        if (!typed || rounded < 1 || rounded > 32767) {
            check.problem = std::string(i == 0 ? "The title font size" : "The names font size") +
                            " must be a whole number of points above 0";
            check.field = 4 + i;
            return check;
        }
        points[i] = static_cast<int>(rounded);
    }
    // numbers is set only here, when every entry has passed.
    check.numbers = PageSetupNumbers{values[0], values[1], values[2], values[3], points[0], points[1]};
    return check;
}

void storePageSetup(Params& params, const PageSetupNumbers& numbers, const PageSetupEntries& entries,
                    const std::string& fontName) {
    params[slot::kLeftMargin].set(numbers.left);
    params[slot::kTopMargin].set(numbers.top);
    params[slot::kRightMargin].set(numbers.right);
    params[slot::kBottomMargin].set(numbers.bottom);
    params.leftmargin = static_cast<float>(numbers.left);
    params.topmargin = static_cast<float>(numbers.top);
    params.rightmargin = static_cast<float>(numbers.right);
    params.bottommargin = static_cast<float>(numbers.bottom);
    // An empty font name leaves slot 5 as it was.
    if (!fontName.empty()) params[slot::kChartFont].set(fontName);
    params[slot::kTitleFontSize].set(numbers.titleSize);
    params[slot::kNameFontSize].set(numbers.nameSize);
    params.titlefontsize = static_cast<int16_t>(numbers.titleSize);
    params.namefontsize = static_cast<int16_t>(numbers.nameSize);
    params[slot::kPrintInColour].set(entries.colours ? 1 : 0);
    params[slot::kTitleColour].set(entries.titleColour);
    params[slot::kTextColour].set(entries.textColour);
    params[slot::kHighlightColour].set(entries.highlightColour);
}

}  // namespace gorvane
