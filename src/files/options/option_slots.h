// The option slots by name. Code reads and writes `params` through these
// names, never through bare slot numbers; the numbers stay here, where the
// options file's line order is defined.
#pragma once

namespace gorvane::slot {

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
inline constexpr int kOtherNameOption = 41;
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

}  // namespace gorvane::slot
