#include "files/gedcom/gedcom_writer_text.h"

#include <cstdint>
#include <cstring>

#include "database/text.h"

namespace gorvane {

bool hasLineBreak(std::string_view text) {
    // Eight bytes at a time while none of them is a control character below
    // 0x0E (CR and LF are), then byte by byte.
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, sizeof word);
        if (((word - kOnes * 0x0E) & ~word & kHighBits) != 0) break;
    }
    for (; i < text.size(); ++i) {
        if (text[i] == '\n' || text[i] == '\r') return true;
    }
    return false;
}

std::string oneLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out += ' ';
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += c;
        }
    }
    return out;
}

namespace {

char32_t upperLatinExtended(char32_t c) {
    if (c == 0x131) return U'I';  // dotless i
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return c % 2 == 0 ? c - 1 : c;
    if (c <= 0x137 || (c >= 0x14A && c <= 0x177)) return c % 2 == 1 ? c - 1 : c;
    return c;
}

char32_t upperGreek(char32_t c) {
    switch (c) {
        case 0x3AC: return 0x386;
        case 0x3AD: return 0x388;
        case 0x3AE: return 0x389;
        case 0x3AF: return 0x38A;
        case 0x3CC: return 0x38C;
        case 0x3CD: return 0x38E;
        case 0x3CE: return 0x38F;
        case 0x3C2: return 0x3A3;  // final sigma
        default: break;
    }
    if (c >= 0x3B1 && c <= 0x3CB) return c - 0x20;
    return c;
}

char32_t upperOf(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c < 0xE0) return c;
    if (c <= 0xFE) return c == 0xF7 ? c : c - 0x20;
    if (c == 0xFF) return 0x178;
    if (c >= 0x100 && c <= 0x17F) return upperLatinExtended(c);
    if (c >= 0x3AC && c <= 0x3CE) return upperGreek(c);
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    return c;
}

// Length of the well-formed UTF-8 sequence at `i` and its code point; 0 when
// the bytes there are not one (they are then copied unchanged).
std::size_t decode(std::string_view text, std::size_t i, char32_t& c) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b0 = byte(i);
    std::size_t length = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
        c = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        c = b0 & 0x0F;
    } else {
        return 0;  // four-byte characters have no capitals here
    }
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    return length;
}

}  // namespace

std::string upperName(std::string_view text) {
    std::string out;
    appendUpperName(out, text);
    return out;
}

void appendUpperName(std::string& out, std::string_view text) {
    out.reserve(out.size() + text.size() + 4);
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            out += static_cast<char>(b >= 'a' && b <= 'z' ? b - 0x20 : b);
            ++i;
            continue;
        }
        char32_t c = 0;
        const std::size_t length = decode(text, i, c);
        if (length == 0) {
            out += text[i++];
            continue;
        }
        appendUtf8(out, upperOf(c));
        i += length;
    }
}

namespace {

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::string withSingleSpaces(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == ' ' && !out.empty() && out.back() == ' ') continue;
        out += c;
    }
    return out;
}

struct Cut {
    std::size_t bytes = 0;     // where the piece ends in the rest's text
    std::size_t chars = 0;     // characters of the rest's text in the piece
    bool hard = false;         // no space found: cut after 69 characters
};

// Where the next piece of `rest` ends: at the last space among its first 70
// characters that leaves something before it, else after 69 characters.
Cut nextCut(std::string_view rest) {
    std::size_t position = 0;  // characters of the piece so far
    Cut hard{rest.size(), 0, true};
    Cut atSpace;
    std::size_t chars = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (isContinuationByte(rest[i])) continue;
        ++position;
        if (position > kNoteLineChars + 1) break;
        if (position == kNoteLineChars + 1) hard = {i, chars, true};
        if (rest[i] == ' ' && position >= 2) atSpace = {i, chars, false};
        ++chars;
    }
    return atSpace.bytes != 0 ? atSpace : hard;
}

}  // namespace

void noteLineViews(std::string_view text, std::string& collapsed, std::vector<NoteLineView>& lines) {
    lines.clear();
    if (text.size() <= kNoteLineChars) {
        lines.push_back(NoteLineView{text, false});
        return;
    }
    std::size_t restChars = charCount(text);
    if (restChars <= kNoteLineChars) {
        lines.push_back(NoteLineView{text, false});
        return;
    }
    collapsed.clear();
    if (text.find("  ") != std::string_view::npos) {
        collapsed = withSingleSpaces(text);
        restChars = charCount(collapsed);
    }
    std::string_view rest = collapsed.empty() ? text : std::string_view(collapsed);
    bool concatenated = false;  // the line to come continues a word cut hard
    while (restChars > kNoteLineChars) {
        const Cut cut = nextCut(rest);
        lines.push_back(NoteLineView{rest.substr(0, cut.bytes), concatenated});
        rest.remove_prefix(cut.bytes);
        restChars -= cut.chars;
        concatenated = cut.hard;
    }
    lines.push_back(NoteLineView{trimRight(rest), concatenated});
}

std::vector<NoteLine> noteLines(std::string_view text) {
    std::string collapsed;
    std::vector<NoteLineView> views;
    noteLineViews(text, collapsed, views);
    std::vector<NoteLine> lines;
    lines.reserve(views.size());
    for (const NoteLineView& view : views) lines.push_back(NoteLine{std::string(view.text), view.concatenated});
    return lines;
}

}  // namespace gorvane
