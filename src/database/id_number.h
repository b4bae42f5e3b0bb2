// An ID or family number typed as text (on the command line, say).
#pragma once

#include <optional>
#include <string_view>

namespace gorvane {

// The number when `text` is decimal digits only (spaces around them
// allowed) and within 1..32767; nullopt for anything else, however long.
std::optional<int> parseIdNumber(std::string_view text);

}  // namespace gorvane
