// The values of the page setup dialog and how they reach the option slots:
// the four margins (slots 1..4 and the derived margins), the chart font
// (slot 5), the title and names sizes (slots 6, 7 and the derived sizes),
// and the colours (slots 21..24).
//
// Typed values are checked before anything is stored: a margin must be a
// number of inches, 0 or more (larger ones are cut to 5 across and 7 down),
// and the margins must leave room on the page; a font size must be a whole
// number of points above 0. A refused entry stores nothing.
#pragma once

#include <optional>
#include <string>

#include "files/options/params.h"

namespace gorvane {

struct PageSetupEntries {
    std::string left, top, right, bottom;  // the margin boxes, in inches
    std::string titleSize, nameSize;       // the size boxes, in points
    bool colours = false;                  // "Colours" rather than "All Black"
    int titleColour = 1;                   // 0..6: the raised square of each row
    int textColour = 0;
    int highlightColour = 4;
};

// The dialog's boxes filled from the options in force.
PageSetupEntries pageSetupEntriesFrom(const Params& params);

struct PageSetupNumbers {
    double left = 0, top = 0, right = 0, bottom = 0;
    int titleSize = 18, nameSize = 10;
};

// The numbers to store, or the message that says why an entry is refused.
// `pageWidth` and `pageHeight` are the printer's page in inches.
struct PageSetupCheck {
    std::optional<PageSetupNumbers> numbers;
    std::string problem;  // for the message box when refused
    int field = -1;       // which entry: 0 left, 1 top, 2 right, 3 bottom, 4 title, 5 names
};
PageSetupCheck checkPageSetup(const PageSetupEntries& entries, double pageWidth, double pageHeight);

// Stores checked numbers, the colours and (when not empty) the font name.
void storePageSetup(Params& params, const PageSetupNumbers& numbers, const PageSetupEntries& entries,
                    const std::string& fontName);

// A number as the options file will give it back (so a value stored reads
// back the same after a save and an open).
double asWrittenInOptionsFile(double value);

}  // namespace gorvane
