/*
 * Carries the tree definition options between the option slots and the dialog's values.
 * treeOptionValuesFrom reads the slots into dialog form and puts out-of-range bar and fan values
 * at their middle or usual settings. treeOptionsProblem checks the typed generations and the
 * marriage symbol. storeTreeOptions then writes every value back, bringing counts into range, and
 * sets RefreshFlags for the charts whose stored options changed. Each comparison that sets a flag
 * reads the slot before it is overwritten, so the order of the stores matters.
 */
#include "files/options/tree_option_values.h"

#include <algorithm>
#include <cmath>

#include "files/options/page_setup_values.h"

namespace gorvane {

namespace {

// The fan chart draws 4 to 8 generations, 5 unless the options say otherwise.
constexpr int kFanLeast = 4;
constexpr int kFanMost = 8;
constexpr int kFanUsual = 5;

int fanGenerationsOf(const Params& params) {
    const double n = params.num(slot::kFanGenerations);
    // A count outside 4..8 or with a fraction, such as 9 or 4.5, and a text that reads as 0 all
    // give 5.
    return n >= kFanLeast && n <= kFanMost && n == std::floor(n) ? static_cast<int>(n) : kFanUsual;
}

}  // namespace

namespace {

// The symbols for choices 1 to 4, indexed by choice minus 1; choice 5 uses the typed symbol.
constexpr const char* kSymbols[] = {"m", "p", "~", "+"};

// Any value other than 1 reads as a cleared box, so a stored 2 comes back as 0.
int box(const Params& params, int n) { return params.num(n) == 1 ? 1 : 0; }

// Stores a box's value; true when the slot held another value.
bool storeBox(Params& params, int n, int value) {
    // The values are compared as numbers, so a slot holding the text "1" and a ticked box count as
    // unchanged.
    const bool changed = params.num(n) != value;
    params[n].set(value);
    return changed;
}

// Any whole-text number passes, such as "50" or "2.5"; storeTreeOptions brings it into its range.
bool validGenerations(const std::string& text) { return wholeNumber(text).has_value(); }

}  // namespace

TreeOptionValues treeOptionValuesFrom(const Params& params) {
    TreeOptionValues v;
    v.generations = params.text(slot::kTreeGenerations);
    const double height = params.heightAdjustment();
    // A height of 2.6 rounds to 3; a value outside -3..3 puts the bar at 0, its middle.
    v.heightAdjustment = height >= -3 && height <= 3 ? static_cast<int>(std::lround(height)) : 0;
    const double width = params.widthAdjustment();
    // A width of 1.25 gives 125 percent; a value outside 0.6..1.4 puts the bar at 100.
    v.widthPercent = width >= 0.6 && width <= 1.4 ? static_cast<int>(std::lround(width * 100)) : 100;
    v.repeatedBranches = box(params, slot::kShowRepeatedBranches);
    v.repeatedSurnames = box(params, slot::kShowRepeatedSurnames);
    v.alias = box(params, slot::kShowAlias);
    v.otherName = box(params, slot::kShowOtherName);
    v.ids = box(params, slot::kShowIds);
    v.lifeDates = box(params, slot::kShowLifeDates);
    v.marriageDates = box(params, slot::kShowMarriageDates);
    v.places = box(params, slot::kShowPlaces);
    v.notes = box(params, slot::kShowNotes);
    v.ancestryAlias = box(params, slot::kAncestryShowAlias);
    v.ancestryIds = box(params, slot::kAncestryShowIds);
    v.ancestryOtherName = box(params, slot::kAncestryShowOtherName);
    // While the religious or foreign name option is 0, both name boxes show greyed (2), whatever
    // their slots hold.
    if (params.otherNameOption() == 0) {
        v.otherName = 2;
        v.ancestryOtherName = 2;
    }
    v.symbolChoice = static_cast<int>(params.num(slot::kMarriageSymbolChoice));
    v.ownSymbol = params.marriageSymbol();
    v.ancestryGenerations = params.text(slot::kAncestryGenerations);
    // Only a stored 1 counts as the classic screen look; any other value shows as 0.
    v.screenLook = params.num(slot::kScreenLook) == 1 ? 1 : 0;
    v.printedLook = params.num(slot::kPrintedLook) == 1 ? 1 : 0;
    v.fanGenerations = fanGenerationsOf(params);
    v.fanFullCircle = params.on(slot::kFanFullCircle) ? 1 : 0;
    return v;
}

std::string clampedGenerations(const std::string& text, int least, int most) {
    const double value = leadingNumber(text);
    // Text that is not a number reads as 0 and becomes the least: "abc" with 3..20 gives "3" and
    // "25" gives "20". Text in range comes back as typed, fraction included.
    if (value < least) return std::to_string(least);
    if (value > most) return std::to_string(most);
    return text;
}

std::string treeOptionsProblem(const TreeOptionValues& values) {
    if (!validGenerations(values.generations))
        return "The maximum number of generations for trees and compact charts must be a number from 3 to 20";
    if (!validGenerations(values.ancestryGenerations))
        return "The maximum number of generations for ancestry trees must be a number from 3 to 7";
    // Only a typed symbol (choice 5) is checked; the four fixed symbols need no check.
    if (values.symbolChoice == 5) {
        for (char c : values.ownSymbol) {
            if (c == '\r' || c == '\n' || c == '\t')
                return "The marriage symbol must be typed on one line";
        }
    }
    return {};
}

RefreshFlags storeTreeOptions(Params& params, const TreeOptionValues& values) {
    RefreshFlags flags;
    // The clamped text is read again and rounded: "12.6" stays in range and stores 13, and "abc"
    // stores 3.
    params[slot::kTreeGenerations].set(std::round(leadingNumber(clampedGenerations(values.generations, 3, 20))));
    // 125 percent stores 1.25 in the form it reads back after a save and an open.
    params[slot::kWidthAdjustment].set(asWrittenInOptionsFile(values.widthPercent / 100.0));
    params[slot::kHeightAdjustment].set(values.heightAdjustment);

    // Each storeBox both writes its box and reports whether the slot changed; only the changes
    // here mark charts out of date.
    if (storeBox(params, slot::kShowRepeatedSurnames, values.repeatedSurnames)) flags.compact = flags.treeGrid = true;
    if (storeBox(params, slot::kShowRepeatedBranches, values.repeatedBranches)) flags.compact = flags.treeGrid = true;
    if (storeBox(params, slot::kShowLifeDates, values.lifeDates)) flags.compact = true;
    if (storeBox(params, slot::kShowMarriageDates, values.marriageDates)) flags.compact = true;
    if (storeBox(params, slot::kShowNotes, values.notes)) flags.compact = true;
    if (storeBox(params, slot::kAncestryShowAlias, values.ancestryAlias)) flags.ancestry = true;
    if (storeBox(params, slot::kAncestryShowOtherName, values.ancestryOtherName)) flags.ancestry = true;
    // These boxes are written without marking any chart out of date.
    storeBox(params, slot::kShowAlias, values.alias);
    storeBox(params, slot::kShowOtherName, values.otherName);
    storeBox(params, slot::kShowIds, values.ids);
    storeBox(params, slot::kShowPlaces, values.places);
    storeBox(params, slot::kAncestryShowIds, values.ancestryIds);

    // A choice outside 1..5 is stored as 1, which gives "m".
    const int choice = values.symbolChoice >= 1 && values.symbolChoice <= 5 ? values.symbolChoice : 1;
    params[slot::kMarriageSymbolChoice].set(choice);
    params[slot::kMarriageSymbol].set(choice <= 4 ? std::string(kSymbols[choice - 1]) : values.ownSymbol);
    params[slot::kAncestryGenerations].set(
        std::round(leadingNumber(clampedGenerations(values.ancestryGenerations, 3, 7))));
    // The old look is compared before the next line overwrites it; a change marks all three
    // displays.
    if (params.num(slot::kScreenLook) != values.screenLook) flags.compact = flags.treeGrid = flags.ancestry = true;
    params[slot::kScreenLook].set(static_cast<double>(values.screenLook));
    params[slot::kPrintedLook].set(static_cast<double>(values.printedLook));
    const int fan = std::clamp(values.fanGenerations, kFanLeast, kFanMost);
    // fanGenerationsOf reads the old slot, so this must come before the fan slots are set. An old
    // out-of-range count reads as 5, so a new 5 then counts as no change.
    if (fanGenerationsOf(params) != fan || params.on(slot::kFanFullCircle) != (values.fanFullCircle == 1)) {
        flags.ancestry = true;
    }
    params[slot::kFanGenerations].set(static_cast<double>(fan));
    // Only 1 ticks the full circle; any other value stores 0.
    params[slot::kFanFullCircle].set(values.fanFullCircle == 1 ? 1.0 : 0.0);
    return flags;
}

}  // namespace gorvane
