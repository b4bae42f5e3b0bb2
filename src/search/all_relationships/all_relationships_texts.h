// The texts of the search for every link: the command, its prompt lines,
// the dialog and the lines that stand for no link and for links not listed.
#pragma once

#include <cstddef>
#include <string>

namespace gorvane::all_relationships_texts {

inline constexpr const char* kMenuCaption = "Find &All Relationships between ...";
inline constexpr const char* kStartPrompt = "Search for all relationships between - click on name of one individual";
inline constexpr const char* kDialogTitle = "All relationships";
inline constexpr const char* kPathHeading = "Path of the selected link:";
inline constexpr const char* kCopyCaption = "&Copy line";
inline constexpr const char* kCloseCaption = "Close";

// "... all relationships between John Smith and .. (click on second individual)"
inline std::string secondPickPrompt(const std::string& first) {
    return "... all relationships between " + first + " and .. (click on second individual)";
}

// "Every link between John Smith and Lucy Brown, nearest first:"
inline std::string dialogHeading(const std::string& first, const std::string& second) {
    return "Every link between " + first + " and " + second + ", nearest first:";
}

inline std::string noLinkLine(const std::string& first, const std::string& second) {
    return "No link found between " + first + " and " + second + ".";
}

// "... and 1234 more links, farther than these, not listed."
inline std::string notListedLine(std::size_t count) {
    return "... and " + std::to_string(count) + (count == 1 ? " more link" : " more links") +
           ", farther than these, not listed.";
}

}  // namespace gorvane::all_relationships_texts
