// The family group builder's prompt lines, messages and captions.
#pragma once

namespace gorvane::family_group_texts {

// Prompt for step 1, while the group waits for its first partner; kCancelledPrompt below is the
// line left after a cancel, once step is back at 0.
inline constexpr const char* kStartPrompt =
    "Form a family group - first click on name of one member of partnership or marriage";
inline constexpr const char* kCancelledPrompt = "Family group cancelled - please select from menu or toolbar ...";

// Captions for the message boxes: the first four name a reason a clicked person cannot join the
// group, kConfirmCaption heads the question "Complete" asks, and kTooManyMarriagesCaption a limit
// on one person's marriages or partnerships.
inline constexpr const char* kAlreadySelectedCaption = "Person already selected";
inline constexpr const char* kGenderConflictCaption = "Gender conflict";
inline constexpr const char* kAlreadyLinkedCaption = "Individuals already linked";
inline constexpr const char* kAlreadyChildCaption = "Person part of another family";
inline constexpr const char* kConfirmCaption = "Confirm Selections";
inline constexpr const char* kTooManyMarriagesCaption = "Too many marriages/partnerships";

inline constexpr const char* kExistingFamilyPrompt = "Edit date and place of marriage or add children";
inline constexpr const char* kSelectPrompt = "Please select from the menu or toolbar";
inline constexpr const char* kProcessingPrompt =
    "Family group now being processed - add date and place of marriage (if known) when form is displayed";

// One undo prompt per step the counter falls back to: 1 (first partner), 2 (second partner), or 3,
// where the first child or "Complete" is awaited.
inline constexpr const char* kUndoFirstPrompt = "entry cancelled - click on first member of partnership/marriage";
inline constexpr const char* kUndoSecondPrompt =
    "entry cancelled - click on second member/spouse on partnership/marriage";
inline constexpr const char* kUndoFirstChildPrompt = "entry cancelled - click on first child in family, or on complete";

}  // namespace gorvane::family_group_texts
