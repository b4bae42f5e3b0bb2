// The values of the tree definition options dialog and how they reach the
// option slots, with the refresh flags that say which chart on the screen
// an OK has made out of date.
//
// Check boxes hold 0 (cleared), 1 (ticked) or 2 (greyed: the religious or
// foreign name boxes while that option is off).
#pragma once

#include <string>

#include "files/options/params.h"

namespace gorvane {

struct TreeOptionValues {
    std::string generations = "10";  // trees and compact charts, 3..20
    int repeatedBranches = 0;        // slot 81
    int repeatedSurnames = 0;        // slot 13
    int alias = 0;                   // 14
    int otherName = 0;               // 15
    int ids = 0;                     // 16
    int lifeDates = 1;               // 17
    int marriageDates = 1;           // 18
    int places = 0;                  // 19
    int notes = 1;                   // 20
    int symbolChoice = 1;            // 26: 1 "m", 2 "p", 3 "~", 4 "+", 5 own text
    std::string ownSymbol = "m";     // the symbol box (slot 27)
    int widthPercent = 100;          // the width bar, 60..140 (slot 82 x 100)
    int heightAdjustment = 0;        // the height bar, -3..3 (slot 70)
    std::string ancestryGenerations = "6";  // 3..7 (slot 31)
    int ancestryAlias = 0;          // 32
    int ancestryIds = 0;            // 33
    int ancestryOtherName = 0;      // 34
    int screenLook = 0;             // 35: 0 modern, 1 classic
    int printedLook = 0;            // 36: 0 classic, 1 modern
    int fanGenerations = 5;         // 37: 4..8
    int fanFullCircle = 0;          // 38
};

// The dialog filled from the options in force: boxes ticked when their slot
// is 1; the name boxes greyed while the religious/foreign name option is off;
// the bars at their slot's value when it is in range, else in the middle.
TreeOptionValues treeOptionValuesFrom(const Params& params);

// The generations box after it loses the focus: below the least becomes the
// least, above the most becomes the most (text that is not a number counts 0).
std::string clampedGenerations(const std::string& text, int least, int most);

// Nothing when the values can be stored, else why not (for a message box).
std::string treeOptionsProblem(const TreeOptionValues& values);

// Which displays the stored change affects.
struct RefreshFlags {
    bool ancestry = false;
    bool compact = false;
    bool treeGrid = false;
    bool any() const { return ancestry || compact || treeGrid; }
};

// Stores the values (after treeOptionsProblem found nothing) and says which
// displays need refreshing: repeated surnames or branches the compact chart
// and the tree grid; dates and notes the compact chart; the ancestry names
// the ancestry chart; the screen's look every chart; the fan's options the
// fan (counted with the ancestry chart).
RefreshFlags storeTreeOptions(Params& params, const TreeOptionValues& values);

}  // namespace gorvane
