// Splits text into lines without copying. A line may end in CR LF, LF CR,
// LF alone or CR alone; a CR LF or LF CR pair is one line end. The end of
// the text ends the last line (an empty remainder is no line).
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace gorvane {

class LineSplitter {
public:
    explicit LineSplitter(std::string_view text) : text_(text) {}

    // The next line, without its line end; false at the end of the text.
    bool next(std::string_view& line);

    // Byte position of the next unread line (for progress).
    std::size_t position() const { return pos_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Every line of the text, as views into it.
std::vector<std::string_view> splitLines(std::string_view text);

}  // namespace gorvane
