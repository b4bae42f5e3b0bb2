// The main window's own texts: prompt lines, message boxes, captions and
// status-line texts, kept in one place so that commands and tests share them.
#pragma once

namespace gorvane::texts {

// Prompt lines
inline constexpr const char* kStartPrompt =
    "Please select from the File, Help, or QuickTutor menu, or click on the 'new' or 'open file' icons";
inline constexpr const char* kLastChancePrompt = "Last chance to save your changes!!!";
inline constexpr const char* kSelectItemPrompt = "Please select an item from the menu or toolbar";
inline constexpr const char* kClickIndividualPrompt = "Click on an individual or ... select from the menu or toolbar";
inline constexpr const char* kListIdsPrompt = "List of identification numbers ....  ";
inline constexpr const char* kMultipleBranchCancelled =
    "Multiple branch save cancelled - please select from menu or toolbar ...";
inline constexpr const char* kFamilyGroupCancelled = "Family group cancelled - please select from menu or toolbar ...";
inline constexpr const char* kErrorClosing = " ... please select from the menu or toolbar";

// Status line while a print runs and another command is held off
inline constexpr const char* kPrintRunningStatus =
    "Printing in progress ... other commands must wait until it ends (or press Cancel Print)";

// File line
inline constexpr const char* kNoFileLine = "No file currently in memory";

// Message boxes
inline constexpr const char* kSaveNowText = "Data has been changed; Save now? ";
inline constexpr const char* kSaveNowCaption = "SAVE NOW (or lose your changes)!!!";
inline constexpr const char* kQuitText = "Are you sure you want to quit??";
inline constexpr const char* kQuitCaption = "Last chance";

// Panel buttons and their status texts
inline constexpr const char* kCancelCaption = "Cancel";
inline constexpr const char* kUndoCaption = "Undo";
inline constexpr const char* kCompleteCaption = "Complete";
inline constexpr const char* kUndoStatus = "cancel the last name and try again";
inline constexpr const char* kCompleteGroupStatus = "All names are now entered - display Family form for the new group";
inline constexpr const char* kCompleteBranchStatus =
    "All root names are now entered - process data and save branch file";
inline constexpr const char* kCancelGroupStatus = "Cancel all enties for this grouping";
inline constexpr const char* kCancelBranchStatus = "Cancel multiple branch save";

}  // namespace gorvane::texts
