#include "files/gedcom/gedcom_writer_encoding.h"

#include <cstdint>
#include <cstring>

#include "files/gedcom/text_encoding.h"

namespace gorvane {

namespace {

// Where the next byte of 0x80 or above is, from `from` on (size() if none).
std::size_t nextNonAscii(std::string_view text, std::size_t from) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
    std::size_t i = from;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, sizeof word);
        if ((word & kHighBits) != 0) break;
    }
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
    return i;
}

// The end of the run of bytes of 0x80 or above starting at `from`: whole
// UTF-8 sequences, as ASCII bytes never occur inside one.
std::size_t runEnd(std::string_view text, std::size_t from) {
    std::size_t i = from;
    while (i < text.size() && static_cast<unsigned char>(text[i]) >= 0x80) ++i;
    return i;
}

template <typename Ascii, typename Other>
bool forEachRun(std::string_view text, Ascii ascii, Other other) {
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t start = nextNonAscii(text, i);
        if (start > i) ascii(text.substr(i, start - i));
        if (start == text.size()) break;
        const std::size_t end = runEnd(text, start);
        if (!other(text.substr(start, end - start))) return false;
        i = end;
    }
    return true;
}

}  // namespace

bool isAscii(std::string_view text) { return nextNonAscii(text, 0) == text.size(); }

bool fitsCodePage437(std::string_view utf8) {
    return forEachRun(utf8, [](std::string_view) {}, [](std::string_view run) { return representableInCp437(run); });
}

std::string toCodePage437(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    forEachRun(
        utf8, [&](std::string_view run) { out += run; },
        [&](std::string_view run) {
            out += utf8ToCp437(run);
            return true;
        });
    return out;
}

}  // namespace gorvane
