/*
 * Records the line end and byte-order mark of a file as it was loaded, and puts them back on text
 * that the writer produced with CR LF line ends.
 */
#include "files/gedcom/kept/file_layout.h"

namespace gorvane {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool hasMark(std::string_view bytes) {
    // Marks for UTF-8, UTF-16 little-endian and UTF-16 big-endian all count.
    return bytes.starts_with(kUtf8Mark) || bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

}  // namespace

FileLayout fileLayoutOf(std::string_view bytes, std::string_view text) {
    FileLayout layout;
    layout.byteOrderMark = hasMark(bytes);
    const std::size_t end = text.find_first_of("\r\n");
    // Text with no line end keeps the default layout.
    if (end == std::string_view::npos) return layout;
    const char first = text[end];
    const char second = end + 1 < text.size() ? text[end + 1] : '\0';
    if (first == '\r') {
        layout.lineEnd = second == '\n' ? "\r\n" : "\r";
    } else {
        // An LF followed by a CR is taken as the pair LF CR.
        layout.lineEnd = second == '\r' ? "\n\r" : "\n";
    }
    return layout;
}

void applyLayout(std::string& text, const FileLayout& layout) {
    // For CR LF only the mark needs adding. Any other line end replaces each CR LF in turn.
    // Whichever mark the file had, the mark written is the UTF-8 one.
    if (layout.lineEnd != "\r\n") {
        std::string out;
        out.reserve(text.size() + (layout.byteOrderMark ? kUtf8Mark.size() : 0));
        if (layout.byteOrderMark) out += kUtf8Mark;
        std::size_t from = 0;
        for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", from)) {
            out.append(text, from, at - from);
            out += layout.lineEnd;
            from = at + 2;
        }
        out.append(text, from, std::string::npos);
        text = std::move(out);
        return;
    }
    if (layout.byteOrderMark) text.insert(0, kUtf8Mark);
}

}  // namespace gorvane
