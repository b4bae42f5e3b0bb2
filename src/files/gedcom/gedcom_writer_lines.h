// The output buffer of the GEDCOM writer: every line is appended to one
// string, ended by CR LF, and the whole text is written to disc at once.
#pragma once

#include <charconv>
#include <string>
#include <string_view>

#include "files/gedcom/gedcom_writer_text.h"

namespace gorvane {

class GedcomLines {
public:
    explicit GedcomLines(std::string& out) : out_(out) {}

    // One line made of the given pieces. A value with a line break in it
    // (typed into a multi-line box) is written on the one line all the same.
    template <typename... Pieces>
    void line(const Pieces&... pieces) {
        (append(pieces), ...);
        out_ += "\r\n";
    }

private:
    void append(std::string_view text) {
        if (hasLineBreak(text)) {
            out_ += oneLine(text);
        } else {
            out_ += text;
        }
    }
    void append(const std::string& text) { append(std::string_view(text)); }
    void append(const char* text) { out_ += text; }
    void append(int n) {
        char buffer[16];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, n);
        out_.append(buffer, result.ptr);
    }

    std::string& out_;
};

}  // namespace gorvane
