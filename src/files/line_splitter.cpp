/*
 * Splits text into lines at CR, LF, CR LF or LF CR, handing out views into the caller's text,
 * which must outlive them. LineSplitter yields one line per next() call; splitLines collects them
 * all.
 */
#include "files/line_splitter.h"

namespace gorvane {

namespace {

// First CR or LF at or after `from`, or the end of the text.
std::size_t findLineEnd(std::string_view text, std::size_t from) {
    const char* p = text.data() + from;
    const char* const end = text.data() + text.size();
    while (p != end && *p != '\n' && *p != '\r') ++p;
    return static_cast<std::size_t>(p - text.data());
}

}  // namespace

bool LineSplitter::next(std::string_view& line) {
    // Because of this check, a text ending in a line break yields no empty last line, and an empty
    // text yields no lines at all.
    if (pos_ >= text_.size()) return false;
    const std::size_t end = findLineEnd(text_, pos_);
    line = text_.substr(pos_, end - pos_);
    pos_ = end;
    if (pos_ < text_.size()) {
        const char first = text_[pos_++];
        if (pos_ < text_.size()) {
            const char second = text_[pos_];
            // CR LF and LF CR each count as one break, while "\r\r" is two breaks with an empty
            // line between them.
            if ((first == '\r' && second == '\n') || (first == '\n' && second == '\r')) ++pos_;
        }
    }
    return true;
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    // This only reserves capacity; the vector grows past it as needed.
    lines.reserve(text.size() / 24 + 1);
    LineSplitter splitter(text);
    std::string_view line;
    while (splitter.next(line)) lines.push_back(line);
    return lines;
}

}  // namespace gorvane
