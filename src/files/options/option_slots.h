// The option slots: one table gives every slot its number (its line in the
// options file is the number plus one, after the marker line), its name, its
// kind and its default. The defaults routine, the options file's reading and
// writing and Params' typed readers all work from this table; code names a
// slot through the constants below, never by its number.
#pragma once

#include <array>
#include <string_view>

namespace gorvane {

enum class OptionKind {
    Flag,    // a check box: on when it holds 1 (0 cleared, 2 greyed: off)
    Number,  // a number: a margin, a size, a count, a choice or a colour
    Text,    // a text: a font name, the marriage symbol
    Repeat,  // a value remembered from the individual form, cleared with a new file
    Unused,  // never set: read and written back as it is
};

struct OptionSlot {
    int slot = 0;
    std::string_view name;
    OptionKind kind = OptionKind::Unused;
    double number = 0;       // the default of a Flag or Number slot
    std::string_view text;   // the default of a Text or Repeat slot
    // Applying a freshly read file turns a value that reads as 0 (an empty
    // line, a text that is no number) into the number 0.
    bool zeroWhenBlank = false;
};

namespace slot {

inline constexpr int kLeftMargin = 1;
inline constexpr int kTopMargin = 2;
inline constexpr int kRightMargin = 3;
inline constexpr int kBottomMargin = 4;
inline constexpr int kChartFont = 5;
inline constexpr int kTitleFontSize = 6;
inline constexpr int kNameFontSize = 7;
inline constexpr int kTreeGenerations = 11;
inline constexpr int kShowRepeatedSurnames = 13;
inline constexpr int kShowAlias = 14;
inline constexpr int kShowOtherName = 15;
inline constexpr int kShowIds = 16;
inline constexpr int kShowLifeDates = 17;
inline constexpr int kShowMarriageDates = 18;
inline constexpr int kShowPlaces = 19;
inline constexpr int kShowNotes = 20;
inline constexpr int kPrintInColour = 21;
inline constexpr int kTitleColour = 22;
inline constexpr int kTextColour = 23;
inline constexpr int kHighlightColour = 24;
inline constexpr int kMarriageSymbolChoice = 26;
inline constexpr int kMarriageSymbol = 27;
inline constexpr int kAncestryGenerations = 31;
inline constexpr int kAncestryShowAlias = 32;
inline constexpr int kAncestryShowIds = 33;
inline constexpr int kAncestryShowOtherName = 34;
// Looks and the fan chart: 0 in each is the program's default, so an
// options file that never set them reads as the defaults.
inline constexpr int kScreenLook = 35;     // 0 modern, 1 classic
inline constexpr int kPrintedLook = 36;    // 0 classic, 1 modern
inline constexpr int kFanGenerations = 37; // 4..8; 0 or out of range: 5
inline constexpr int kFanFullCircle = 38;  // 1: a full circle, else a half
inline constexpr int kOtherNameOption = 41;
inline constexpr int kNumericDateOrder = 42;  // 0 ask once, 1 day first, 2 month first
inline constexpr int kRepeatSurname = 51;
inline constexpr int kRepeatAddress = 52;
inline constexpr int kRepeatPhone = 53;
inline constexpr int kRepeatBirthPlace = 54;
inline constexpr int kRepeatDeathPlace = 55;
inline constexpr int kRepeatBurialPlace = 56;
inline constexpr int kHeightAdjustment = 70;
inline constexpr int kHighlightCount = 71;
inline constexpr int kHiddenCount = 72;
inline constexpr int kShowRepeatedBranches = 81;
inline constexpr int kWidthAdjustment = 82;
inline constexpr int kOtherNameFont = 91;

inline constexpr int kCount = 100;  // slots 1..100

}  // namespace slot

namespace option_table {

using K = OptionKind;

constexpr OptionSlot flag(int n, std::string_view name, double on, bool zeroWhenBlank = false) {
    return {n, name, K::Flag, on, {}, zeroWhenBlank};
}
constexpr OptionSlot number(int n, std::string_view name, double value, bool zeroWhenBlank = false) {
    return {n, name, K::Number, value, {}, zeroWhenBlank};
}
constexpr OptionSlot text(int n, std::string_view name, std::string_view value) { return {n, name, K::Text, 0, value}; }
constexpr OptionSlot repeat(int n, std::string_view name) { return {n, name, K::Repeat, 0, {}}; }
constexpr OptionSlot unused(int n) { return {n, "never set", K::Unused, 0, {}}; }

}  // namespace option_table

// Every slot, 1..100, in file order. The chart font's default is the
// printer's font (the window's when no printer answers): the defaults
// routine asks the FontService for it.
inline constexpr std::array<OptionSlot, slot::kCount> kOptionSlots = [] {
    using namespace option_table;
    return std::array<OptionSlot, slot::kCount>{{
        number(slot::kLeftMargin, "left margin", 0.5),
        number(slot::kTopMargin, "top margin", 0),
        number(slot::kRightMargin, "right margin", 0.5),
        number(slot::kBottomMargin, "bottom margin", 0),
        text(slot::kChartFont, "chart font", ""),
        number(slot::kTitleFontSize, "title font size", 18),
        number(slot::kNameFontSize, "names font size", 10),
        unused(8), unused(9), unused(10),
        number(slot::kTreeGenerations, "tree generations", 10),
        number(12, "no reader", 0.6),
        flag(slot::kShowRepeatedSurnames, "show repeated surnames", 0),
        flag(slot::kShowAlias, "show alias", 0),
        flag(slot::kShowOtherName, "show religious/foreign name", 0),
        flag(slot::kShowIds, "show IDs", 0),
        flag(slot::kShowLifeDates, "show birth and death dates", 1),
        flag(slot::kShowMarriageDates, "show marriage dates", 1),
        flag(slot::kShowPlaces, "show places", 0),
        flag(slot::kShowNotes, "show notes", 1),
        flag(slot::kPrintInColour, "print in colour", 0, true),
        number(slot::kTitleColour, "title colour", 1, true),
        number(slot::kTextColour, "text colour", 0, true),
        number(slot::kHighlightColour, "highlight colour", 4, true),
        unused(25),
        number(slot::kMarriageSymbolChoice, "marriage symbol choice", 1),
        text(slot::kMarriageSymbol, "marriage symbol", "m"),
        unused(28), unused(29), unused(30),
        number(slot::kAncestryGenerations, "ancestry generations", 6),
        flag(slot::kAncestryShowAlias, "ancestry: show aliases", 0),
        flag(slot::kAncestryShowIds, "ancestry: show IDs", 0),
        flag(slot::kAncestryShowOtherName, "ancestry: show religious/foreign name", 0),
        number(slot::kScreenLook, "screen chart look", 0, true),
        number(slot::kPrintedLook, "printed chart look", 0, true),
        number(slot::kFanGenerations, "fan chart generations", 0, true),
        flag(slot::kFanFullCircle, "fan chart full circle", 0, true),
        unused(39), unused(40),
        number(slot::kOtherNameOption, "religious/foreign name option", 0),
        number(slot::kNumericDateOrder, "numeric date order", 0),
        unused(43), unused(44), unused(45), unused(46), unused(47), unused(48), unused(49), unused(50),
        repeat(slot::kRepeatSurname, "last surname"),
        repeat(slot::kRepeatAddress, "last address"),
        repeat(slot::kRepeatPhone, "last phone"),
        repeat(slot::kRepeatBirthPlace, "last birth place"),
        repeat(slot::kRepeatDeathPlace, "last death place"),
        repeat(slot::kRepeatBurialPlace, "last burial place"),
        repeat(57, "no reader"), repeat(58, "no reader"), repeat(59, "no reader"), repeat(60, "no reader"),
        unused(61), unused(62), unused(63), unused(64), unused(65), unused(66), unused(67), unused(68), unused(69),
        number(slot::kHeightAdjustment, "height adjustment", 0, true),
        number(slot::kHighlightCount, "highlighted IDs", 0, true),
        number(slot::kHiddenCount, "hide-descendants IDs", 0, true),
        number(73, "no reader", 0, true), number(74, "no reader", 0, true), number(75, "no reader", 0, true),
        number(76, "no reader", 0, true), number(77, "no reader", 0, true), number(78, "no reader", 0, true),
        number(79, "no reader", 0, true),
        unused(80),
        flag(slot::kShowRepeatedBranches, "show repeated branches", 0),
        number(slot::kWidthAdjustment, "width adjustment", 1),
        number(83, "no reader", 1), number(84, "no reader", 1), number(85, "no reader", 1),
        number(86, "no reader", 2), number(87, "no reader", 2), number(88, "no reader", 2),
        number(89, "no reader", 2), number(90, "no reader", 2),
        text(slot::kOtherNameFont, "religious/foreign name font", "alefbet"),
        text(92, "no reader", ""), text(93, "no reader", ""), text(94, "no reader", ""),
        text(95, "no reader", ""), text(96, "no reader", ""), text(97, "no reader", ""),
        text(98, "no reader", ""), text(99, "no reader", ""), text(100, "no reader", ""),
    }};
}();

// The table's entry of slot n (1..100).
constexpr const OptionSlot& optionSlot(int n) { return kOptionSlots[static_cast<std::size_t>(n - 1)]; }

// Each entry sits at its own place, so optionSlot(n).slot == n.
constexpr bool optionTableInOrder() {
    for (std::size_t i = 0; i < kOptionSlots.size(); ++i) {
        if (kOptionSlots[i].slot != static_cast<int>(i) + 1) return false;
    }
    return true;
}
static_assert(optionTableInOrder(), "the option table lists slots 1..100 in order");

}  // namespace gorvane
