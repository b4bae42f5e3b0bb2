// The relationship finder's prompt lines, captions and fixed messages.
#pragma once

namespace gorvane::relationship_texts {

// The line break of the longer messages: LF, CR, LF, CR.
inline constexpr const char* kBreak = "\n\r\n\r";

inline constexpr const char* kStartPrompt = "Search for relationship between - click on name of one individual";
inline constexpr const char* kCancelledPrompt =
    "Search cancelled - please click on a name or select from the menu or toolbar";
// The two endings of a search, as each step words them.
inline constexpr const char* kCompletePrompt =
    "Search complete - please click on a name or select from menu or toolbar";
// This prompt ends the sibling, parent-and-child, step-sibling and married results. The links
// found through the ancestor tables end with kCompletePrompt.
inline constexpr const char* kCompletedPrompt =
    "Search completed - please click on a name or select from the menu or toolbar";
// This prompt is used only when a link runs through two marriages.
inline constexpr const char* kTwoMarriagesPrompt =
    "Search complete - please click on a name or select from the menu or toolbar";
// This prompt is set by run() when no step finds a link.
inline constexpr const char* kNoLinkPrompt = "Search completed - please click on a name or select from menu or toolbar";

// It is shown with the exclamation icon. The search stops before any prompt line or tables.
inline constexpr const char* kDuplicateText = "The same person has been selected twice!  The search is cancelled";
inline constexpr const char* kDuplicateCaption = "Duplicate selection";
inline constexpr const char* kNoLinkText = "No link found after searching up to 10 generations";
inline constexpr const char* kNoLinkCaption = "No link found";

// These are the message box captions. Each step passes its own to show(). marriedCheck adds
// kMarriedCaption as a second box after a blood link.
inline constexpr const char* kSiblingsCaption = "Selections are siblings";
inline constexpr const char* kImmediateCaption = "Selections are immediate family";
inline constexpr const char* kDirectCaption = "Direct ancestor";
inline constexpr const char* kCommonAncestorCaption = "Direct family link";
// The step-sibling test asks whether a parent of one person shares a spouse family with a parent
// of the other, which is what this caption describes.
inline constexpr const char* kStepSiblingsCaption = "Parents of Selections are married/partners";
inline constexpr const char* kMarriedCaption = "Selections are married/partners";
inline constexpr const char* kDirectByMarriageCaption = "Direct ancestor by marriage";
inline constexpr const char* kLinkByMarriageCaption = "Family link by marriage";
inline constexpr const char* kTwoMarriagesCaption = "Link via two marriages";

}  // namespace gorvane::relationship_texts
