/*
 * Splits a NAME value at its first slash. The text before it is the forenames and the text up to
 * the next slash is the surname. Any text after that closing slash, with stray slashes trimmed
 * from both ends, is added to the forenames after a space. The surname is a view into `value`, so
 * `value` must outlive the result.
 */
#include "files/gedcom/name_parts.h"

#include "database/text.h"

namespace gorvane {

NameParts splitName(std::string_view value) {
    NameParts name;
    const std::size_t slash = value.find('/');
    if (slash == std::string_view::npos) {
        name.forenames = std::string(trim(value));
        return name;
    }
    const std::string_view rest = value.substr(slash + 1);
    const std::size_t close = rest.find('/');
    name.surname = trim(rest.substr(0, close));
    name.forenames = std::string(trim(value.substr(0, slash)));
    // With no closing slash, everything after the first slash is surname and there is no suffix.
    if (close != std::string_view::npos) {
        // Slashes past the surname's pair are strays ("DOS //"), not text.
        std::string_view suffix = trim(rest.substr(close + 1));
        while (!suffix.empty() && suffix.front() == '/') suffix = trim(suffix.substr(1));
        while (!suffix.empty() && suffix.back() == '/') suffix = trim(suffix.substr(0, suffix.size() - 1));
        if (!suffix.empty()) {
            if (!name.forenames.empty()) name.forenames += ' ';
            name.forenames += suffix;
        }
    }
    return name;
}

}  // namespace gorvane
